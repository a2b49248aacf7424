#include <gtest/gtest.h>

#include "cards/CardDragGeometry.h"

namespace {
SwipeTuning Plain() {
  SwipeTuning t;
  t.choiceHoldWidthDistance = 200;
  t.maxMoveWidthDistance = 400;
  t.maxMoveHeightDistance = 100;
  t.maxZRot = 20;
  t.moveWidthCurve = t.moveHeightCurve = t.cardRotateCurve = Curve({{0, 1}, {1, 1}});  // flat 1
  return t;
}

TEST(CardDragGeometry, DistancesScaleToTheScreen) {
  struct Case {
    ScreenSize screen;
    float horizontal, vertical;  // factors on the set values
  };
  for (const Case& c :
       {Case{{1080, 1920}, 0.77f * 1080 / 1242.0f, 1920 / 2208.0f}, Case{{1440, 2560}, 0.77f, 1},
        Case{{1242, 2208}, 0.77f, 1}, Case{{540, 2400}, 0.77f * 540 / 1242.0f, 1}}) {
    const SwipeTuning s = CardDragGeometry::ScaleToScreen(Plain(), c.screen, 100);
    EXPECT_NEAR(s.choiceHoldWidthDistance, 200 * c.horizontal, 1e-3) << c.screen.widthPx;
    EXPECT_NEAR(s.maxMoveWidthDistance, 400 * c.horizontal, 1e-3);
    EXPECT_NEAR(s.maxMoveHeightDistance, 100 * c.vertical, 1e-3) << c.screen.heightPx;
  }
}

TEST(CardDragGeometry, TheCardFollowsOnAnArcAndTilts) {
  const SwipeTuning t = Plain();
  struct Case {
    Vec2 delta;  // finger travel in screen pixels (y down)
    Vec3 position;
    float zRot;
  };
  const Case cases[] = {
      // Half the width: x = a * tw = 200 * 0.5; it sinks by a tenth of that.
      {{200, 0}, {1.0f, -0.1f, 0}, -20},
      {{-200, 0}, {-1.0f, -0.1f, 0}, 20},
      // Past the limit the card moves no further.
      {{900, 0}, {4.0f, -0.4f, 0}, -20},
      // Vertical travel is scaled by 0.18 before the clamp: 300 px up -> b = 54, th = 0.54.
      {{0, -300}, {0, 54 * 0.54f / 100, 0}, 20},
      {{0, -2000}, {0, 1.0f, 0}, 20},  // clamped at 100 px
  };
  for (const Case& c : cases) {
    const CardDragPose p =
        CardDragGeometry::Pose(t, {500, 800}, {500 + c.delta.x, 800 + c.delta.y});
    EXPECT_NEAR(p.localPosition.x, c.position.x, 1e-4) << c.delta.x << "," << c.delta.y;
    EXPECT_NEAR(p.localPosition.y, c.position.y, 1e-4) << c.delta.x << "," << c.delta.y;
    EXPECT_FLOAT_EQ(p.zRotationDeg, c.zRot);
  }
}

TEST(CardDragGeometry, TheCardsPositionDecidesTheHold) {
  const SwipeTuning t = Plain();  // threshold 2 world units
  EXPECT_EQ(CardDragGeometry::Hold(t, -2.0f), TYPE_CHOICESSTATE_LEFT);
  EXPECT_EQ(CardDragGeometry::Hold(t, -1.99f), TYPE_CHOICESSTATE_NONE);
  EXPECT_EQ(CardDragGeometry::Hold(t, 0), TYPE_CHOICESSTATE_NONE);
  EXPECT_EQ(CardDragGeometry::Hold(t, 2.5f), TYPE_CHOICESSTATE_RIGHT);
}

TEST(Curve, HermiteKeysAndFlatEnds) {
  const Curve linear = Curve::Linear();
  EXPECT_FLOAT_EQ(linear.Evaluate(0.25f), 0.25f);
  EXPECT_FLOAT_EQ(linear.Evaluate(-1), 0);
  EXPECT_FLOAT_EQ(linear.Evaluate(2), 1);
  const Curve ease({{0, 0, 0, 0}, {1, 1, 0, 0}});  // smoothstep
  EXPECT_FLOAT_EQ(ease.Evaluate(0.5f), 0.5f);
  EXPECT_NEAR(ease.Evaluate(0.25f), 0.15625f, 1e-6);
  EXPECT_FLOAT_EQ(Curve().Evaluate(0.3f), 0);
}
}  // namespace

#include "cards/CardFeel.h"

namespace {
// The chosen feel on real screens: the card follows the finger 1:1 at first and slows
// smoothly to the travel limit (no lag, no lurch, no wall); the answer holds at a clear point
// well inside the travel.
TEST(CardFeel, FollowsTheFingerThenEasesToTheLimit) {
  for (ScreenSize screen :
       {ScreenSize{720, 1280}, ScreenSize{1080, 1920}, ScreenSize{1080, 2400},
        ScreenSize{1242, 2208}, ScreenSize{1440, 3200}, ScreenSize{1536, 2048}}) {
    SCOPED_TRACE(std::to_string(screen.widthPx) + "x" + std::to_string(screen.heightPx));
    const float ppu = static_cast<float>(screen.heightPx) / 22.08f;
    const SwipeTuning t = CardDragGeometry::ScaleToScreen(CardFeel::Swipe(), screen, ppu);
    const float W = t.maxMoveWidthDistance;
    const auto cardPx = [&](float dx) {
      return CardDragGeometry::Pose(t, {0, 0}, {dx, 0}).localPosition.x * ppu;
    };
    float lastSlope = 2, holdAt = -1, lastTilt = 0;
    for (float dx = 1; dx <= W; dx += 1) {
      const float slope = cardPx(dx) - cardPx(dx - 1);
      EXPECT_GT(slope, 0) << dx;
      if (dx > 4) EXPECT_LE(slope, 1.03f) << dx;  // the curve's first key lies a few pixels out
      if (dx > 0.03f * W) {
        EXPECT_LE(slope, lastSlope + 0.01f) << "speeds up again at " << dx;
        if (dx < 0.15f * W) EXPECT_NEAR(cardPx(dx) / dx, 1, 0.05) << dx;
      }
      lastSlope = slope;
      const CardDragPose p = CardDragGeometry::Pose(t, {0, 0}, {dx, 0});
      EXPECT_LE(p.zRotationDeg, lastTilt + 1e-4f) << dx;  // tilts the other way as it goes right
      lastTilt = p.zRotationDeg;
      if (holdAt < 0 && CardDragGeometry::Hold(t, p.localPosition.x) == TYPE_CHOICESSTATE_RIGHT)
        holdAt = dx;
    }
    EXPECT_LT(lastSlope, 0.02f) << "arrives at the limit with no speed left";
    EXPECT_NEAR(cardPx(W * 2), cardPx(W), 1e-3);
    const float travel = cardPx(W) / static_cast<float>(screen.widthPx);
    EXPECT_GT(travel, 0.22f);
    EXPECT_LT(travel, 0.4f);
    ASSERT_GT(holdAt, 0) << "the answer is reachable";
    EXPECT_GT(holdAt, 0.2f * W);
    EXPECT_LT(cardPx(holdAt), 0.6f * cardPx(W)) << "the answer holds well inside the travel";
    EXPECT_NEAR(CardDragGeometry::Pose(t, {0, 0}, {W, 0}).zRotationDeg, -18, 1e-3);
  }
}

// A card caught on its way back: the finger's travel for its place gives that place back.
TEST(CardDragGeometry, FingerTravelForInvertsThePose) {
  const SwipeTuning t =
      CardDragGeometry::ScaleToScreen(CardFeel::Swipe(), ScreenSize{1080, 1920}, 86.96f);
  for (float x : {-2.5f, -0.4f, 0.0f, 0.05f, 1.3f, 3.0f}) {
    const float dx = CardDragGeometry::FingerTravelFor(t, x);
    EXPECT_NEAR(CardDragGeometry::Pose(t, {0, 0}, {dx, 0}).localPosition.x, x, 1e-3) << x;
  }
  // Beyond the travel: the limit.
  EXPECT_FLOAT_EQ(CardDragGeometry::FingerTravelFor(t, 50), t.maxMoveWidthDistance);
}
}  // namespace
