/*
 * Reduces each argument to a short range and sums a fixed-length series there, with only floor,
 * frexp and ldexp taken from the library. The decay and pitch helpers rest on the power of two,
 * and the damped sine gets its rotation from the sine and its fade from the decay. Both
 * oscillators carry their state from sample to sample, so they must be stepped once per sample, in
 * order.
 */
#include "tools/synth/Oscillators.h"

#include <cmath>

#include "tools/synth/Audio.h"

double SineCycles(double x) {
  double p = x - std::floor(x);
  // Fold into [-0.25, 0.25] where the odd series converges quickly.
  if (p > 0.75)
    p -= 1.0;
  else if (p > 0.25)
    p = 0.5 - p;
  // The fold leaves the sine unchanged: x = 0.4 becomes 0.1, since sin(pi - a) = sin(a).
  const double t = 2.0 * kPi * p;
  const double t2 = t * t;
  double r = -1.0 / 1307674368000.0;  // -1/15!
  r = r * t2 + 1.0 / 6227020800.0;
  r = r * t2 - 1.0 / 39916800.0;
  r = r * t2 + 1.0 / 362880.0;
  r = r * t2 - 1.0 / 5040.0;
  r = r * t2 + 1.0 / 120.0;
  r = r * t2 - 1.0 / 6.0;
  r = r * t2 + 1.0;
  return r * t;
}

double Exp2(double x) {
  if (x < -1000.0) return 0.0;
  if (x > 1000.0) x = 1000.0;
  // For x = -1.5 the floor is -2 and the rest 0.5, so the series gives 1.41421 and ldexp scales it
  // to 0.35355.
  const double whole = std::floor(x);
  const double y = (x - whole) * 0.69314718055994530942;
  // e^y for y in [0, ln 2) by its series.
  double r = 1.0;
  double term = 1.0;
  for (int k = 1; k <= 13; ++k) {
    term *= y / k;
    r += term;
  }
  return std::ldexp(r, static_cast<int>(whole));
}

double Log2(double x) {
  int e = 0;
  double m = std::frexp(x, &e);  // x = m 2^e, m in [0.5, 1)
  // Centring m around 1 keeps z within about 0.172 of zero. For x = 8, frexp gives 0.5 and e = 4,
  // which become 1 and 3, so the result is exactly 3.
  if (m < 0.70710678118654752) {
    m *= 2.0;
    --e;
  }
  // ln m = 2 atanh(z) with z small.
  const double z = (m - 1.0) / (m + 1.0);
  const double z2 = z * z;
  double r = 1.0 / 17.0;
  for (int k = 15; k >= 1; k -= 2) r = r * z2 + 1.0 / k;
  return e + 2.0 * z * r * 1.44269504088896340736;
}

double DecayPerSample(double tauSec) {
  if (tauSec <= 0) return 0.0;
  // Dividing by ln 2 turns the power of two into a power of e.
  return Exp2(-1.0 / (tauSec * kSampleRate * 0.69314718055994530942));
}

double MidiToHz(double midi) {
  return 440.0 * Exp2((midi - 69.0) / 12.0);
}

DampedSine::DampedSine(double hz, double tauSec, double amplitude) : re_(amplitude), im_(0.0) {
  const double r = DecayPerSample(tauSec);
  const double step = hz / kSampleRate;
  c_ = r * SineCycles(step + 0.25);
  s_ = r * SineCycles(step);
}

void Saw::SetHz(double hz) {
  step_ = hz / kSampleRate;
}

namespace {
// Smooths the jump where the phase wraps: it tends to 1 just before the wrap and is -1 at t = 0,
// so the saw passes through 0 on both sides instead of leaping from 1 to -1.
double PolyBlep(double t, double dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}
}  // namespace

double Saw::Next() {
  const double out = 2.0 * phase_ - 1.0 - PolyBlep(phase_, step_);
  phase_ += step_;
  // One subtraction is enough only while step_ stays below 1, that is, hz below the sample rate.
  if (phase_ >= 1.0) phase_ -= 1.0;
  return out;
}
