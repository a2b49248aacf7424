/*
 * Sums sounds into a dry stereo buffer and a mono reverb send; Finish then masters a copy, so it
 * can be called again after more sounds are added. Its order matters: the reverb runs before the
 * fold so its ringing wraps too, the offset goes before the peak is measured, and the edge fades
 * come last so nothing lifts the ends off zero.
 */
#include "tools/synth/Mixer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "tools/synth/Oscillators.h"
#include "tools/synth/Reverb.h"

namespace {
constexpr double kLoopTailSec = 12.0;
constexpr double kKnee = 0.75;
constexpr double kCeiling = 0.98;
}  // namespace

double SoftLimit(double x) {
  const double a = std::fabs(x);
  if (a <= kKnee) return x;
  // The bend leaves the straight part with slope 1, so there is no corner at the knee; an input of
  // 0.98 comes out as 0.865.
  const double u = (a - kKnee) / (kCeiling - kKnee);
  const double y = kKnee + (kCeiling - kKnee) * u / (1.0 + u);
  return x < 0 ? -y : y;
}

Mixer::Mixer(double seconds, bool loop)
    : length_(static_cast<int>(seconds * kSampleRate + 0.5)), loop_(loop) {
  if (length_ <= 0) throw std::invalid_argument("a mix needs a length");
  const int total = length_ + (loop ? static_cast<int>(kLoopTailSec * kSampleRate) : 0);
  dry_.assign(2 * static_cast<std::size_t>(total), 0.0f);
  send_.assign(total, 0.0f);
}

void Mixer::Add(const Sound& sound, double atSec, double gain, double pan, double send) {
  long start = std::lround(atSec * kSampleRate);
  const long total = static_cast<long>(send_.size());
  if (loop_) {
    // % keeps the sign, so a pickup before 0 needs length_ added to land near the end.
    start %= length_;
    if (start < 0) start += length_;
    if (start + static_cast<long>(sound.size()) > total)
      throw std::length_error("a sound rings past the loop's tail");
  }
  // Equal power: the centre is 3 dB down on each side.
  const double angle = 0.125 * (std::fmin(1.0, std::fmax(-1.0, pan)) + 1.0);
  // A quarter cycle more turns the sine into a cosine: pan -1 gives angle 0, all left, and pan 1
  // gives 0.25, all right.
  const double left = gain * SineCycles(angle + 0.25);
  const double right = gain * SineCycles(angle);
  for (std::size_t i = 0; i < sound.size(); ++i) {
    const long n = start + static_cast<long>(i);
    if (n < 0) continue;
    if (n >= total) break;
    const double s = sound[i];
    dry_[2 * n] += static_cast<float>(left * s);
    dry_[2 * n + 1] += static_cast<float>(right * s);
    send_[n] += static_cast<float>(gain * send * s);
  }
}

Audio Mixer::Finish(const MixSettings& settings) const {
  std::vector<float> mix = dry_;
  Reverb(settings.room, settings.damping).Process(send_, mix, settings.wet);

  const std::size_t frames = length_;
  if (loop_) {
    // The modulo wraps a tail longer than the loop as often as needed, and the even length keeps
    // left on left.
    for (std::size_t i = 2 * frames; i < mix.size(); ++i) mix[i % (2 * frames)] += mix[i];
    mix.resize(2 * frames);
  }

  Audio out;
  out.channels = settings.stereo ? 2 : 1;
  if (settings.stereo) {
    out.samples = std::move(mix);
  } else {
    out.samples.resize(frames);
    for (std::size_t i = 0; i < frames; ++i) out.samples[i] = 0.5f * (mix[2 * i] + mix[2 * i + 1]);
  }
  const int ch = out.channels;

  if (loop_) {
    // Around a loop the mean is the DC.
    for (int c = 0; c < ch; ++c) {
      double sum = 0;
      for (std::size_t i = c; i < out.samples.size(); i += ch) sum += out.samples[i];
      const float mean = static_cast<float>(sum / frames);
      for (std::size_t i = c; i < out.samples.size(); i += ch) out.samples[i] -= mean;
    }
  } else {
    // A one-shot starts from silence, so a gentle highpass takes the DC without a step.
    const double r = 1.0 - 2.0 * kPi * 8.0 / kSampleRate;
    for (int c = 0; c < ch; ++c) {
      double x1 = 0, y1 = 0;
      for (std::size_t i = c; i < out.samples.size(); i += ch) {
        const double y = out.samples[i] - x1 + r * y1;
        x1 = out.samples[i];
        y1 = y;
        out.samples[i] = static_cast<float>(y);
      }
    }
  }

  double peak = 0;
  for (float s : out.samples) peak = std::fmax(peak, std::fabs(s));
  // One gain for both channels keeps their balance, and silence gets 0 instead of a division by
  // zero. With level 0.8 the peak leaves the limiter near 0.791.
  const double gain = peak > 0 ? settings.level / peak : 0.0;
  for (float& s : out.samples) s = static_cast<float>(SoftLimit(s * gain));

  if (!loop_) {
    // Edges at exactly zero: 1 ms in, a cosine out.
    const std::size_t in = kSampleRate / 1000;
    // At least one frame, so the division below is defined, and at most the whole mix. The last
    // frame gets weight 0.
    const std::size_t fade = std::max<std::size_t>(
        1, std::min<std::size_t>(frames, std::lround(settings.fadeOut * kSampleRate)));
    for (std::size_t i = 0; i < frames; ++i) {
      double w = 1.0;
      if (i < in) w = static_cast<double>(i) / in;
      if (i + fade >= frames)
        w *= 0.5 - 0.5 * SineCycles(0.5 * static_cast<double>(frames - 1 - i) / fade + 0.25);
      for (int c = 0; c < ch; ++c) out.samples[i * ch + c] *= static_cast<float>(w);
    }
  }
  return out;
}
