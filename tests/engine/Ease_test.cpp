/*
 * Checks the easing curves as plain functions from progress to eased value: their ends, known
 * values, symmetry, continuity and, for the power curves, direction. Each test walks a list of
 * curves and calls Evaluate at sample points, so no state passes between tests. A failure prints
 * the curve as its number in the Ease enum.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Ease.h"

namespace {
// Kept by hand: a curve that is not listed here is skipped by the end point and jump tests.
constexpr Ease kAllEases[] = {Ease::Linear,   Ease::InQuad,   Ease::OutQuad,    Ease::InOutQuad,
                              Ease::InCubic,  Ease::OutCubic, Ease::InOutCubic, Ease::InOutBounce,
                              Ease::InBounce, Ease::OutBounce};

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOneExactly) {
  for (Ease ease : kAllEases) {
    SCOPED_TRACE(static_cast<int>(ease));
    EXPECT_EQ(Evaluate(ease, 0.0f), 0.0f);
    EXPECT_EQ(Evaluate(ease, 1.0f), 1.0f);
    // Progress outside [0, 1] is clamped, not extrapolated.
    EXPECT_EQ(Evaluate(ease, -0.5f), 0.0f);
    EXPECT_EQ(Evaluate(ease, 1.5f), 1.0f);
  }
}

TEST(Ease, KnownPoints) {
  struct Case {
    Ease ease;
    float t;
    float expected;
  };
  // The in-out values are half-size copies of the other curves. InOutBounce at 0.25 is half of
  // InBounce at 0.5, 0.234375 / 2 = 0.1171875, and InBounce at 0.5 is itself 1 - 0.765625, from
  // OutBounce.
  const Case cases[] = {
      {Ease::Linear, 0.3f, 0.3f},
      {Ease::InQuad, 0.5f, 0.25f},
      {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f},
      {Ease::InOutQuad, 0.5f, 0.5f},
      {Ease::InOutQuad, 0.75f, 0.875f},
      {Ease::InCubic, 0.5f, 0.125f},
      {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::InOutCubic, 0.25f, 0.0625f},
      {Ease::InOutCubic, 0.5f, 0.5f},
      {Ease::InOutCubic, 0.75f, 0.9375f},
      // The first bounce lands at t = 1 / 2.75; the last one ends the curve.
      {Ease::OutBounce, 1.0f / 2.75f, 1.0f},
      {Ease::OutBounce, 0.5f, 0.765625f},
      {Ease::OutBounce, 0.8f, 0.94f},
      {Ease::OutBounce, 0.9f, 0.988125f},
      {Ease::InBounce, 0.5f, 0.234375f},
      {Ease::InOutBounce, 0.25f, 0.1171875f},
      {Ease::InOutBounce, 0.5f, 0.5f},
      {Ease::InOutBounce, 0.75f, 0.8828125f},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5)
        << "ease " << static_cast<int>(c.ease) << " at " << c.t;
  }
}

TEST(Ease, InAndOutMirrorEachOther) {
  struct Pair {
    Ease in;
    Ease out;
  };
  for (const Pair& p : {Pair{Ease::InQuad, Ease::OutQuad}, Pair{Ease::InCubic, Ease::OutCubic},
                        Pair{Ease::InBounce, Ease::OutBounce}}) {
    for (float t = 0.05f; t < 1.0f; t += 0.1f) {
      EXPECT_NEAR(Evaluate(p.in, t), 1.0f - Evaluate(p.out, 1.0f - t), 1e-5)
          << static_cast<int>(p.in) << " at " << t;
    }
  }
  // An in-out curve is its own mirror about its middle: InOutQuad gives 0.125 at 0.25 and 0.875 at
  // 0.75, which add up to 1.
  for (Ease inOut : {Ease::InOutQuad, Ease::InOutCubic, Ease::InOutBounce}) {
    for (float t = 0.05f; t < 1.0f; t += 0.1f) {
      EXPECT_NEAR(Evaluate(inOut, t), 1.0f - Evaluate(inOut, 1.0f - t), 1e-5)
          << static_cast<int>(inOut) << " at " << t;
    }
  }
}

TEST(Ease, CurvesHaveNoJumps) {
  // Bounces land and take off again without a break; a wrong breakpoint shows as a jump.
  for (Ease ease : kAllEases) {
    for (int i = 0; i < 1000; ++i) {
      const float jump = std::fabs(Evaluate(ease, (i + 1) / 1000.0f) - Evaluate(ease, i / 1000.0f));
      // The steepest stretch is the fall to the first bounce, with a slope of 5.5, or 0.0055 per
      // sample, so 0.02 leaves room for steepness but not for a break.
      EXPECT_LT(jump, 0.02f) << static_cast<int>(ease) << " at " << i / 1000.0f;
    }
  }
}

TEST(Ease, PowerCurvesNeverGoBack) {
  // The bounce curves are left out because they do go back: OutBounce is 1 at 1 / 2.75 and
  // 0.765625 at 0.5.
  for (Ease ease : {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::InCubic,
                    Ease::OutCubic, Ease::InOutCubic}) {
    float previous = 0.0f;
    for (int i = 1; i <= 100; ++i) {
      const float value = Evaluate(ease, i / 100.0f);
      EXPECT_GE(value, previous) << static_cast<int>(ease) << " at " << i;
      previous = value;
    }
  }
}
}  // namespace
