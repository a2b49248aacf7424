// The ways a player answers a card: a finger, the mouse and the keys, and input that arrives
// between two steps of the loop (a release after a still hold, a quick key tap), which must
// reach the card before the loop may sleep.
#include <gtest/gtest.h>

#include "cards/scene/CardControl.h"
#include "cards/scene/DeckCard.h"
#include "engine/core/World.h"
#include "game/GameSceneHarness.h"
#include "run/scene/GameRun.h"
#include "shell/hud/BottomPanelUi.h"
#include "shell/hud/UIManager.h"

namespace {
using Options = GameSceneHarness::Options;
using T = InputEvent::Type;

enum class Device { Finger, Mouse, Keys };

// Answers the top card to that side with the device; returns the side the answered card took
// (NONE when it took none).
eCardChoiceStateType AnswerWith(GameSceneHarness& g, Device device, eCardChoiceStateType side) {
  if (!g.WaitForControllableCard()) return TYPE_CHOICESSTATE_NONE;
  NodeRef card = g.topCard();
  const int before = g.run().answerCount();
  const bool left = side == TYPE_CHOICESSTATE_LEFT;
  if (device == Device::Keys) {
    g.Key(left ? Key::Left : Key::Right);
    g.StepSec(0.3f);
    g.Key(left ? Key::A : Key::D);  // the same side again lets go
  } else {
    g.pointer = device == Device::Mouse ? GameSceneHarness::Pointer::Mouse
                                        : GameSceneHarness::Pointer::Finger;
    const float dx = g.world().screen().widthPx * 0.4f;
    g.Drag({left ? -dx : dx, 0});
  }
  if (g.run().answerCount() != before + 1 || !card) return TYPE_CHOICESSTATE_NONE;
  return card->GetComponent<DeckCard>()->choiceHoidType;
}

TEST(CardInput, AFingerTheMouseAndTheKeysAnswerBothSides) {
  const struct Case {
    const char* name;
    Device device;
  } cases[] = {{"finger", Device::Finger}, {"mouse", Device::Mouse}, {"keys", Device::Keys}};
  for (const Case& c : cases) {
    GameSceneHarness g(Options{});
    ASSERT_TRUE(g.ok());
    g.Load("GameScene");
    for (eCardChoiceStateType side : {TYPE_CHOICESSTATE_LEFT, TYPE_CHOICESSTATE_RIGHT})
      EXPECT_EQ(AnswerWith(g, c.device, side), side) << c.name << " side " << side;
  }
}

TEST(CardInput, AReleaseAfterAStillHoldReachesTheCardBeforeTheLoopSleeps) {
  for (GameSceneHarness::Pointer pointer :
       {GameSceneHarness::Pointer::Finger, GameSceneHarness::Pointer::Mouse}) {
    GameSceneHarness g(Options{});
    ASSERT_TRUE(g.ok());
    g.pointer = pointer;
    g.Load("GameScene");
    ASSERT_TRUE(g.WaitForControllableCard());
    g.Drag({-g.world().screen().widthPx * 0.4f, 0}, false);
    g.StepSec(1.0f);  // held still: the balloon is out, nothing moves
    ASSERT_FALSE(g.world().NeedsFrames() && !g.world().input().PointerHeld());
    ASSERT_EQ(g.topDeckCard()->choiceHoidType, TYPE_CHOICESSTATE_LEFT);
    // The release arrives in a pass of the loop that takes no step.
    g.Send({T::PointerUp, g.host().world().input().PointerPosition()});
    g.Pump();
    EXPECT_TRUE(g.world().NeedsFrames());
    g.Step();
    EXPECT_EQ(g.run().answerCount(), 1);
  }
}

TEST(CardInput, AQuickKeyTapBetweenStepsIsNotLost) {
  GameSceneHarness g(Options{});
  ASSERT_TRUE(g.ok());
  g.Load("GameScene");
  ASSERT_TRUE(g.WaitForControllableCard());
  const auto tap = [&g](Key key) {
    for (int i = 0; i < 300 && g.world().NeedsFrames(); ++i) g.Step();
    ASSERT_FALSE(g.world().NeedsFrames());  // a still screen: the loop would sleep
    g.Send({T::KeyDown, {}, key});
    g.Send({T::KeyUp, {}, key});
    g.Pump();
    EXPECT_TRUE(g.world().NeedsFrames()) << static_cast<int>(key);
    g.Step();
  };
  tap(Key::Left);
  g.StepSec(0.5f);
  EXPECT_EQ(g.topDeckCard()->choiceHoidType, TYPE_CHOICESSTATE_LEFT);
  tap(Key::Enter);
  EXPECT_EQ(g.run().answerCount(), 1);

  // A quick Escape lowers the raised panel.
  BottomPanelUi& panel = *g.hud().bottomPanelUiObj->GetComponent<BottomPanelUi>();
  panel.PanelUp();
  tap(Key::Escape);
  g.StepSec(0.3f);
  EXPECT_FALSE(panel.isPanelUp);
}
}  // namespace

namespace {
// A window resized or uncovered while the game sleeps is drawn again at once.
TEST(CardInput, AResizedWindowWakesTheLoopToDraw) {
  GameSceneHarness g(Options{});
  ASSERT_TRUE(g.ok());
  g.Load("GameScene");
  ASSERT_TRUE(g.WaitForControllableCard());
  for (int i = 0; i < 300 && g.world().NeedsFrames(); ++i) g.Step();
  g.host().Draw();
  ASSERT_FALSE(g.world().NeedsFrames() || g.world().redrawRequested());  // asleep
  g.Send({T::ScreenChanged});
  g.Pump();
  EXPECT_TRUE(g.world().redrawRequested());
}
}  // namespace

namespace {
// A card let go short of the answer springs back; caught again on the way, it stops where it
// is and follows the new finger from there, with no jump back to the middle.
TEST(CardInput, ACardCaughtOnItsWayBackGoesOnFromWhereItIs) {
  for (const ScreenSize screen : {ScreenSize{540, 960}, ScreenSize{1080, 2400}}) {
    GameSceneHarness g(Options{.widthPx = screen.widthPx, .heightPx = screen.heightPx});
    ASSERT_TRUE(g.ok());
    g.Load("GameScene");
    ASSERT_TRUE(g.WaitForControllableCard());
    Node* card = g.topCard();
    const float ppu = g.world().camera().PixelsPerUnit(g.world().screen());
    g.Drag({-screen.widthPx * 0.1f, 0});  // short of the answer: it springs back
    ASSERT_EQ(g.run().answerCount(), 0);
    g.Step(3);
    const float caughtAtPx = card->localPosition.x * ppu;
    ASSERT_LT(caughtAtPx, -5) << "still on its way back";
    g.Drag({-4, 0}, false, 2);
    const float nowPx = card->localPosition.x * ppu;
    EXPECT_NEAR(nowPx, caughtAtPx - 4, 2.5f) << screen.widthPx;
    g.Step(20);  // the spring-back does not go on under the finger
    EXPECT_NEAR(card->localPosition.x * ppu, nowPx, 0.5f);
    g.Release();
  }
}
}  // namespace
