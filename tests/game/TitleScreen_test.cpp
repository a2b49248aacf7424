// The title screen in the real game, headless, driven by taps on the device's input path.
#include <gtest/gtest.h>

#include "common/Clips.h"
#include "engine/core/Ui.h"
#include "engine/core/Widgets.h"
#include "engine/core/World.h"
#include "game/GameSceneHarness.h"
#include "persistence/PlayingDataSaveManager.h"
#include "persistence/UserDataManager.h"
#include "run/RunSession.h"
#include "screens/TitleUiCanvas.h"
#include "shell/GameServices.h"
#include "shell/SceneChangeEffectCanvas.h"
#include "shell/SoundManager.h"

namespace {
using Options = GameSceneHarness::Options;

TEST(TitleScreen, AFreshProfileReadsNothingCollectedYet) {
  GameSceneHarness g(Options{.wins = 0});
  ASSERT_TRUE(g.ok());
  g.Load("TitleScene");
  g.Step();
  EXPECT_EQ(g.TextOf("WinCntNumText"), "0%");
  EXPECT_EQ(g.TextOf("CharCollectProgressText"), "10/100");
  EXPECT_EQ(g.TextOf("ClueCollectProgressText"), "0/24");
  EXPECT_EQ(g.TextOf("KeyCntText"), "0");
  EXPECT_FALSE(g.world().FindNode("PendingEndingBtn")->activeSelf());
  g.Shot("title_fresh");
}

// Numbers change while the screen is up: a key reward, clues found since the profile was read.
TEST(TitleScreen, TheLabelsFollowTheProfile) {
  GameSceneHarness g(Options{});
  ASSERT_TRUE(g.ok());
  UserDataManager& p = g.profile();
  for (int id : {0, 4, 9, 13, 22}) p.ChangeClueUnlockData(id, true, true);
  g.Load("TitleScene");
  g.Step();
  EXPECT_EQ(g.TextOf("ClueCollectProgressText"), "5/24");
  EXPECT_EQ(g.TextOf("CharCollectProgressText"), "20/100");  // one win: 20 open
  EXPECT_EQ(g.TextOf("WinCntNumText"), "15%");               // 50*5/24 + 50*10/90 = 15.97
  p.SumKeyCnt(1250);
  EXPECT_EQ(g.TextOf("KeyCntText"), "1,250");  // at once, without a step
  p.SumKeyCnt(-1245);
  EXPECT_EQ(g.TextOf("KeyCntText"), "5");
  // Leaving the title takes its call-back with it.
  g.Load("GameScene");
  p.SumKeyCnt(1);
  EXPECT_FALSE(p.onCallRenewKeyCnt);
}

// One switch for all sound: off is silent, on clicks; twice restores the look, the flags and the
// store; unmuting after a muted run starts the title's music.
TEST(TitleScreen, TheSoundToggleTurnsEverythingOffAndBack) {
  EffectLog effects;
  GameSceneHarness g(Options{.effects = &effects});
  ASSERT_TRUE(g.ok());
  g.Load("TitleScene");
  g.Step();
  SoundManager& sound = *SoundManager::existing(g.world());
  Toggle& toggle = *g.world().FindNode("SoundToggle")->GetComponent<Toggle>();
  Image& look = *g.world().FindNode("SoundToggle")->GetComponent<Image>();
  const SpriteHandle onLook = look.sprite;
  ASSERT_EQ(sound.musicClip(), Clips::title_Bgm);
  effects.Clear();

  ASSERT_TRUE(g.TapWidget("SoundToggle"));
  EXPECT_TRUE(g.profile().isMuteOn);
  EXPECT_TRUE(sound.isMute);
  EXPECT_TRUE(sound.isSfxMute);
  EXPECT_NE(look.sprite, onLook);
  EXPECT_FALSE(toggle.isOn);
  EXPECT_EQ(effects.Count(Clips::click_sfx), 0);  // switching off is silent
  EXPECT_EQ(sound.musicState(), SoundManager::MusicState::Paused);
  {
    GameSceneHarness reread(Options{}, g.dataDir());  // what the store holds
    EXPECT_TRUE(reread.profile().isMuteOn);
  }
  // Muted, the music player is stopped by a scene (a run that ends muted does that).
  sound.Stop_Bgm();
  ASSERT_TRUE(g.TapWidget("SoundToggle"));
  EXPECT_FALSE(g.profile().isMuteOn);
  EXPECT_FALSE(sound.isMute);
  EXPECT_FALSE(sound.isSfxMute);
  EXPECT_EQ(look.sprite, onLook);
  EXPECT_EQ(effects.Count(Clips::click_sfx), 1);  // switching on clicks
  EXPECT_EQ(sound.musicState(), SoundManager::MusicState::Playing);
  EXPECT_EQ(sound.musicClip(), Clips::title_Bgm);
  GameSceneHarness reread(Options{}, g.dataDir());
  EXPECT_FALSE(reread.profile().isMuteOn);
}

// Start: black at 0.6 s, the game scene loads there, once, however often start is pressed.
TEST(TitleScreen, StartFadesIntoTheGameOnce) {
  EffectLog effects;
  GameSceneHarness g(Options{.effects = &effects});
  ASSERT_TRUE(g.ok());
  g.Load("TitleScene");
  g.Step();
  int gameLoads = 0;
  g.world().onSceneLoaded = [&gameLoads](const std::string& name) {
    gameLoads += name == "GameScene";
  };
  effects.Clear();
  ASSERT_TRUE(g.TapWidget("StartBtn"));
  ASSERT_TRUE(g.TapWidget("StartBtn"));  // a second press during the fade
  EXPECT_EQ(effects.Count(Clips::click_sfx), 1);
  g.StepSec(0.5f);
  EXPECT_EQ(g.world().activeSceneName(), "TitleScene");
  EXPECT_GT(SceneChangeEffectCanvas::Find(g.world())->alpha(), 0.9f);
  g.StepSec(0.2f);
  EXPECT_EQ(g.world().activeSceneName(), "GameScene");
  g.StepSec(1.0f);
  EXPECT_EQ(gameLoads, 1);
  EXPECT_EQ(SceneChangeEffectCanvas::Find(g.world())->alpha(), 0.0f);
}

// A saved run continues from the title's start.
TEST(TitleScreen, ASavedRunIsContinued) {
  GameSceneHarness g(Options{});
  ASSERT_TRUE(g.ok());
  GameServices::getInstance(g.world())->playingData().ChangeIsPlaying(true, true);
  g.Load("TitleScene");
  g.Step();
  Node* label = g.world().FindNode("StartBtn")->Find("Label");
  EXPECT_EQ(label->GetComponent<Text>()->text, "이어하기");
}

// An ending reached but never seen to its end is offered from the title.
TEST(TitleScreen, AnEndingNeverSeenIsOffered) {
  GameSceneHarness g(Options{});
  ASSERT_TRUE(g.ok());
  for (int id = 0; id < 24; ++id) g.profile().ChangeClueUnlockData(id, true, true);
  g.Load("TitleScene");
  g.Step();
  Node* offer = g.world().FindNode("PendingEndingBtn");
  ASSERT_TRUE(offer->activeSelf());
  EXPECT_EQ(offer->Find("Label")->GetComponent<Text>()->text, "진짜 엔딩 보기");
  EXPECT_EQ(g.TextOf("ClueCollectProgressText"), "24/24");
  g.Shot("title_real_ending_waits");
}

// A run left from its bottom panel stays saved and goes on from the title at the same card.
TEST(TitleScreen, ARunLeftFromItsPanelGoesOnFromTheTitle) {
  GameSceneHarness g(Options{});
  ASSERT_TRUE(g.ok());
  g.Load("TitleScene");
  g.Step();
  ASSERT_TRUE(g.TapWidget("StartBtn"));
  g.StepSec(1.2f);
  ASSERT_EQ(g.world().activeSceneName(), "GameScene");
  ASSERT_TRUE(g.WaitForControllableCard());
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(g.Answer(i % 2 ? TYPE_CHOICESSTATE_LEFT : TYPE_CHOICESSTATE_RIGHT));
    ASSERT_TRUE(g.WaitForControllableCard());
  }
  const SituationLocation at = g.session().situationMng.nowSituationData.location;
  const int speaker = g.session().situationMng.nowSituationData.characterId;
  ASSERT_TRUE(g.TapWidget("SettingBarBtn"));  // the panel comes up
  g.StepSec(0.4f);
  g.Shot("bottom_panel_up");
  ASSERT_TRUE(g.TapWidget("TitleBtn"));
  g.StepSec(1.2f);
  ASSERT_EQ(g.world().activeSceneName(), "TitleScene");
  EXPECT_EQ(g.world().FindNode("StartBtn")->Find("Label")->GetComponent<Text>()->text, "이어하기");
  ASSERT_TRUE(g.TapWidget("StartBtn"));
  g.StepSec(1.2f);
  ASSERT_EQ(g.world().activeSceneName(), "GameScene");
  ASSERT_TRUE(g.WaitForControllableCard());
  EXPECT_EQ(g.session().situationMng.nowSituationData.location, at);
  EXPECT_EQ(g.session().situationMng.nowSituationData.characterId, speaker);
}
}  // namespace
