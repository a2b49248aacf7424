/*
 * Measures filter gain by sending a one-second sine through one filter output and comparing peaks.
 * A table then bounds that gain well inside the pass band, at the cutoff and well outside it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "tools/synth/Audio.h"
#include "tools/synth/Filters.h"
#include "tools/synth/Oscillators.h"

namespace {
enum class Tap { kOnePole, kLow, kBand, kHigh };

// Output over input amplitude for a steady sine, after the filter has settled.
double Gain(Tap tap, double cutoff, double hz) {
  // Both filters are built on each call, but only the one chosen by tap receives the signal.
  OnePole one(cutoff);
  Svf svf(cutoff, 0.707);
  double peakIn = 0, peakOut = 0;
  for (int n = 0; n < kSampleRate; ++n) {
    const double x = SineCycles(hz * n / kSampleRate);
    double y = 0;
    if (tap == Tap::kOnePole) {
      y = one.Process(x);
    } else {
      const Svf::Out o = svf.Process(x);
      y = tap == Tap::kLow ? o.low : tap == Tap::kBand ? o.band : o.high;
    }
    // The first half second is left out of both peaks, because a filter starting from rest adds a
    // transient that would distort the ratio.
    if (n > kSampleRate / 2) {
      peakIn = std::fmax(peakIn, std::fabs(x));
      peakOut = std::fmax(peakOut, std::fabs(y));
    }
  }
  return peakOut / peakIn;
}

TEST(Filters, PassAndStopWhereTheyShould) {
  // Each row accepts a gain from low to high. A low tap at 1000 Hz, for instance, must pass 0.68
  // to 0.73 of a 1000 Hz sine and at most 0.02 of an 8000 Hz one.
  const struct {
    Tap tap;
    double cutoff, hz, low, high;
  } cases[] = {
      {Tap::kOnePole, 1000, 50, 0.98, 1.01}, {Tap::kOnePole, 1000, 1000, 0.65, 0.75},
      {Tap::kOnePole, 500, 8000, 0.0, 0.08}, {Tap::kLow, 1000, 100, 0.98, 1.02},
      {Tap::kLow, 1000, 1000, 0.68, 0.73},   {Tap::kLow, 1000, 8000, 0.0, 0.02},
      {Tap::kHigh, 1000, 100, 0.0, 0.02},    {Tap::kHigh, 1000, 10000, 0.97, 1.02},
      {Tap::kBand, 2000, 2000, 0.65, 0.75},  {Tap::kBand, 2000, 200, 0.0, 0.11},
      {Tap::kBand, 2000, 18000, 0.0, 0.12},
  };
  for (const auto& c : cases) {
    const double g = Gain(c.tap, c.cutoff, c.hz);
    EXPECT_GE(g, c.low) << static_cast<int>(c.tap) << " " << c.cutoff << " " << c.hz;
    EXPECT_LE(g, c.high) << static_cast<int>(c.tap) << " " << c.cutoff << " " << c.hz;
  }
}
}  // namespace
