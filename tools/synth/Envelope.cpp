#include "tools/synth/Envelope.h"

#include <algorithm>

#include "tools/synth/Audio.h"
#include "tools/synth/Oscillators.h"

namespace {
int Frames(double sec) {
  return sec > 0 ? static_cast<int>(sec * kSampleRate + 0.5) : 0;
}
}  // namespace

Envelope::Envelope(const Adsr& adsr, double holdSec)
    : attackFrames_(Frames(adsr.attack)),
      holdFrames_(Frames(holdSec)),
      releaseFrames_(Frames(adsr.release) > 0 ? Frames(adsr.release) : 1),
      sustain_(adsr.decay > 0 ? adsr.sustain : 1.0),
      fall_(1.0),
      decayMul_(DecayPerSample(adsr.decay)),
      turnCos_(SineCycles(0.5 / releaseFrames_ + 0.25)),
      turnSin_(SineCycles(0.5 / releaseFrames_)) {}

double Envelope::Next() {
  const int n = n_++;
  double level;
  if (n < attackFrames_ || holdFrames_ < attackFrames_) {
    // Let go during the attack, the level stays where it got to.
    level = static_cast<double>(std::min(n, holdFrames_)) / attackFrames_;
  } else {
    level = sustain_ + (1.0 - sustain_) * fall_;
    fall_ *= decayMul_;
  }
  if (n >= holdFrames_) {
    if (n - holdFrames_ >= releaseFrames_) return 0.0;
    // Half a turn of a phasor: cos(pi r) without a sine per sample.
    level *= 0.5 + 0.5 * cos_;
    const double c = cos_ * turnCos_ - sin_ * turnSin_;
    sin_ = cos_ * turnSin_ + sin_ * turnCos_;
    cos_ = c;
  }
  return level;
}
