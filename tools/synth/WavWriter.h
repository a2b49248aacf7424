// 16-bit PCM WAV at 44.1 kHz: the canonical 44-byte header, then the samples little-endian.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "tools/synth/Audio.h"

// Rounded to the nearest step; out-of-range values saturate, NaN is silence.
int16_t ToPcm16(float sample);
std::vector<unsigned char> EncodeWav(const Audio& audio);
// False when the file cannot be written.
bool WriteFileBytes(const std::filesystem::path& file, const std::vector<unsigned char>& bytes);
