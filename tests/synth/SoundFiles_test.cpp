// The clips as built into the build tree, read back the way the game reads them.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tools/synth/Clips.h"
#include "tools/synth/WavWriter.h"

namespace {
// Names each test after its clip; googletest needs these names unique, with letters, digits and
// underscores only.
std::string ParamName(const testing::TestParamInfo<std::string>& p) {
  return p.param;
}

const std::filesystem::path kDir = LI_SOUNDS_DIR;

// A file that can't be opened gives an empty vector, not an error, so callers check the size
// before indexing.
std::vector<unsigned char> ReadBytes(const std::filesystem::path& file) {
  std::ifstream f(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), {}};
}
uint32_t Le32(const std::vector<unsigned char>& b, std::size_t at) {
  // The top byte is cast first: as a promoted int, a value of 128 or more shifted by 24 would not
  // fit.
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}
uint16_t Le16(const std::vector<unsigned char>& b, std::size_t at) {
  return static_cast<uint16_t>(b[at] | b[at + 1] << 8);
}

// The audio device is opened once for the whole suite and shared by its tests.
class SoundFile : public testing::TestWithParam<std::string> {
 protected:
  static void SetUpTestSuite() {
    // Must come before SDL_Init, which picks the driver; the dummy one needs no sound hardware.
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
    // Exactly this format (no changes allowed), so a decoded clip is 4 bytes a frame.
    ASSERT_EQ(Mix_OpenAudioDevice(44100, AUDIO_S16SYS, 2, 1024, nullptr, 0), 0) << Mix_GetError();
  }
  static void TearDownTestSuite() {
    Mix_CloseAudio();
    SDL_Quit();
  }
  std::filesystem::path file() const { return kDir / (GetParam() + ".wav"); }
};

TEST_P(SoundFile, HasAValidHeader) {
  ASSERT_TRUE(std::filesystem::exists(file())) << file();
  const auto b = ReadBytes(file());
  ASSERT_GE(b.size(), 44u);
  EXPECT_EQ(std::string(b.begin(), b.begin() + 4), "RIFF");
  // The RIFF size leaves out the tag and the size field itself, 8 bytes.
  EXPECT_EQ(Le32(b, 4), b.size() - 8);
  EXPECT_EQ(std::string(b.begin() + 8, b.begin() + 16), "WAVEfmt ");
  EXPECT_EQ(Le32(b, 16), 16u);
  EXPECT_EQ(Le16(b, 20), 1);
  const uint16_t channels = Le16(b, 22);
  EXPECT_TRUE(channels == 1 || channels == 2) << channels;
  EXPECT_EQ(Le32(b, 24), 44100u);
  EXPECT_EQ(Le32(b, 28), 44100u * 2 * channels);
  EXPECT_EQ(Le16(b, 32), 2 * channels);
  EXPECT_EQ(Le16(b, 34), 16);
  EXPECT_EQ(std::string(b.begin() + 36, b.begin() + 40), "data");
  EXPECT_EQ(Le32(b, 40), b.size() - 44);
  // The data must end on a whole frame: 2 bytes a frame in mono, 4 in stereo.
  EXPECT_EQ((b.size() - 44) % (2 * channels), 0u);
}

TEST_P(SoundFile, DecodesWithSdlMixer) {
  const auto b = ReadBytes(file());
  ASSERT_GE(b.size(), 44u);
  // Data bytes over bytes per frame over the rate: 176400 bytes of stereo are 44100 frames, 1 s.
  const double seconds = static_cast<double>(Le32(b, 40)) / (2 * Le16(b, 22)) / 44100.0;
  Mix_Chunk* chunk = Mix_LoadWAV(file().string().c_str());
  ASSERT_NE(chunk, nullptr) << Mix_GetError();
  // The divisor is 4 even for a mono clip, because the mixer converts it to the stereo device
  // format on loading.
  EXPECT_NEAR(chunk->alen / 4.0 / 44100.0, seconds, 1e-3);
  Mix_FreeChunk(chunk);

  // The lookup result is used unchecked: the parameters come from AllClips, so a name has to be
  // findable there.
  if (FindClip(GetParam())->music) {
    Mix_Music* music = Mix_LoadMUS(file().string().c_str());
    ASSERT_NE(music, nullptr) << Mix_GetError();
    EXPECT_EQ(Mix_GetMusicType(music), MUS_WAV);
#if SDL_MIXER_VERSION_ATLEAST(2, 6, 0)
    EXPECT_GE(Mix_MusicDuration(music), 30.0);
#endif
    Mix_FreeMusic(music);
  }
}

TEST_P(SoundFile, IsWhatTheSynthRendersNow) {
  // Another process rendered the file: the bytes match only if the synthesis is deterministic
  // and the build is up to date.
  EXPECT_TRUE(ReadBytes(file()) == EncodeWav(FindClip(GetParam())->render()));
}

std::vector<std::string> AllNames() {
  std::vector<std::string> out;
  for (const ClipInfo& c : AllClips()) out.emplace_back(c.name);
  return out;
}
// The list is taken from the clip table, so a clip added there gets every test above without a
// change here.
INSTANTIATE_TEST_SUITE_P(Built, SoundFile, testing::ValuesIn(AllNames()), ParamName);
}  // namespace
