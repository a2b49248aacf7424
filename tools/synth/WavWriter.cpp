/*
 * Builds a whole WAV image in memory and writes byte vectors to disk. The small helpers append to
 * one vector, so the order of the calls is the layout of the file. Values are split by shifts,
 * which gives little-endian bytes whatever the host's own order.
 */
#include "tools/synth/WavWriter.h"

#include <cmath>
#include <fstream>

namespace {
void Put32(std::vector<unsigned char>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<unsigned char>(v >> (8 * i)));
}
void Put16(std::vector<unsigned char>& out, uint16_t v) {
  out.push_back(static_cast<unsigned char>(v));
  out.push_back(static_cast<unsigned char>(v >> 8));
}
void PutTag(std::vector<unsigned char>& out, const char* tag) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<unsigned char>(tag[i]));
}
}  // namespace

int16_t ToPcm16(float sample) {
  // NaN fails both range checks below and would reach the integer cast, where the result is
  // undefined.
  if (std::isnan(sample)) return 0;
  // Adding 0.5 before the floor sends halves upwards: 0.5 scales to 16383.5 and becomes 16384.
  const double v = std::floor(static_cast<double>(sample) * 32767.0 + 0.5);
  if (v < -32768.0) return -32768;
  if (v > 32767.0) return 32767;
  return static_cast<int16_t>(v);
}

std::vector<unsigned char> EncodeWav(const Audio& audio) {
  const uint32_t dataBytes = static_cast<uint32_t>(audio.samples.size() * 2);
  const uint16_t channels = static_cast<uint16_t>(audio.channels);
  std::vector<unsigned char> out;
  out.reserve(44 + dataBytes);
  PutTag(out, "RIFF");
  // The RIFF size leaves out its own tag and size field: 44 - 8 = 36, plus the data.
  Put32(out, 36 + dataBytes);
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  Put32(out, 16);
  Put16(out, 1);  // PCM
  Put16(out, channels);
  Put32(out, kSampleRate);
  // Bytes per second, then bytes per frame: stereo gives 176400 and 4.
  Put32(out, kSampleRate * 2u * channels);
  Put16(out, static_cast<uint16_t>(2 * channels));
  Put16(out, 16);
  PutTag(out, "data");
  Put32(out, dataBytes);
  for (float s : audio.samples) Put16(out, static_cast<uint16_t>(ToPcm16(s)));
  return out;
}

bool WriteFileBytes(const std::filesystem::path& file, const std::vector<unsigned char>& bytes) {
  std::ofstream f(file, std::ios::binary | std::ios::trunc);
  f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Flushing first lets a failed disk write show in the result; a file that did not open fails
  // here too.
  return static_cast<bool>(f.flush());
}
