/*
 * Compares the synthesiser's own sine, power and logarithm with the standard library's, then
 * checks tuning and the two oscillators built for notes. Pitch is measured by counting zero
 * crossings over one second of output, which needs no spectrum.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "tools/synth/Audio.h"
#include "tools/synth/Oscillators.h"

namespace {
TEST(Oscillators, OwnMathsMatchesTheLibrary) {
  // Sine and logarithm errors are absolute. The power's error is relative, because its values run
  // from 2^-40 to 2^40 and one absolute limit could not suit both ends.
  double sineErr = 0, expErr = 0, logErr = 0;
  for (double x = -3.0; x <= 3.0; x += 0.000937) {
    sineErr = std::fmax(sineErr, std::fabs(SineCycles(x) - std::sin(2.0 * kPi * x)));
  }
  for (double x = -40.0; x <= 40.0; x += 0.0173)
    expErr = std::fmax(expErr, std::fabs(Exp2(x) / std::exp2(x) - 1.0));
  for (double x = 1e-7; x < 1e7; x *= 1.0173)
    logErr = std::fmax(logErr, std::fabs(Log2(x) - std::log2(x)));
  EXPECT_LT(sineErr, 1e-9);
  EXPECT_LT(expErr, 1e-12);
  EXPECT_LT(logErr, 1e-12);
  // 2^-2000 is far below the smallest double, so the result must be exactly zero.
  EXPECT_EQ(Exp2(-2000.0), 0.0);
  // A time constant of zero means instant silence, not a division by zero.
  EXPECT_EQ(DecayPerSample(0.0), 0.0);
}

TEST(Oscillators, EqualTemperamentFromA440) {
  const struct {
    // Each semitone multiplies by 2^(1/12), and fractions of one are allowed: 69.5 gives 440 *
    // 2^(0.5/12), about 452.89 Hz.
    double midi, hz;
  } cases[] = {{69, 440.0}, {81, 880.0}, {57, 220.0}, {60, 261.6255653}, {69.5, 452.8929841}};
  for (const auto& c : cases) EXPECT_NEAR(MidiToHz(c.midi), c.hz, 1e-6) << c.midi;
}

// Upward zero crossings per second of the signal.
double CrossingsPerSecond(const std::vector<double>& x) {
  int up = 0;
  // Strict on one side only, so a sample of exactly zero on the way up counts once, not twice.
  for (std::size_t i = 1; i < x.size(); ++i) up += x[i - 1] < 0 && x[i] >= 0;
  return up * static_cast<double>(kSampleRate) / x.size();
}

TEST(Oscillators, DampedSineHasItsPitchAndFallsByETimesPerTau) {
  const struct { double hz, tau; } cases[] = {{110.0, 2.0}, {440.0, 0.5}, {3000.0, 0.25}};
  for (const auto& c : cases) {
    DampedSine osc(c.hz, c.tau, 1.0);
    std::vector<double> x(kSampleRate);
    for (double& v : x) v = osc.Next();
    EXPECT_NEAR(CrossingsPerSecond(x), c.hz, 1.5) << c.hz;
    // The peak over the cycle around t = tau sits at 1/e.
    const std::size_t at = static_cast<std::size_t>(c.tau * kSampleRate);
    // Looks at the peak only if a whole cycle after tau fits into the one second rendered. With
    // tau at 2.0 the first case is checked for pitch alone.
    if (at + kSampleRate / c.hz < x.size()) {
      double peak = 0;
      for (std::size_t i = at; i < at + kSampleRate / c.hz; ++i)
        peak = std::fmax(peak, std::fabs(x[i]));
      EXPECT_NEAR(peak, std::exp(-1.0), 0.01) << c.hz;
    }
  }
}

TEST(Oscillators, SawIsBoundedCentredAndInTune) {
  for (double hz : {55.0, 440.0, 2500.0}) {
    Saw saw(hz, 0.3);
    std::vector<double> x(kSampleRate);
    double mean = 0, peak = 0;
    for (double& v : x) {
      v = saw.Next();
      mean += v;
      peak = std::fmax(peak, std::fabs(v));
    }
    // Over a whole second the rising and falling parts must cancel, so the wave carries no offset.
    EXPECT_LT(std::fabs(mean / x.size()), 0.01) << hz;
    EXPECT_LT(peak, 1.1) << hz;
    EXPECT_NEAR(CrossingsPerSecond(x), hz, 1.5) << hz;
  }
}
}  // namespace
