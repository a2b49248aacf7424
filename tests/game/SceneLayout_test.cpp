// The game scene laid out on real screens, from a 4:3 tablet to a 20:9 phone and a landscape
// window: every line on the screen and clear of the card, the held card's answer on the
// screen, and a new window size laid out again.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "cards/scene/CardDeck.h"
#include "cards/scene/CardLook.h"
#include "cards/scene/CardSpeechPanel.h"
#include "cards/scene/CardTouchController.h"
#include "engine/core/SpriteRenderer.h"
#include "engine/core/Ui.h"
#include "engine/core/World.h"
#include "engine/sdl/Platform.h"
#include "game/GameSceneHarness.h"
#include "run/scene/GameDirector.h"
#include "run/scene/GameSceneLayout.h"
#include "shell/hud/BottomPanelUi.h"
#include "shell/hud/UIManager.h"

namespace {
using Options = GameSceneHarness::Options;

using Box = GameSceneHarness::ScreenBox;

void ExpectOnScreen(World& w, const Box& b, const char* what) {
  const float W = static_cast<float>(w.screen().widthPx),
              H = static_cast<float>(w.screen().heightPx);
  EXPECT_GE(b.left, -0.5f) << what;
  EXPECT_LE(b.right, W + 0.5f) << what;
  EXPECT_GE(b.top, -0.5f) << what;
  EXPECT_LE(b.bottom, H + 0.5f) << what;
}

// The card's top edge and the stack's drawn bottom edge on the screen (y down).
std::pair<float, float> DeckEdges(World& w) {
  const Vec3 deck = GameSceneLayout::kDeckPosition;
  const float top =
      w.camera().WorldToScreen({0, deck.y + CardLook::kCardSize.y / 2, 0}, w.screen()).y;
  Node* stack = w.FindNode(CardDeck::kBackOfCardName);
  const SpriteRenderer* sprite = stack->GetComponent<SpriteRenderer>();
  const WorldTransform t = stack->GetWorldTransform();
  const float bottomY = t.position.y - sprite->DrawnSize().y * std::fabs(t.scale.y) / 2;
  return {top, w.camera().WorldToScreen({0, bottomY, 0}, w.screen()).y};
}

void CheckLayout(GameSceneHarness& g) {
  World& w = g.world();
  UIManager& hud = g.hud();
  const auto [cardTop, stackBottom] = DeckEdges(w);
  const Box name = g.BoxOnScreen(*hud.charcterNameUiObj);
  const Box question = g.BoxOnScreen(*hud.questionTextUiObj);
  const Box row = g.BoxOnScreen(*hud.stateUiObj);
  const Box bar = g.BoxOnScreen(*hud.bottomPanelUi()->settingBarBtnObj);
  const Box survivors = g.BoxOnScreen(*hud.surviveCntUiObj);
  for (const auto& [box, what] :
       {std::pair{name, "name"}, std::pair{question, "question"}, std::pair{row, "stat row"},
        std::pair{bar, "pull bar"}, std::pair{survivors, "survivors"}})
    ExpectOnScreen(w, box, what);
  EXPECT_GE(name.top, stackBottom) << "the name clears the stack";
  EXPECT_LE(name.bottom, std::min(bar.top, survivors.top)) << "and the bottom row";
  EXPECT_LE(question.bottom, cardTop) << "the question clears the card";
  EXPECT_GE(question.top, row.top) << "and hangs under the stat row";
  EXPECT_GE(cardTop, 0);
  EXPECT_LE(stackBottom, static_cast<float>(w.screen().heightPx));
}

struct Screen {
  int widthPx, heightPx;
};
constexpr Screen kScreens[] = {{1536, 2048}, {720, 1280},  {1080, 1920}, {1080, 2160},
                               {1080, 2340}, {1080, 2400}, {1440, 3200}, {405, 540}};

TEST(SceneLayout, EveryLineOnTheScreenAndClearOfTheCard) {
  for (const Screen s : kScreens) {
    SCOPED_TRACE(std::to_string(s.widthPx) + "x" + std::to_string(s.heightPx));
    GameSceneHarness g(Options{.widthPx = s.widthPx, .heightPx = s.heightPx});
    ASSERT_TRUE(g.ok());
    g.Load("GameScene");
    ASSERT_TRUE(g.WaitForControllableCard());
    CheckLayout(g);
    // Held as far as it goes, the answer's text stays on the screen.
    for (const float side : {-1.0f, 1.0f}) {
      g.Drag({side * static_cast<float>(s.widthPx), 0}, false);
      g.StepSec(0.3f);
      Node* label = g.world().FindNode(CardSpeechPanel::kLabelName);
      ASSERT_TRUE(label);
      ASSERT_TRUE(label->GetComponent<Text>()->enabled) << "the answer shows";
      ExpectOnScreen(g.world(), g.BoxOnScreen(*label), "held answer");
      g.MoveBy({-side * static_cast<float>(s.widthPx), 0});  // back to the middle
      g.Release();
      g.StepSec(0.4f);
    }
  }
}

// Turned, resized, made landscape: the scene lays itself out again for the new size, and the
// card still answers under the finger.
TEST(SceneLayout, ANewWindowSizeIsLaidOutAgain) {
  GameSceneHarness g(Options{});
  ASSERT_TRUE(g.ok());
  g.Load("GameScene");
  ASSERT_TRUE(g.WaitForControllableCard());
  int answers = 0;
  for (const Screen s :
       {Screen{1080, 2400}, Screen{960, 540}, Screen{1536, 2048}, Screen{540, 960}}) {
    SCOPED_TRACE(std::to_string(s.widthPx) + "x" + std::to_string(s.heightPx));
    g.host().ResizeWindow(s.widthPx, s.heightPx);
    g.Step(2);
    const ScreenSize area = Platform::AreaFor({s.widthPx, s.heightPx}).size;
    EXPECT_EQ(g.world().screen().widthPx, area.widthPx);
    EXPECT_EQ(g.world().screen().heightPx, s.heightPx);
    EXPECT_FLOAT_EQ(g.world().camera().orthographicSize,
                    GameDirector::OrthographicSizeFor(g.world().screen()));
    CheckLayout(g);
    ASSERT_TRUE(g.Answer(answers % 2 ? TYPE_CHOICESSTATE_RIGHT : TYPE_CHOICESSTATE_LEFT));
    ++answers;
  }
}
}  // namespace
