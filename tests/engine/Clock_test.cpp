/*
 * Checks that a clock keeps two totals from the same steps, one in real time and one multiplied by
 * the time scale, and that negative input runs neither of them backwards.
 */
#include <gtest/gtest.h>

#include "engine/core/Clock.h"

namespace {
TEST(Clock, GameTimeFollowsTheScaleRealTimeDoesNot) {
  Clock clock;
  clock.Advance(0.5f);
  clock.SetTimeScale(0.5f);
  // A new scale affects later steps only: game time is 0.5 + 0.5 * 0.5 = 0.75 s, real time 1.0 s.
  clock.Advance(0.5f);
  EXPECT_DOUBLE_EQ(clock.realTimeSec(), 1.0);
  EXPECT_DOUBLE_EQ(clock.gameTimeSec(), 0.75);
  EXPECT_FLOAT_EQ(clock.realDt(), 0.5f);
  EXPECT_FLOAT_EQ(clock.gameDt(), 0.25f);

  clock.SetTimeScale(0.0f);
  clock.Advance(0.5f);
  EXPECT_DOUBLE_EQ(clock.gameTimeSec(), 0.75);
  EXPECT_EQ(clock.gameDt(), 0.0f);
  EXPECT_DOUBLE_EQ(clock.realTimeSec(), 1.5);
}

TEST(Clock, NegativeScaleAndStepCountAsZero) {
  Clock clock;
  clock.SetTimeScale(-2.0f);
  EXPECT_EQ(clock.timeScale(), 0.0f);
  clock.SetTimeScale(1.0f);
  clock.Advance(-1.0f);
  EXPECT_EQ(clock.realTimeSec(), 0.0);
  EXPECT_EQ(clock.gameTimeSec(), 0.0);
  EXPECT_EQ(clock.realDt(), 0.0f);
}

TEST(Clock, SixtyStepsMakeOneSecond) {
  Clock clock;
  for (int i = 0; i < 60; ++i) clock.Advance(kFixedStepSec);
  EXPECT_NEAR(clock.gameTimeSec(), 1.0, kTimeEpsilonSec);
  EXPECT_NEAR(clock.realTimeSec(), 1.0, kTimeEpsilonSec);
}
}  // namespace
