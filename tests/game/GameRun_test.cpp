// The run through the real scene: deaths and the rebirth offer, islanders dying on schedule,
// the items and clues, victory, and a restart that resumes where the run stood.
#include <gtest/gtest.h>

#include <algorithm>

#include "cards/CardStatic.h"
#include "cards/scene/CardControl.h"
#include "cards/scene/CardSpeechPanel.h"
#include "cards/scene/DeckCard.h"
#include "cards/scene/MagicItemCard.h"
#include "cards/scene/NpcDieCard.h"
#include "common/Clips.h"
#include "content/CharacterInfoDataParser.h"
#include "content/ClueInfoDataParser.h"
#include "content/ParseDataManager.h"
#include "content/SituationInformation.h"
#include "engine/core/Camera.h"
#include "engine/core/Ui.h"
#include "engine/core/World.h"
#include "game/GameSceneHarness.h"
#include "game/RunMoves.h"
#include "persistence/PlayingDataSaveManager.h"
#include "persistence/UserDataManager.h"
#include "run/PlayerDataManager.h"
#include "run/RunSession.h"
#include "run/scene/GameDirector.h"
#include "run/scene/GameRun.h"
#include "screens/ResultUiMng.h"
#include "shell/GameServices.h"
#include "shell/hud/StateIcon.h"
#include "shell/hud/StateUi.h"
#include "shell/hud/UIManager.h"
#include "support/TempDir.h"

namespace {
using Options = GameSceneHarness::Options;

// The reference is to the record that situationInfo points at, not to the session's pointer, so it
// keeps naming the same card's record after an answer has dealt the next one.
const SituationInformation& Current(GameSceneHarness& g) {
  return *g.session().situationMng.nowSituationData.situationInfo;
}

// The left side of the offer revives the player in the same run. The second death then shows that
// the stone is not offered twice while rebirthCnt stands at 1.
TEST(GameRun, DyingOffersTheRebirthStoneOnceUsedItRevives) {
  GameSceneHarness g(Options{});
  ASSERT_TRUE(g.ok());
  g.Load("GameScene");
  DieOnTheNextAnswer(g);
  ASSERT_EQ(TopKind(g), TYPE_CARD_MAGICITEM);
  EXPECT_EQ(g.topCard()->GetComponent<MagicItemCard>()->magicItemCardType,
            TYPE_MAGICITEMCARD_REBIRTH);
  // The texts are not renewed at the moment of the deal, so the test lets 48 steps go by before it
  // reads them.
  g.StepSec(0.8f);
  EXPECT_EQ(g.TextOf("QuestionText"),
            CardStatic::GetMagicCardQuestionStr(TYPE_MAGICITEMCARD_REBIRTH));
  EXPECT_EQ(g.TextOf("CharacterNameText"),
            CardStatic::GetMagicCardNameStr(TYPE_MAGICITEMCARD_REBIRTH));
  g.Shot("rebirth_offer");
  ASSERT_TRUE(g.Answer(TYPE_CHOICESSTATE_LEFT));  // use it
  EXPECT_EQ(g.playerData().rebirthCnt, 1);
  // Only a lower bound is checked: a gauge that stood higher may keep its value, but one below 25
  // must have been raised.
  for (int t = 0; t < 4; ++t) EXPECT_GE(g.playerData().stateNumDic[static_cast<eStateType>(t)], 25);
  EXPECT_EQ(TopKind(g), TYPE_CARD_PLAYING);

  // A second death in the same run goes straight to the game-over card.
  DieOnTheNextAnswer(g);
  EXPECT_EQ(TopKind(g), TYPE_CARD_GAMEOVER);
}

TEST(GameRun, ADeclinedRebirthEndsTheRunWithTheGameOverLook) {
  GameSceneHarness g(Options{});
  ASSERT_TRUE(g.ok());
  g.Load("GameScene");
  DieOnTheNextAnswer(g);
  ASSERT_EQ(TopKind(g), TYPE_CARD_MAGICITEM);
  ASSERT_TRUE(g.Answer(TYPE_CHOICESSTATE_RIGHT));  // pass
  // Passing spends the offer just as using it does, so the count is 1 here too.
  EXPECT_EQ(g.playerData().rebirthCnt, 1);
  ASSERT_EQ(TopKind(g), TYPE_CARD_GAMEOVER);
  EXPECT_FALSE(g.world().FindNode("BackOfCardSprite")->activeSelf());
  // The slow flip: not controllable before 1.8 s.
  g.StepSec(1.7f);
  EXPECT_FALSE(g.topDeckCard()->isCanControl);
  // 1.7 s is 102 steps and this adds 12, so the two checks stand about 6 steps either side of the
  // 108 that make 1.8 s.
  g.StepSec(0.2f);
  EXPECT_TRUE(g.topDeckCard()->isCanControl);
  EXPECT_EQ(g.TextOf("QuestionText"), "당신은 죽었습니다");
  const Color bg = g.world().camera().background;
  EXPECT_NEAR(bg.r, 34 / 255.0f, 1e-3);
  EXPECT_NEAR(bg.b, 34 / 255.0f, 1e-3);
  g.Shot("game_over_look");
  ASSERT_TRUE(g.Answer(TYPE_CHOICESSTATE_LEFT));
  // The change of scene is bracketed as well: the game scene still stands 102 steps after the
  // answer, and the result scene is active by step 120.
  g.StepSec(1.7f);
  EXPECT_EQ(g.world().activeSceneName(), "GameScene");
  g.StepSec(0.3f);
  EXPECT_EQ(g.world().activeSceneName(), "ResultScene");
}

// Plays on until a death card comes up and works out by itself what the gauges should hold after
// the answer that brought it. This pins both the amounts and the fact that one answer moves the
// day on by one.
TEST(GameRun, AnIslanderDiesAfterTheDayAndTheAnswer) {
  GameSceneHarness g(Options{});
  ASSERT_TRUE(g.ok());
  g.Load("GameScene");
  PlayerDataManager& run = g.playerData();
  // Brings the death forward to the next day, so that it comes within the answers the loop allows.
  run.nextDieDay = run.dayCnt + 1;
  const int alive = g.session().characterMng.survivalCnt;
  bool checked = false;
  // The limit of 80 keeps a run without a death from looping forever; the checks after the loop
  // then fail instead.
  for (int i = 0; i < 80 && TopKind(g) != TYPE_CARD_NPCDIE; ++i) {
    ASSERT_TRUE(g.WaitForControllableCard());
    const auto side = i % 2 ? TYPE_CHOICESSTATE_LEFT : TYPE_CHOICESSTATE_RIGHT;
    if (TopKind(g) != TYPE_CARD_PLAYING) {  // a clue or an item on the way
      ASSERT_TRUE(g.Answer(side));
      continue;
    }
    // Taken before the answer, because the answer deals another card and changes the day and the
    // gauges. The day and the gauges are copied, since run is a live reference.
    const SituationInformation& answered = Current(g);
    const int day = run.dayCnt;
    StateNumMap before = run.stateNumDic;
    ASSERT_TRUE(g.Answer(side));
    // An answer that did not move the day on, or that was not followed by the death card, says
    // nothing about the order under test.
    if (run.dayCnt == day || TopKind(g) != TYPE_CARD_NPCDIE) continue;
    // The day first (every gauge -1), then the answer, then the death card.
    const bool left = side == TYPE_CHOICESSTATE_LEFT;
    const StateChangeMap& changes =
        left ? answered.leftChangeStateDic : answered.rightChangeStateDic;
    const bool fixed = left ? answered.isLeftStateFixedValue : answered.isRightStateFixedValue;
    for (int t = 0; t < 4; ++t) {
      const auto type = static_cast<eStateType>(t);
      const int* c = changes.Find(type);
      // A relative change adds to the gauge after the day's loss: 50 with +10 gives 59, 95 with
      // +10 stops at 100, and 0 with no entry stays at 0. A fixed value replaces the gauge, so 30
      // gives 30 whatever stood there. A gauge without an entry on a fixed side loses just the
      // day's 1.
      const int expected = fixed && c ? *c : std::clamp(before[type] - 1 + (c ? *c : 0), 0, 100);
      EXPECT_EQ(run.stateNumDic[type], expected) << t;
    }
    EXPECT_EQ(run.dayCnt, day + 1);
    checked = true;
  }
  // The loop can also end on a death card that followed a clue or an item, where the gauges were
  // not compared. The flag makes sure that the comparison really ran.
  EXPECT_TRUE(checked);
  ASSERT_EQ(TopKind(g), TYPE_CARD_NPCDIE);
  EXPECT_EQ(g.session().characterMng.survivalCnt, alive - 1);
  const int dead = g.session().characterMng.dieCharacterIdList.back();
  const std::string name = GameServices::getInstance(g.world())
                               ->tables()
                               .characterInfoDataParser->GetCharacterInformation(dead)
                               .name;
  g.StepSec(0.8f);
  // A search backwards from position 0 can only match at the very start, so this tests that the
  // text begins with the quoted name and a space, and leaves the rest of the sentence free.
  EXPECT_EQ(g.TextOf("QuestionText").rfind("\"" + name + "\" ", 0), 0u) << g.TextOf("QuestionText");
  EXPECT_EQ(g.TextOf("CharacterNameText"), name);
  g.Shot("islander_death_card");
  const int day = run.dayCnt;
  ASSERT_TRUE(g.Answer(TYPE_CHOICESSTATE_LEFT));
  EXPECT_EQ(run.dayCnt, day);  // no second day for the death card
  EXPECT_EQ(TopKind(g), TYPE_CARD_PLAYING);
}

// Two things are tested in one run: the item card's balloon while it is held to either side, and
// then the gauges' arrows on the next playing card, which depend on the item having been used.
TEST(GameRun, TheGoldenMagnifierTurnsTheDotsIntoArrows) {
  EffectLog effects;
  GameSceneHarness g(Options{.effects = &effects});
  ASSERT_TRUE(g.ok());
  g.Load("GameScene");
  ASSERT_TRUE(g.WaitForControllableCard());
  // The dealt card makes way for a chosen one, so the test does not depend on when the seed would
  // bring this item.
  TakeAwayTheTopCard(g);
  g.playerData().isDayUpCancle = true;
  g.session().ports.cardDeck->SpawnMagicItemCard(TYPE_MAGICITEMCARD_GOLDMAGNIFYINGGLASS);
  ASSERT_TRUE(g.WaitForControllableCard());
  g.Shot("magic_item_card");
  // Held, it offers its use in the balloon, silently.
  effects.effects.clear();
  // The pointer stays down, 162 pixels to the left on the default 540 wide screen. The later moves
  // carry on from there, so the whole passage is one gesture.
  g.Drag({-g.world().screen().widthPx * 0.3f, 0}, false);
  g.StepSec(0.3f);
  CardSpeechPanel& balloon = *g.topCard()->GetComponentInChildren<CardSpeechPanel>();
  EXPECT_EQ(balloon.uiTextObj->text,
            CardStatic::GetMagicCardUseStr(TYPE_MAGICITEMCARD_GOLDMAGNIFYINGGLASS));
  // From -0.3 of the width, +0.6 ends at +0.3, which is the same distance out on the other side.
  g.MoveBy({g.world().screen().widthPx * 0.6f, 0});
  g.StepSec(0.3f);
  EXPECT_EQ(balloon.uiTextObj->text, CardStatic::GetMagicCardPassStr());
  EXPECT_EQ(effects.Count(Clips::cardChoice_sfx), 0);
  // Back to the left before letting go, because the side held at the release is the one that
  // counts, and left uses the item.
  g.MoveBy({-g.world().screen().widthPx * 0.6f, 0});
  g.Release();
  EXPECT_EQ(g.run().answerCount(), 1);
  EXPECT_EQ(g.playerData().goldMagnifyingGlassCnt, 10);
  ASSERT_EQ(TopKind(g), TYPE_CARD_PLAYING);
  ASSERT_TRUE(g.WaitForControllableCard());
  const SituationInformation& record = Current(g);
  g.Drag({-g.world().screen().widthPx * 0.3f, 0}, false);
  g.StepSec(0.4f);
  int arrows = 0;
  StateUi& row = *g.hud().stateUiObj->GetComponent<StateUi>();
  for (const auto& [type, value] : record.leftChangeStateDic) {
    // A relative change of 0 moves nothing and is left out. A fixed value of 0 stays in, because
    // it empties the gauge: at 40 it is a change of -40.
    if (value == 0 && !record.isLeftStateFixedValue) continue;
    // A fixed entry holds the target, so the direction comes from the difference: target 30 with
    // the gauge at 50 is -20 and points down, while a relative 5 points up. A target equal to the
    // gauge gives 0 and is expected to look like a rise.
    const int change =
        record.isLeftStateFixedValue ? value - g.playerData().stateNumDic[type] : value;
    StateIcon& gauge = *row.GetStateIconByType(type);
    EXPECT_TRUE(gauge.isGoldMagnifyingGlass);
    const Color c = gauge.dotImage()->color;
    const Color want = change < 0 ? gauge.downColor : gauge.upColor;
    EXPECT_NEAR(c.r, want.r, 1e-3);
    EXPECT_NEAR(c.g, want.g, 1e-3);
    const float turn = gauge.adviceDotObj->LocalEuler().z;
    EXPECT_NEAR(turn, change < 0 ? 180.0f : 0.0f, 0.5f) << type;
    ++arrows;
  }
  // Every entry could have been skipped above, and the loop would then have proved nothing.
  EXPECT_GT(arrows, 0);
  g.Shot("held_with_magnifier_arrows");
}

TEST(GameRun, AClueCardUnlocksItsClue) {
  GameSceneHarness g(Options{});
  ASSERT_TRUE(g.ok());
  g.Load("GameScene");
  ASSERT_TRUE(g.WaitForControllableCard());
  GameServices& services = *GameServices::getInstance(g.world());
  // Without this the check after the answer could pass on a clue that was open from the start.
  ASSERT_FALSE(services.userData().IsClueUnlocked(5));
  TakeAwayTheTopCard(g);
  g.playerData().isDayUpCancle = true;
  g.session().ports.cardDeck->SpawnClueItemCard(
      services.tables().clueInfoDataParser->GetClueInformationById(5));
  ASSERT_EQ(TopKind(g), TYPE_CARD_CLUEITEM);
  ASSERT_TRUE(g.WaitForControllableCard());
  g.Shot("clue_card");
  ASSERT_TRUE(g.Answer(TYPE_CHOICESSTATE_RIGHT));
  EXPECT_TRUE(services.userData().IsClueUnlocked(5));
  EXPECT_EQ(TopKind(g), TYPE_CARD_PLAYING);
}

TEST(GameRun, TheLastIslandersDeathIsAVictory) {
  GameSceneHarness g(Options{});
  ASSERT_TRUE(g.ok());
  g.Load("GameScene");
  // The harness stores one win in the profile by default, so the new count is compared with the
  // one read here and not with a fixed number.
  const int wins = GameServices::getInstance(g.world())->userData().winCnt;
  WinTheRun(g);
  EXPECT_EQ(GameServices::getInstance(g.world())->userData().winCnt, wins + 1);
  EXPECT_EQ(g.playerData().rankingNum, 1);
  g.StepSec(0.7f);
  EXPECT_EQ(g.world().activeSceneName(), "ResultScene");
  g.StepSec(1.0f);
  g.Shot("result_after_victory");
}

// A win opens ten more islanders for the very next run, without a restart of the program.
TEST(GameRun, AWinUnlocksTheNextTenIslandersForTheNextRun) {
  // With one win stored the run has 20 islanders, and the second win, earned here, raises that to
  // 30.
  GameSceneHarness g(Options{.wins = 1});
  ASSERT_TRUE(g.ok());
  g.Load("GameScene");
  EXPECT_EQ(g.session().characterMng.maxCharacterCnt, 20);
  WinTheRun(g);
  g.StepSec(1.5f);
  ASSERT_EQ(g.world().activeSceneName(), "ResultScene");
  UserDataManager& profile = GameServices::getInstance(g.world())->userData();
  EXPECT_EQ(profile.unlockCharCnt, 30);
  for (int id = 2; id <= 32; ++id)  // islanders are 2 to 101: 2 to 31 are open now
    EXPECT_EQ(profile.characterUnlockDataDic[id], id <= 31) << id;
  const ResultUiMng* result = g.world().FindNode("Canvas")->GetComponent<ResultUiMng>();
  ASSERT_NE(result, nullptr);
  std::vector<int> opened;
  // The first 20 islanders are 2 to 21, so the ten new ones are 22 to 31. Comparing whole vectors
  // also fixes their order and rules out extra ids.
  for (int id = 22; id <= 31; ++id) opened.push_back(id);
  EXPECT_EQ(result->newCharacterIds(), opened);
  g.StepSec(2.5f);  // the button leads on once it has faded in, and the new islanders show
  ASSERT_TRUE(g.TapWidget("XBtn"));
  g.Step(2);
  ASSERT_TRUE(g.TapWidget("MainBtn"));
  g.StepSec(1.5f);
  // A tap returns true as soon as the widget exists and has a rectangle. Whether the button acted
  // on it shows only in the active scene.
  ASSERT_EQ(g.world().activeSceneName(), "TitleScene");
  ASSERT_TRUE(g.TapWidget("StartBtn"));
  g.StepSec(1.5f);
  ASSERT_EQ(g.world().activeSceneName(), "GameScene");
  EXPECT_EQ(g.session().characterMng.maxCharacterCnt, 30);
  EXPECT_FALSE(GameServices::getInstance(g.world())->playingData().isPlaying);
}

// The program is closed and started again on the same data folder: a new host with its own
// stores and another seed carries the run on exactly where the last answer left it.
TEST(GameRun, ARestartResumesAtTheSameNextCard) {
  // Declared before both harnesses so that it outlives them: a harness given a path does not own
  // the folder, and the second one must find what the first one wrote.
  TempDir folder;
  // Copies are kept out here because the first harness, with its session and its stores, is gone
  // at the end of the block.
  SituationLocation at;
  int speaker = -1;
  StateNumMap gauges;
  int day = -1;
  std::vector<int> dead;
  {
    GameSceneHarness first(Options{}, folder.path());
    ASSERT_TRUE(first.ok());
    // A harness opened on a given folder does not seed the profile, so the seen tutorial and the
    // one win are set by hand, before the scene is loaded.
    UserDataManager& profile = GameServices::getInstance(first.world())->userData();
    profile.ChangeIsShowTutorial(true, true);
    profile.SumWinCnt(1);
    first.Load("GameScene");
    first.playerData().nextDieDay = first.playerData().dayCnt + 1;  // a death on the way
    for (int i = 0; i < 6; ++i)
      ASSERT_TRUE(first.Answer(i % 2 ? TYPE_CHOICESSTATE_LEFT : TYPE_CHOICESSTATE_RIGHT));
    // The next card has to be dealt and ready before it is noted down, since it is this card that
    // the restart must bring back.
    ASSERT_TRUE(first.WaitForControllableCard());
    at = first.session().situationMng.nowSituationData.location;
    speaker = first.session().situationMng.nowSituationData.characterId;
    gauges = first.playerData().stateNumDic;
    day = first.playerData().dayCnt;
    dead = first.session().characterMng.dieCharacterIdList;
  }
  // With no death so far, the last comparison would only match one empty list with another.
  ASSERT_FALSE(dead.empty());
  // The other seed gives another random sequence, so a matching card points to the stored run and
  // not to the same draw repeated.
  GameSceneHarness second(Options{.seed = 99}, folder.path());
  ASSERT_TRUE(second.ok());
  // Enters where the program starts. Half a second later the game scene must be active without a
  // tap, as a run is waiting.
  second.Load("Splash");
  second.StepSec(0.5f);
  ASSERT_EQ(second.world().activeSceneName(), "GameScene");
  ASSERT_TRUE(second.WaitForControllableCard());
  EXPECT_EQ(second.session().situationMng.nowSituationData.location, at);
  EXPECT_EQ(second.session().situationMng.nowSituationData.characterId, speaker);
  for (eStateType type : kStateOrder)
    EXPECT_EQ(second.playerData().stateNumDic[type], gauges[type]) << type;
  EXPECT_EQ(second.playerData().dayCnt, day);
  EXPECT_EQ(second.session().characterMng.dieCharacterIdList, dead);
}

// The tall screens form a band with a limit at both ends: height over width is 2.11 and 2.17 for
// the two that count, while 1.78 is too low and 2.22 already too high. The second half checks that
// the scene applies the result to its camera.
TEST(GameRun, TheTallBandGetsTheTallerCamera) {
  struct Case {
    int w, h;
    bool tall;
  } cases[] = {{1080, 2280, true}, {1080, 2340, true}, {1080, 1920, false}, {1440, 3200, false}};
  for (const Case& c : cases)
    EXPECT_EQ(GameDirector::IsTallScreen({c.w, c.h}), c.tall) << c.w << "x" << c.h;

  GameSceneHarness g(Options{.widthPx = 1080, .heightPx = 2340});
  ASSERT_TRUE(g.ok());
  g.Load("GameScene");
  EXPECT_FLOAT_EQ(g.world().camera().orthographicSize, 13.5f);
  EXPECT_TRUE(g.playerData().isIphoneX);
  ASSERT_TRUE(g.WaitForControllableCard());
  g.StepSec(1.0f);
  g.Shot("tall_1080x2340");
}
}  // namespace
