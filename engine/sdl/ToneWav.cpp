/*
 * Builds a whole WAV in memory: a 44-byte header, then one enveloped sine per note as
 * little-endian 16-bit samples. The sample count is worked out first, because the header states
 * the data size before any data is written.
 */
#include "engine/sdl/ToneWav.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {
void Put32(std::vector<unsigned char>& b, uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<unsigned char>(v >> (8 * i)));
}
void Put16(std::vector<unsigned char>& b, uint16_t v) {
  b.push_back(static_cast<unsigned char>(v));
  b.push_back(static_cast<unsigned char>(v >> 8));
}
}  // namespace

std::vector<unsigned char> ToneWav(const std::vector<float>& notesHz, float noteSec, float volume) {
  constexpr int kRate = 44100;
  const int perNote = static_cast<int>(noteSec * kRate);
  const uint32_t samples = static_cast<uint32_t>(perNote * static_cast<int>(notesHz.size()));
  std::vector<unsigned char> b;
  b.reserve(44 + samples * 2);
  b.insert(b.end(), {'R', 'I', 'F', 'F'});
  // Counts what follows this field: the 44-byte header less its first 8 bytes, plus 2 bytes a
  // sample.
  Put32(b, 36 + samples * 2);
  b.insert(b.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  Put32(b, 16);
  Put16(b, 1);  // PCM
  Put16(b, 1);  // mono
  Put32(b, kRate);
  Put32(b, kRate * 2);
  Put16(b, 2);
  Put16(b, 16);
  b.insert(b.end(), {'d', 'a', 't', 'a'});
  Put32(b, samples * 2);
  const int ramp = kRate / 200;  // 5 ms
  for (float hz : notesHz) {
    for (int i = 0; i < perNote; ++i) {
      // Rises from 0 over 220 samples (110 gives 0.5) and falls likewise at the end; a note under
      // 440 samples never reaches full volume.
      const float envelope =
          std::min({1.0f, static_cast<float>(i) / ramp, static_cast<float>(perNote - i) / ramp});
      const float t = static_cast<float>(i) / kRate;
      const float v = hz > 0 ? std::sin(2 * 3.14159265f * hz * t) * volume * envelope : 0;
      Put16(b, static_cast<uint16_t>(static_cast<int16_t>(v * 32767)));
    }
  }
  return b;
}
