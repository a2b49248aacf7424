/*
 * Computes filter coefficients and runs one sample per call; the setters leave the running state
 * alone, so a cutoff can move in mid-note.
 */
#include "tools/synth/Filters.h"

#include "tools/synth/Audio.h"
#include "tools/synth/Oscillators.h"

void OnePole::SetCutoff(double hz) {
  const double limited = hz < 1.0 ? 1.0 : hz;
  a_ = 1.0 - Exp2(-2.0 * kPi * limited / kSampleRate / 0.69314718055994530942);
}

void Svf::Set(double hz, double q) {
  double f = hz / kSampleRate;
  // tan(pi f) grows without bound toward half the sample rate, so f stops just short of it.
  if (f > 0.49) f = 0.49;
  if (f < 1e-5) f = 1e-5;
  // tan(pi f) from the one sine.
  g_ = SineCycles(0.5 * f) / SineCycles(0.5 * f + 0.25);
  k_ = 1.0 / (q > 0.05 ? q : 0.05);
  a1_ = 1.0 / (1.0 + g_ * (g_ + k_));
  a2_ = g_ * a1_;
  a3_ = g_ * a2_;
}

Svf::Out Svf::Process(double x) {
  const double v3 = x - ic2_;
  const double v1 = a1_ * ic1_ + a2_ * v3;
  const double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
  ic1_ = 2.0 * v1 - ic1_;
  ic2_ = 2.0 * v2 - ic2_;
  return {v2, v1, x - k_ * v1 - v2};
}
