// The game's sound through the real host: one sound per event, and the settings' toggles,
// which switch the music and the effects, are kept in the profile and hold from the next start
// on, a run resumed straight from the splash included.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "cards/scene/CardControl.h"
#include "common/Clips.h"
#include "common/CommonConfig.h"
#include "engine/core/Ui.h"
#include "engine/core/Widgets.h"
#include "engine/core/World.h"
#include "game/GameSceneHarness.h"
#include "persistence/UserDataManager.h"
#include "shell/GameServices.h"
#include "shell/SoundManager.h"
#include "shell/hud/BottomPanelUi.h"
#include "shell/hud/UIManager.h"
#include "support/TempDir.h"

namespace {
using Options = GameSceneHarness::Options;
using Music = SoundManager::MusicState;

// The effects played in each step, in order, for the steps that played any.
std::vector<std::vector<std::string>> ByStep(const EffectLog& log) {
  std::vector<std::vector<std::string>> steps;
  for (std::size_t i = 0; i < log.effects.size(); ++i) {
    if (i == 0 || log.steps[i] != log.steps[i - 1]) steps.emplace_back();
    steps.back().push_back(log.effects[i]);
  }
  return steps;
}

TEST(GameSound, AnAnswerAndTheCardItDealsMakeOneSound) {
  EffectLog effects;
  GameSceneHarness g(Options{.effects = &effects});
  ASSERT_TRUE(g.ok());
  g.Load("GameScene");
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    ASSERT_TRUE(g.WaitForControllableCard());
    effects.Clear();
    ASSERT_TRUE(g.Answer(i % 2 ? TYPE_CHOICESSTATE_LEFT : TYPE_CHOICESSTATE_RIGHT));
    ASSERT_TRUE(g.WaitForControllableCard());
    EXPECT_EQ(effects.Count(Clips::cardSelect_sfx), 1);
  }
}

// Dying with the rebirth stone still unused: the answer's sound and the stone's offer are two
// effects in one step, and both sound.
TEST(GameSound, TwoEffectsInOneStepBothSound) {
  EffectLog effects;
  GameSceneHarness g(Options{.effects = &effects});
  ASSERT_TRUE(g.ok());
  g.Load("GameScene");
  // Every clue found already: no clue card comes before the offer.
  UserDataManager& profile = GameServices::getInstance(g.world())->userData();
  for (int id = 0; id < CommonConfig::MAX_CLUE_CNT; ++id)
    profile.ChangeClueUnlockData(id, true, false);
  ASSERT_TRUE(g.WaitForControllableCard());
  effects.Clear();
  ASSERT_TRUE(g.AnswerFatally());
  ASSERT_EQ(g.control().controlCardType, TYPE_CARD_MAGICITEM);
  bool found = false;
  for (const std::vector<std::string>& step : ByStep(effects)) {
    if (std::find(step.begin(), step.end(), Clips::getclue_sfx) == step.end()) continue;
    found = true;
    EXPECT_EQ(step, (std::vector<std::string>{std::string(Clips::getclue_sfx),
                                              std::string(Clips::cardSelect_sfx)}));
  }
  EXPECT_TRUE(found) << "no rebirth offer";
}

Toggle& ToggleOf(GameSceneHarness& g, const char* name) {
  return *g.world().FindNode(name)->GetComponent<Toggle>();
}

TEST(GameSound, TheTogglesAreKeptAndHoldFromTheNextStartOn) {
  TempDir folder;
  {
    GameSceneHarness first(Options{}, folder.path());
    ASSERT_TRUE(first.ok());
    // A profile as an earlier session left it: read only once the first step runs.
    UserDataManager::SeedProfile(GameServices::getInstance(first.world())->profileStore(), 1, true);
    first.Load("GameScene");
    ASSERT_TRUE(first.Answer(TYPE_CHOICESSTATE_LEFT));  // a run to come back to
    SoundManager& sound = *SoundManager::existing(first.world());
    ASSERT_EQ(sound.musicState(), Music::Playing);
    EXPECT_TRUE(ToggleOf(first, "BgmToggle").isOn);
    first.hud().bottomPanelUi()->PanelUp();
    first.StepSec(0.3f);
    ASSERT_TRUE(first.TapWidget("BgmToggle"));
    EXPECT_EQ(sound.musicState(), Music::Paused);
    ASSERT_TRUE(first.TapWidget("SfxToggle"));
    EXPECT_TRUE(sound.isSfxMute);
    EXPECT_FALSE(ToggleOf(first, "BgmToggle").isOn);
    EXPECT_FALSE(ToggleOf(first, "SfxToggle").isOn);
  }
  EffectLog effects;
  GameSceneHarness second(Options{.effects = &effects}, folder.path());
  ASSERT_TRUE(second.ok());
  second.Load("Splash");
  second.StepSec(0.5f);
  ASSERT_EQ(second.world().activeSceneName(), "GameScene");
  SoundManager& sound = *SoundManager::existing(second.world());
  EXPECT_EQ(sound.musicState(), Music::Paused);
  EXPECT_EQ(sound.musicClip(), "gamescene_Bgm");
  EXPECT_FALSE(ToggleOf(second, "BgmToggle").isOn);
  EXPECT_FALSE(ToggleOf(second, "SfxToggle").isOn);
  ASSERT_TRUE(second.Answer(TYPE_CHOICESSTATE_RIGHT));
  EXPECT_TRUE(effects.effects.empty());

  // Switched back on, the game's music starts and the effects sound again.
  second.hud().bottomPanelUi()->PanelUp();
  second.StepSec(0.3f);
  ASSERT_TRUE(second.TapWidget("BgmToggle"));
  ASSERT_TRUE(second.TapWidget("SfxToggle"));
  EXPECT_EQ(sound.musicState(), Music::Playing);
  EXPECT_EQ(sound.musicClip(), "gamescene_Bgm");
  second.hud().bottomPanelUi()->PanelDown();
  second.StepSec(0.3f);
  ASSERT_TRUE(second.Answer(TYPE_CHOICESSTATE_RIGHT));
  EXPECT_EQ(effects.Count(Clips::cardSelect_sfx), 1);
}
}  // namespace
