// The result screen in the real game, headless: the outcome a run left is shown, faded in on
// its schedule, with its sound, and the one button leads on once it is there.
#include <gtest/gtest.h>

#include <cmath>

#include "common/Clips.h"
#include "engine/core/Ui.h"
#include "engine/core/World.h"
#include "game/GameSceneHarness.h"
#include "persistence/PlayingDataSaveManager.h"
#include "persistence/UserDataManager.h"
#include "run/PlayerDataManager.h"
#include "screens/NewCharacterCollectionUi.h"
#include "screens/ResultDieCard.h"
#include "screens/ResultUiMng.h"
#include "shell/GameServices.h"
#include "shell/SoundManager.h"

namespace {
using Options = GameSceneHarness::Options;

struct Outcome {
  int people, rank;
  eGameOverType cause;
  eEndingType ending;
  int days, keys;
};

// The run's outcome as the game scene leaves it, then the result screen.
void OpenResult(GameSceneHarness& g, const Outcome& o) {
  GameServices& services = *GameServices::getInstance(g.world());
  PlayerDataManager& run = services.playerData();
  run.maxCharacterNum = o.people;
  run.rankingNum = o.rank;
  run.gameOverType = o.cause;
  run.endingType = o.ending;
  run.dayCnt = o.days;
  run.getKeyNum = o.keys;
  if (o.rank == 1 || o.ending == TYPE_ENDING_REAL) services.userData().SumWinCnt(1);
  services.playingData().ChangeIsPlaying(true, true);
  g.Load("ResultScene");
}

float Alpha(GameSceneHarness& g, const char* name) {
  Node* n = g.world().FindNode(name);
  if (Text* t = n->GetComponent<Text>()) return t->color.a;
  return n->GetComponent<Image>()->color.a;
}

TEST(ResultScreen, ADeathShowsTheRankTheCauseAndTheRun) {
  EffectLog effects;
  GameSceneHarness g(Options{.effects = &effects});
  ASSERT_TRUE(g.ok());
  OpenResult(g, {12, 4, TYPE_GAMEOVER_HEALTH_UNDER, TYPE_ENDING_NONE, 14, 2});
  g.Step();
  EXPECT_FALSE(GameServices::getInstance(g.world())->playingData().isPlaying);  // cleared first
  EXPECT_EQ(g.TextOf("PlayerNumberLabel"), "4");
  EXPECT_EQ(g.TextOf("CharacterMaxNumLabel"), "/12");
  EXPECT_EQ(g.TextOf("ReviewLabel"), "당신은 12명 중 4등 생존자 입니다.");
  EXPECT_EQ(g.TextOf("ReasonLabelText"), "건강낮아서 사망");
  EXPECT_EQ(g.TextOf("RunStatsText"), "14일 동안 버텼습니다 · 찾은 실마리 0/24");
  EXPECT_EQ(g.TextOf("GetKetText"), "+2");
  EXPECT_FALSE(g.world().FindNode("WinTrophy")->activeSelf());
  EXPECT_FALSE(g.world().FindNode("WinHalo")->activeSelf());
  EXPECT_EQ(effects.Count(Clips::gameover_sfx), 1);
  EXPECT_EQ(SoundManager::existing(g.world())->musicState(), SoundManager::MusicState::Stopped);
  const ResultUiMng& ui = *g.world().FindNode("Canvas")->GetComponent<ResultUiMng>();
  EXPECT_EQ(ui.resultCard->SpriteIndex(false, TYPE_ENDING_NONE, TYPE_GAMEOVER_HEALTH_UNDER), 3);
  EXPECT_EQ(ui.resultCard->image->sprite,
            g.world().atlases().Find(g.world().atlases().AtlasId("ui_screens"), "img_result_3"));

  g.Shot("result_death");
}

// Each element fades in on its own delay: transparent just before it, opaque 0.8 s after.
TEST(ResultScreen, TheElementsFadeInOnTheirSchedule) {
  GameSceneHarness g(Options{});
  ASSERT_TRUE(g.ok());
  OpenResult(g, {11, 1, TYPE_GAMEOVER_FOOD_UNDER, TYPE_ENDING_NONE, 30, 0});
  g.Step();
  struct Element {
    const char* name;
    float delaySec;
  };
  const Element elements[] = {{"WinTrophy", 0.3f},
                              {"PlayerNumberLabel", 0.6f},
                              {"CharacterMaxNumLabel", 0.9f},
                              {"DivisionLine", 1.2f},
                              {"WinHalo", 1.2f},
                              {"ReviewLabel", 1.5f},
                              {"ReasonLabelText", 1.8f},
                              {"MainBtn", 2.1f}};
  // Walk time forward in small steps and read each element at its two moments.
  int step = 1;  // the scene's first step is behind us
  for (int target = 1; target <= 3 * 60; ++target) {
    g.Step();
    ++step;
    const float t = static_cast<float>(step) / 60.0f;
    for (const Element& e : elements) {
      if (std::abs(t - (e.delaySec - 0.05f)) < 0.5f / 60)
        EXPECT_LT(Alpha(g, e.name), 0.02f) << e.name << " before " << e.delaySec;
      if (std::abs(t - (e.delaySec + 0.85f)) < 0.5f / 60)
        EXPECT_GT(Alpha(g, e.name), 0.98f) << e.name << " after " << e.delaySec;
    }
  }
}

TEST(ResultScreen, AVictoryCongratulatesAndOpensTheNextIslanders) {
  EffectLog effects;
  GameSceneHarness g(Options{.effects = &effects});
  ASSERT_TRUE(g.ok());
  OpenResult(g, {11, 1, TYPE_GAMEOVER_FOOD_UNDER, TYPE_ENDING_NONE, 30, 1});
  g.Step();
  EXPECT_EQ(g.TextOf("PlayerNumberLabel"), "1");
  EXPECT_EQ(g.TextOf("ReviewLabel"), "당신은 11명 중 마지막 생존자 입니다.");
  EXPECT_EQ(g.TextOf("ReasonLabelText"),
            "이 섬의 마지막 생존자가 된걸 축하합니다\n다음에도 생존할 수 있을까요 ?");
  EXPECT_TRUE(g.world().FindNode("WinTrophy")->activeSelf());
  EXPECT_EQ(SoundManager::existing(g.world())->musicClip(), Clips::clear_sfx);
  EXPECT_EQ(effects.Count(Clips::gameover_sfx), 0);
  const ResultUiMng& ui = *g.world().FindNode("Canvas")->GetComponent<ResultUiMng>();
  std::vector<int> opened;  // one win before, this one the second: 22 to 31
  for (int id = 22; id <= 31; ++id) opened.push_back(id);
  EXPECT_EQ(ui.newCharacterIds(), opened);
  EXPECT_EQ(GameServices::getInstance(g.world())->userData().unlockCharCnt, 30);
  // The new islanders show once the screen has faded in, exactly those the win opened.
  g.StepSec(2.7f);
  EXPECT_EQ(g.world().FindNode(NewCharacterCollectionUi::kNodeName), nullptr);
  g.StepSec(0.3f);
  Node* popup = g.world().FindNode(NewCharacterCollectionUi::kNodeName);
  ASSERT_NE(popup, nullptr);
  std::vector<int> shown;
  for (const auto& [id, card] : popup->GetComponent<NewCharacterCollectionUi>()->cardObjDic)
    shown.push_back(id);
  EXPECT_EQ(shown, opened);
  g.Shot("result_victory_new_islanders");
  g.Key(Key::Escape);  // closes it, as the back gesture would
  g.Step(2);
  EXPECT_EQ(g.world().FindNode(NewCharacterCollectionUi::kNodeName), nullptr);
  g.Shot("result_victory");
}

// The button is not there to press until it has faded in; then it leads on, once.
TEST(ResultScreen, TheButtonLeadsOnOnceItIsThere) {
  EffectLog effects;
  GameSceneHarness g(Options{.effects = &effects});
  ASSERT_TRUE(g.ok());
  OpenResult(g, {12, 4, TYPE_GAMEOVER_TALK_UNDER, TYPE_ENDING_NONE, 3, 0});
  g.StepSec(1.0f);
  effects.Clear();
  ASSERT_TRUE(g.TapWidget("MainBtn"));
  g.StepSec(1.0f);
  EXPECT_EQ(g.world().activeSceneName(), "ResultScene");
  EXPECT_EQ(effects.Count(Clips::click_sfx), 0);
  g.StepSec(1.0f);
  ASSERT_TRUE(g.TapWidget("MainBtn"));
  ASSERT_TRUE(g.TapWidget("MainBtn"));
  EXPECT_EQ(effects.Count(Clips::click_sfx), 1);
  g.StepSec(0.7f);
  EXPECT_EQ(g.world().activeSceneName(), "TitleScene");
}

// The ending variants: the numbers give way to the ending's line; the poster's music plays on.
TEST(ResultScreen, AnEndingLeadsToItsScene) {
  struct Case {
    eEndingType ending;
    int rank;
    const char* line;
  } cases[] = {{TYPE_ENDING_REAL, 4, "드디어 실마리를 모두 풀었다 !"},
               {TYPE_ENDING_NORMAL, 1, "드디어 100명을 모두 만났다 !"}};
  for (const Case& c : cases) {
    GameSceneHarness g(Options{.wins = 8});
    ASSERT_TRUE(g.ok());
    SoundManager& sound = *SoundManager::existing(g.world());
    sound.PlayBgm(c.ending == TYPE_ENDING_REAL ? Clips::clear_sfx : Clips::title_Bgm);
    const std::string music = sound.musicClip();
    OpenResult(g, {12, c.rank, TYPE_GAMEOVER_FOOD_UNDER, c.ending, 40, 3});
    g.Step();
    EXPECT_EQ(g.TextOf("ReasonLabelText"), c.line);
    for (const char* hidden : {"PlayerNumberLabel", "CharacterMaxNumLabel", "DivisionLine",
                               "ReviewLabel", "WinTrophy", "WinHalo"})
      EXPECT_FALSE(g.world().FindNode(hidden)->activeSelf()) << hidden;
    EXPECT_EQ(g.world().FindNode("MainBtn")->Find("Label")->GetComponent<Text>()->text, "엔딩으로");
    EXPECT_EQ(sound.musicClip(), music);
    const ResultUiMng& ui = *g.world().FindNode("Canvas")->GetComponent<ResultUiMng>();
    EXPECT_EQ(
        ui.resultCard->image->sprite,
        g.world().atlases().Find(g.world().atlases().AtlasId("ui_screens"),
                                 c.ending == TYPE_ENDING_REAL ? "img_result_6" : "img_result_5"));
    g.StepSec(3.0f);
    // The ninth win opened the last islanders: their pop-up is closed first.
    EXPECT_EQ(g.world().FindNode("NewCharacterCollectionUi") != nullptr,
              c.ending == TYPE_ENDING_NORMAL);
    if (c.ending == TYPE_ENDING_NORMAL) ASSERT_TRUE(g.TapWidget("XBtn"));
    g.Step(2);
    ASSERT_TRUE(g.TapWidget("MainBtn"));
    g.StepSec(0.7f);
    const char* scene = c.ending == TYPE_ENDING_REAL ? "EndingScene_Real" : "EndingScene";
    EXPECT_EQ(g.world().activeSceneName(), g.world().HasScene(scene) ? scene : "TitleScene");
  }
}
}  // namespace
