/*
 * Checks the conversion of float samples to 16 bits, the 44-byte header in front of them and the
 * writing of bytes to disk. The header is read back field by field with small little-endian
 * helpers, independent of the encoder. File writing is tried with plain bytes, so a failure there
 * does not involve the encoding.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "tools/synth/WavWriter.h"

namespace {
uint32_t Le32(const std::vector<unsigned char>& b, std::size_t at) {
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}
uint16_t Le16(const std::vector<unsigned char>& b, std::size_t at) {
  return static_cast<uint16_t>(b[at] | b[at + 1] << 8);
}
std::string Tag(const std::vector<unsigned char>& b, std::size_t at) {
  return std::string(b.begin() + at, b.begin() + at + 4);
}

// Full scale is 32767 both ways, so -1 gives -32767 and only louder input reaches -32768. Halves
// round upwards: 0.5 is 16383.5 and becomes 16384, while -16383.5 becomes -16383. NaN turns into
// silence.
TEST(WavWriter, SamplesRoundAndSaturate) {
  const struct {
    float in;
    int16_t out;
  } cases[] = {{0.0f, 0},         {1.0f, 32767}, {-1.0f, -32767},   {0.5f, 16384},
               {-0.5f, -16383},   {1.5f, 32767}, {-1.5f, -32768},   {1e-6f, 0},
               {1.0f / 32767, 1}, {NAN, 0},      {INFINITY, 32767}, {-INFINITY, -32768}};
  for (const auto& c : cases) EXPECT_EQ(ToPcm16(c.in), c.out) << c.in;
}

TEST(WavWriter, HeaderDescribesTheData) {
  for (int channels : {1, 2}) {
    // Zero frames must still give a complete header, 44 bytes with a data size of 0.
    for (std::size_t frames : {0u, 1u, 4410u}) {
      Audio a;
      a.channels = channels;
      a.samples.assign(frames * channels, 0.25f);
      if (frames) a.samples.back() = -1.0f;
      const auto b = EncodeWav(a);
      SCOPED_TRACE(std::to_string(channels) + " x " + std::to_string(frames));
      ASSERT_EQ(b.size(), 44 + 2 * frames * channels);
      EXPECT_EQ(Tag(b, 0), "RIFF");
      EXPECT_EQ(Le32(b, 4), b.size() - 8);
      EXPECT_EQ(Tag(b, 8), "WAVE");
      EXPECT_EQ(Tag(b, 12), "fmt ");
      EXPECT_EQ(Le32(b, 16), 16u);
      EXPECT_EQ(Le16(b, 20), 1);  // PCM
      EXPECT_EQ(Le16(b, 22), channels);
      EXPECT_EQ(Le32(b, 24), 44100u);
      EXPECT_EQ(Le32(b, 28), 44100u * 2 * channels);
      EXPECT_EQ(Le16(b, 32), 2 * channels);
      EXPECT_EQ(Le16(b, 34), 16);
      EXPECT_EQ(Tag(b, 36), "data");
      EXPECT_EQ(Le32(b, 40), b.size() - 44);
      // With a single sample, the -1 has replaced the 0.25.
      if (a.samples.size() > 1) {
        // 0.25 * 32767 = 8191.75, rounded to 8192.
        EXPECT_EQ(Le16(b, 44), 8192);  // 0.25, little-endian
      }
      if (frames) {
        // The bits of -32767 read as unsigned are 65536 - 32767 = 32769.
        EXPECT_EQ(Le16(b, b.size() - 2), 0x10000 - 32767);  // -1
      }
    }
  }
}

TEST(WavWriter, WritesFilesAndReportsFailure) {
  // The process id keeps test runs at the same time out of each other's directory.
  const auto dir =
      std::filesystem::temp_directory_path() / ("li_synth_wav_test_" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  const std::vector<unsigned char> bytes = {1, 2, 3, 255};
  ASSERT_TRUE(WriteFileBytes(dir / "a.wav", bytes));
  std::ifstream f(dir / "a.wav", std::ios::binary);
  const std::vector<unsigned char> back((std::istreambuf_iterator<char>(f)), {});
  EXPECT_EQ(back, bytes);
  // The parent directory does not exist, and the writer must report that rather than create it.
  EXPECT_FALSE(WriteFileBytes(dir / "missing" / "a.wav", bytes));
  std::filesystem::remove_all(dir);
}
}  // namespace
