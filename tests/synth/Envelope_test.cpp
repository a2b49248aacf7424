/*
 * Runs envelopes frame by frame and checks the curve they draw: its length, its range, its largest
 * step and where its decay settles. Levels collects the whole curve, and the tests then compare it
 * with frame counts and exponentials worked out from the same settings.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tools/synth/Audio.h"
#include "tools/synth/Envelope.h"

namespace {
// Asks for exactly frames() values, so the size of the result is itself the envelope's stated
// length.
std::vector<double> Levels(const Adsr& adsr, double hold) {
  Envelope env(adsr, hold);
  std::vector<double> out(env.frames());
  for (double& v : out) v = env.Next();
  return out;
}

TEST(Envelope, RisesFallsAndReleasesToZeroWithoutSteps) {
  const struct {
    const char* name;
    Adsr adsr;
    double hold;
  } cases[] = {
      {"held", {.attack = 0.01, .release = 0.1}, 0.5},
      {"pluck", {.attack = 0.002, .decay = 0.05, .sustain = 0.0, .release = 0.02}, 0.3},
      {"pad", {.attack = 0.9, .decay = 2.5, .sustain = 0.75, .release = 1.4}, 2.0},
      {"let go in the attack", {.attack = 0.2, .release = 0.05}, 0.05},
      {"no hold", {.attack = 0.01, .release = 0.03}, 0.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<double> v = Levels(c.adsr, c.hold);
    // Adding 0.5 before the cast rounds to the nearest frame; the envelope must round the same way
    // for the lengths to agree.
    const int hold = static_cast<int>(c.hold * kSampleRate + 0.5);
    const int release = static_cast<int>(c.adsr.release * kSampleRate + 0.5);
    ASSERT_EQ(static_cast<int>(v.size()), hold + release);
    EXPECT_EQ(v.front(), 0.0);
    EXPECT_LT(v.back(), 1e-3);
    double peak = 0, low = 1, step = 0;
    int risesInRelease = 0;
    for (std::size_t i = 0; i < v.size(); ++i) {
      peak = std::fmax(peak, v[i]);
      low = std::fmin(low, v[i]);
      if (i) step = std::fmax(step, std::fabs(v[i] - v[i - 1]));
      // Starts one frame after the hold ends, so both compared values belong to the release.
      if (static_cast<int>(i) > hold) risesInRelease += v[i] > v[i - 1];
    }
    EXPECT_LE(peak, 1.0);
    EXPECT_GE(low, 0.0);
    // The steepest edge is the attack ramp (or a short release), never a jump.
    const double attackFrames = std::fmax(1.0, std::round(c.adsr.attack * kSampleRate));
    // For "held" the attack sets the limit, 100 / kSampleRate against 32 / kSampleRate. For "let
    // go in the attack" the release does, 64 / kSampleRate against 5 / kSampleRate.
    EXPECT_LE(step, std::fmax(1.0 / attackFrames, 3.2 / release) + 1e-9);
    EXPECT_EQ(risesInRelease, 0);
    // A note released before its attack is over does not get to the top, so the last two cases
    // skip this.
    if (c.hold >= c.adsr.attack) {
      EXPECT_GT(peak, 0.99);
    }
  }
}

TEST(Envelope, DecaySettlesAtTheSustainLevel) {
  const std::vector<double> v =
      Levels({.attack = 0.01, .decay = 0.1, .sustain = 0.4, .release = 0.1}, 1.5);
  // By 1.4 s nearly 14 time constants have passed since the attack, leaving less than a millionth
  // of the way to go.
  EXPECT_NEAR(v[static_cast<int>(1.4 * kSampleRate)], 0.4, 1e-3);
  // One time constant after the attack, (1 - s) / e of the way remains.
  EXPECT_NEAR(v[static_cast<int>(0.11 * kSampleRate)], 0.4 + 0.6 * std::exp(-1.0), 0.01);
}
}  // namespace
