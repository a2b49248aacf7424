// Rendered sound: interleaved float samples in [-1, 1] at the game's one sample rate.
#pragma once

#include <cstddef>
#include <vector>

inline constexpr int kSampleRate = 44100;

// One mono note or layer, before it is placed in a mix.
using Sound = std::vector<float>;

struct Audio {
  int channels = 1;
  std::vector<float> samples;

  std::size_t frames() const { return channels > 0 ? samples.size() / channels : 0; }
  double seconds() const { return static_cast<double>(frames()) / kSampleRate; }
};
