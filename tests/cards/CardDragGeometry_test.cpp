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
    const SwipeTuning s = CardDragGeometry::ScaleToScreen(Plain(), c.screen);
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
// The chosen feel: the card moves steadily further and tilts more as the finger goes out,
// and the answer point is reached before the travel limit on every screen.
TEST(CardFeel, MonotonicTravelAndAReachableAnswer) {
  for (ScreenSize screen : {ScreenSize{540, 960}, ScreenSize{1080, 2340}, ScreenSize{1242, 2208}}) {
    const SwipeTuning t = CardDragGeometry::ScaleToScreen(CardFeel::Swipe(), screen);
    float lastX = 0, lastTilt = 0;
    for (float dx = 5; dx <= t.maxMoveWidthDistance; dx += 5) {
      const CardDragPose p = CardDragGeometry::Pose(t, {0, 0}, {dx, 0});
      EXPECT_GT(p.localPosition.x, lastX) << dx;
      EXPECT_LE(p.zRotationDeg, lastTilt + 1e-4f) << dx;  // tilts the other way as it goes right
      lastX = p.localPosition.x;
      lastTilt = p.zRotationDeg;
    }
    const CardDragPose full = CardDragGeometry::Pose(t, {0, 0}, {t.maxMoveWidthDistance, 0});
    EXPECT_EQ(CardDragGeometry::Hold(t, full.localPosition.x), TYPE_CHOICESSTATE_RIGHT)
        << screen.widthPx;
    EXPECT_NEAR(full.zRotationDeg, -18, 1e-3);
  }
}
}  // namespace
