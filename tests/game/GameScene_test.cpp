// The game scene end to end: the real program's host, headless, played with a finger's
// touches and keys put on SDL's queue. PNGs of the key moments go to the test output folder.
#include <gtest/gtest.h>

#include "cards/scene/CardControl.h"
#include "cards/scene/CardSpeechPanel.h"
#include "cards/scene/DeckCard.h"
#include "cards/scene/MagicItemCard.h"
#include "cards/scene/PlayingCard.h"
#include "content/ClueInfoDataParser.h"
#include "content/ParseDataManager.h"
#include "content/SituationInformation.h"
#include "engine/core/SpriteRenderer.h"
#include "engine/core/Ui.h"
#include "engine/core/World.h"
#include "engine/sdl/Platform.h"
#include "game/GameSceneHarness.h"
#include "persistence/UserDataManager.h"
#include "run/PlayerDataManager.h"
#include "run/ProgressManager.h"
#include "run/RunSession.h"
#include "run/scene/GameRun.h"
#include "shell/GameServices.h"
#include "shell/SoundManager.h"
#include "shell/hud/BottomPanelUi.h"
#include "shell/hud/StateIcon.h"
#include "shell/hud/StateUi.h"
#include "shell/hud/UIManager.h"

namespace {
using Options = GameSceneHarness::Options;

// This is the session's live field, so a test that compares places across an input takes a copy
// first.
const SituationLocation& Location(GameSceneHarness& g) {
  return g.session().situationMng.nowSituationData.location;
}

StateIcon& Gauge(GameSceneHarness& g, eStateType type) {
  return *g.hud().stateUiObj->GetComponent<StateUi>()->GetStateIconByType(type);
}

float DotScale(GameSceneHarness& g, eStateType type) {
  return Gauge(g, type).adviceDotObj->localScale.x;
}

// Found through the card on top at the time of the call, so it has to be fetched again once
// another card is dealt.
CardSpeechPanel& Balloon(GameSceneHarness& g) {
  return *g.topCard()->GetComponentInChildren<CardSpeechPanel>();
}

// The count of the loop serves as the label's index and as the third number of the location, so
// the cards must come in exactly this order, one for each answer.
TEST(GameScene, TheTutorialsThreeCardsCarryTheirLabels) {
  GameSceneHarness g(Options{.tutorialSeen = false});
  ASSERT_TRUE(g.ok());
  g.Load("GameScene");
  const char* labels[] = {"왼쪽 넘기기 튜토리얼", "오른쪽 넘기기 튜토리얼", "스텟설명 튜토리얼"};
  for (int talk = 0; talk < 3; ++talk) {
    ASSERT_TRUE(g.WaitForControllableCard()) << talk;
    EXPECT_EQ(Location(g), (SituationLocation{0, 0, talk}));
    g.StepSec(0.8f);  // the name line renews 0.7 s after the deal
    EXPECT_EQ(g.TextOf("CharacterNameText"), labels[talk]);
    if (talk == 0) g.Shot("tutorial_first_card");
    // The first card is answered to the left and the other two to the right. The flag checked
    // after the loop shows that the tutorial is then stored as seen.
    ASSERT_TRUE(g.Answer(talk == 0 ? TYPE_CHOICESSTATE_LEFT : TYPE_CHOICESSTATE_RIGHT)) << talk;
  }
  EXPECT_TRUE(GameServices::getInstance(g.world())->userData().isShowTutorial);
}

TEST(GameScene, AHeldLeftCardShowsTheLeftAnswerAndSizedDots) {
  GameSceneHarness g(Options{});
  ASSERT_TRUE(g.ok());
  g.Load("GameScene");
  ASSERT_TRUE(g.WaitForControllableCard());
  const SituationInformation& record = *g.session().situationMng.nowSituationData.situationInfo;
  // Held 162 pixels to the left on the default screen and not released, since the balloon and the
  // dots are checked while the card is in hand.
  g.Drag({-g.world().screen().widthPx * 0.3f, 0}, false);
  g.StepSec(0.4f);
  CardSpeechPanel& balloon = Balloon(g);
  EXPECT_FALSE(balloon.panelBgSprReneder->flipX);
  EXPECT_EQ(balloon.uiTextObj->text, record.leftAnswerStr);
  EXPECT_TRUE(balloon.uiTextObj->enabled);
  EXPECT_NEAR(balloon.uiTextObj->color.a, 1, 1e-3);
  EXPECT_NEAR(balloon.node().localPosition.y, 4.377f, 1e-3);
  for (const auto& [type, value] : record.leftChangeStateDic) {
    // A relative 0 promises no dot and is skipped, but a fixed 0 is a real target and is checked.
    const bool shown = value != 0 || record.isLeftStateFixedValue;
    if (!shown) continue;
    // For a fixed value the dot shows the distance to the target: 20 with the gauge at 50 counts
    // as -30. The expected size comes from the game's own DotScale, so this checks which change
    // reaches the gauge, not the formula.
    const int change =
        record.isLeftStateFixedValue ? value - g.playerData().stateNumDic[type] : value;
    EXPECT_NEAR(DotScale(g, type), StateIcon::DotScale(change), 1e-3) << type;
  }
  g.Shot("held_left_with_balloon_and_dots");
  // Straight across to the right: the balloon mirrors and shows the other answer.
  g.Drag({g.world().screen().widthPx * 0.6f, 0}, false);
  // The second drag starts from where the card hangs now, left of the middle, which is why it
  // covers 0.6 of the width and not 0.3.
  g.StepSec(0.4f);
  EXPECT_TRUE(balloon.panelBgSprReneder->flipX);
  EXPECT_EQ(balloon.uiTextObj->text, record.rightAnswerStr);
}

TEST(GameScene, ANeutralReleaseSpringsBackAndAnswersNothing) {
  GameSceneHarness g(Options{});
  ASSERT_TRUE(g.ok());
  g.Load("GameScene");
  ASSERT_TRUE(g.WaitForControllableCard());
  // Both are kept to show that nothing was dealt: the same node must still be on top, at the same
  // place in the story.
  Node* card = g.topCard();
  const SituationLocation at = Location(g);
  // 12 pixels across and 30 down is far too little sideways to choose an answer, even though the
  // pointer is released.
  g.Drag({12, 30});
  g.StepSec(0.3f);
  EXPECT_EQ(g.run().answerCount(), 0);
  EXPECT_EQ(g.topCard(), card);
  EXPECT_EQ(Location(g), at);
  EXPECT_NEAR(card->localPosition.x, 0, 1e-4);
  EXPECT_NEAR(card->localPosition.y, 0, 1e-4);
  EXPECT_NEAR(card->LocalEuler().z, 0, 1e-3);
  EXPECT_TRUE(g.topDeckCard()->isCanControl);
}

TEST(GameScene, TheKeysHoldAndReleaseTheCard) {
  GameSceneHarness g(Options{});
  ASSERT_TRUE(g.ok());
  g.Load("GameScene");
  ASSERT_TRUE(g.WaitForControllableCard());
  // Key presses and lets go again, so the card that is still held to the left afterwards is held
  // by the choice, not by the key.
  g.Key(Key::Left);
  g.StepSec(0.3f);
  EXPECT_EQ(g.topDeckCard()->choiceHoidType, TYPE_CHOICESSTATE_LEFT);
  EXPECT_LT(g.topCard()->localPosition.x, 0);
  g.Key(Key::D);  // the other side
  g.StepSec(0.3f);
  EXPECT_EQ(g.topDeckCard()->choiceHoidType, TYPE_CHOICESSTATE_RIGHT);
  // Answers with the side held at that moment; the turn from left to right before it has not
  // counted as an answer.
  g.Key(Key::Enter);
  EXPECT_EQ(g.run().answerCount(), 1);
}

TEST(GameScene, TheRaisedBottomPanelKeepsTheCardsAndEscapeLowersIt) {
  GameSceneHarness g(Options{});
  ASSERT_TRUE(g.ok());
  g.Load("GameScene");
  ASSERT_TRUE(g.WaitForControllableCard());
  BottomPanelUi& panel = *g.hud().bottomPanelUiObj->GetComponent<BottomPanelUi>();
  panel.PanelUp();
  g.StepSec(0.3f);
  g.Shot("bottom_panel_up");
  g.Key(Key::Escape);
  g.StepSec(0.3f);
  EXPECT_FALSE(panel.isPanelUp);
  // While it is up, a drag over the card moves nothing; its tap lowers the panel.
  panel.PanelUp();
  g.StepSec(0.3f);
  g.Key(Key::Left);  // the keys leave the card alone too
  // The same distance that Answer uses, so this would have been an answer if the panel had let it
  // through.
  g.Drag({-g.world().screen().widthPx * 0.4f, 0});
  EXPECT_EQ(g.run().answerCount(), 0);
  EXPECT_NEAR(g.topCard()->localPosition.x, 0, 1e-4);
  g.StepSec(0.3f);
  EXPECT_FALSE(panel.isPanelUp);
  // The same card takes an answer as soon as the panel is down, so the panel blocked it only for
  // the time it was up.
  EXPECT_TRUE(g.Answer(TYPE_CHOICESSTATE_LEFT));
}
TEST(GameScene, TheMusicPausesWhileTheWindowIsAway) {
  GameSceneHarness g(Options{});
  ASSERT_TRUE(g.ok());
  g.Load("GameScene");
  SoundManager& sound = *SoundManager::existing(g.world());
  ASSERT_EQ(sound.musicState(), SoundManager::MusicState::Playing);
  EXPECT_EQ(sound.musicClip(), "gamescene_Bgm");
  // Pushed straight to the platform, since Send is for events that come with a pointer device. The
  // step after it pumps the queue, and only then does the sound react.
  g.host().platform().Push({InputEvent::Type::FocusLost});
  g.Step();
  EXPECT_EQ(sound.musicState(), SoundManager::MusicState::Paused);
  g.host().platform().Push({InputEvent::Type::FocusGained});
  g.Step();
  EXPECT_EQ(sound.musicState(), SoundManager::MusicState::Playing);
  // Muted in the meantime: coming back leaves the music off.
  g.host().platform().Push({InputEvent::Type::FocusLost});
  g.Step();
  // Muted between the loss and the return of the focus. The round before, without the mute, ended
  // in Playing, so the mute alone makes the difference.
  sound.ChangeMute(true);
  g.host().platform().Push({InputEvent::Type::FocusGained});
  g.Step();
  EXPECT_EQ(sound.musicState(), SoundManager::MusicState::Paused);
}
}  // namespace
