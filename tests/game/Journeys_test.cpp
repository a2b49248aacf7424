// Whole journeys through the screens, headless, by taps and drags on the device's input path:
// a first run to its death and back to the title; the win that reaches the normal ending, its
// credits and home; the last clue, the real ending and home.
#include <gtest/gtest.h>

#include <string>

#include "cards/scene/CardDeck.h"
#include "content/ClueInfoDataParser.h"
#include "content/ParseDataManager.h"
#include "engine/core/Ui.h"
#include "engine/core/World.h"
#include "game/GameSceneHarness.h"
#include "game/RunMoves.h"
#include "persistence/UserDataManager.h"
#include "run/PlayerDataManager.h"
#include "screens/NewCharacterCollectionUi.h"
#include "shell/GameServices.h"
#include "shell/SceneChangeEffectCanvas.h"

namespace {
using Options = GameSceneHarness::Options;

// Steps until the scene is up (false after maxSec).
bool WaitForScene(GameSceneHarness& g, const std::string& scene, float maxSec = 10) {
  for (int i = 0; i < static_cast<int>(maxSec * 60); ++i) {
    if (g.world().activeSceneName() == scene) return true;
    g.Step();
  }
  return g.world().activeSceneName() == scene;
}

TEST(Journeys, AFirstRunToItsDeathAndBackToTheTitle) {
  GameSceneHarness g(Options{.wins = 0});
  ASSERT_TRUE(g.ok());
  g.Load("TitleScene");
  g.Step();
  EXPECT_EQ(g.TextOf("WinCntNumText"), "0%");
  EXPECT_EQ(g.TextOf("CharCollectProgressText"), "10/100");
  EXPECT_EQ(g.TextOf("KeyCntText"), "0");
  ASSERT_TRUE(g.TapWidget("StartBtn"));
  ASSERT_TRUE(WaitForScene(g, "GameScene"));
  // Die: the rebirth stone is offered once and declined, then the game-over card is answered.
  for (int i = 0; i < 12 && g.world().activeSceneName() == "GameScene"; ++i) {
    if (!g.WaitForControllableCard()) {
      g.StepSec(1);
      continue;
    }
    const eCardType top = TopKind(g);
    if (top == TYPE_CARD_PLAYING)
      ASSERT_TRUE(g.AnswerFatally());
    else
      ASSERT_TRUE(g.Answer(TYPE_CHOICESSTATE_LEFT));
  }
  ASSERT_TRUE(WaitForScene(g, "ResultScene"));
  const PlayerDataManager& run = g.playerData();
  g.StepSec(3.0f);
  EXPECT_EQ(g.TextOf("PlayerNumberLabel"), std::to_string(run.rankingNum));
  EXPECT_NE(g.TextOf("ReasonLabelText").find("낮아서 사망"), std::string::npos);
  EXPECT_EQ(g.TextOf("RunStatsText").rfind(std::to_string(run.dayCnt) + "일 동안", 0), 0u);
  EXPECT_EQ(g.TextOf("GetKetText"), "+" + std::to_string(run.getKeyNum));
  g.Shot("journey_death_result");
  ASSERT_TRUE(g.TapWidget("MainBtn"));
  ASSERT_TRUE(WaitForScene(g, "TitleScene"));
  g.Step();
  EXPECT_EQ(g.TextOf("KeyCntText"), std::to_string(g.profile().keyCnt));
  EXPECT_EQ(g.world().FindNode("StartBtn")->Find("Label")->GetComponent<Text>()->text, "시작하기");
}

TEST(Journeys, TheNinthWinThroughTheCreditsHome) {
  GameSceneHarness g(Options{.wins = 8});
  ASSERT_TRUE(g.ok());
  g.Load("GameScene");
  WinTheRun(g);
  ASSERT_EQ(g.playerData().endingType, TYPE_ENDING_NORMAL);
  g.StepSec(5.5f);
  EXPECT_EQ(g.world().activeSceneName(), "GameScene");  // the poster is still up
  g.Shot("journey_normal_poster");
  ASSERT_TRUE(WaitForScene(g, "ResultScene", 3));
  g.StepSec(3.0f);
  EXPECT_EQ(g.TextOf("ReasonLabelText"), "드디어 100명을 모두 만났다 !");
  // The win opened the last ten islanders: they show over the screen, exactly those.
  Node* islanders = g.world().FindNode(NewCharacterCollectionUi::kNodeName);
  ASSERT_NE(islanders, nullptr);
  const auto& cards = islanders->GetComponent<NewCharacterCollectionUi>()->cardObjDic;
  ASSERT_EQ(cards.size(), 10u);
  EXPECT_EQ(cards.begin()->first, 92);
  EXPECT_EQ(cards.rbegin()->first, 101);
  g.Shot("journey_new_islanders");
  ASSERT_TRUE(g.TapWidget("XBtn"));
  g.Step(2);
  EXPECT_EQ(g.world().FindNode(NewCharacterCollectionUi::kNodeName), nullptr);
  ASSERT_TRUE(g.TapWidget("MainBtn"));
  ASSERT_TRUE(WaitForScene(g, "EndingScene", 1));
  g.StepSec(1.0f);
  EXPECT_FALSE(g.profile().isShowNormalEnding);  // only home marks it
  ASSERT_TRUE(g.TapWidget("HomeBtn"));
  ASSERT_TRUE(WaitForScene(g, "TitleScene", 1));
  GameSceneHarness reread(Options{}, g.dataDir());
  EXPECT_TRUE(reread.profile().isShowNormalEnding);
}

TEST(Journeys, TheLastClueThroughTheRealEndingHome) {
  GameSceneHarness g(Options{});
  ASSERT_TRUE(g.ok());
  for (int id = 0; id < 23; ++id) g.profile().ChangeClueUnlockData(id, true, true);
  g.Load("GameScene");
  ASSERT_TRUE(g.WaitForControllableCard());
  TakeAwayTheTopCard(g);
  g.playerData().isDayUpCancle = true;
  GameServices& services = *GameServices::getInstance(g.world());
  g.session().ports.cardDeck->SpawnClueItemCard(
      services.tables().clueInfoDataParser->GetClueInformationById(23));
  ASSERT_TRUE(g.WaitForControllableCard());
  ASSERT_TRUE(g.Answer(TYPE_CHOICESSTATE_RIGHT));
  ASSERT_EQ(g.playerData().endingType, TYPE_ENDING_REAL);
  ASSERT_TRUE(WaitForScene(g, "ResultScene", 8));
  g.StepSec(3.0f);
  EXPECT_EQ(g.TextOf("ReasonLabelText"), "드디어 실마리를 모두 풀었다 !");
  ASSERT_TRUE(g.TapWidget("MainBtn"));
  ASSERT_TRUE(WaitForScene(g, "EndingScene_Real", 1));
  g.StepSec(1.0f);
  g.Key(Key::End);  // the way home waits at the end of the story
  g.StepSec(0.5f);
  ASSERT_TRUE(g.TapWidget("HomeBtn"));
  g.StepSec(2.4f);
  EXPECT_EQ(g.world().activeSceneName(), "EndingScene_Real");  // the long fade: title at 2.5 s
  EXPECT_GT(SceneChangeEffectCanvas::Find(g.world())->alpha(), 0.9f);
  g.StepSec(0.2f);
  EXPECT_EQ(g.world().activeSceneName(), "TitleScene");
  GameSceneHarness reread(Options{}, g.dataDir());
  EXPECT_TRUE(reread.profile().isShowRealEnding);
}
}  // namespace
