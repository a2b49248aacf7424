/*
 * Judges the finished clips as signals: the catalogue's names and order, then each clip's length,
 * peak, offset and repeatability. The catalogue's music flag splits the clips in two: music must
 * loop without a seam or a silent second, effects must begin and end in silence. Each
 * parameterised case gets a clip name and reads its audio through one cache per process, so
 * several cases on a clip share a render. The repeatability case renders once more and compares
 * that with the cached copy.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "tools/synth/Clips.h"
#include "tools/synth/WavWriter.h"

namespace {
// GoogleTest puts this string into the case's name, so a clip name may hold only letters, digits
// and underscores and must not repeat within a suite.
std::string ParamName(const testing::TestParamInfo<std::string>& p) {
  return p.param;
}

// Each case renders only the clip it looks at (CTest runs every case on its own).
const Audio& Rendered(const std::string& name) {
  // Inserting into a std::map does not move its other elements, so references handed out earlier
  // stay valid for the rest of the process.
  static std::map<std::string, Audio> cache;
  auto it = cache.find(name);
  // The result of FindClip is dereferenced unchecked: the name has to come from the catalogue.
  if (it == cache.end()) it = cache.emplace(name, FindClip(name)->render()).first;
  return it->second;
}

// Level of one channel over frames fromFrame up to but not including toFrame. Samples are
// interleaved, so frame i of channel ch sits at i * channels + ch. The range must not be empty, or
// the division is by zero.
double Rms(const Audio& a, std::size_t fromFrame, std::size_t toFrame, int ch) {
  double sum = 0;
  for (std::size_t i = fromFrame; i < toFrame; ++i) {
    const double v = a.samples[i * a.channels + ch];
    sum += v * v;
  }
  return std::sqrt(sum / (toFrame - fromFrame));
}

// GoogleTest calls this while registering cases, before any test body runs, so it reads only names
// and flags and renders nothing.
std::vector<std::string> Names(bool music) {
  std::vector<std::string> out;
  for (const ClipInfo& c : AllClips())
    if (c.music == music) out.emplace_back(c.name);
  return out;
}

TEST(Clips, TheTwelveTheGamePlays) {
  const std::vector<std::string> expected = {"title_Bgm",      "gamescene_Bgm",  "credit_Bgm",
                                             "clear_sfx",      "gameover_sfx",   "click_sfx",
                                             "cardSelect_sfx", "cardChoice_sfx", "dieCard_sfx",
                                             "getclue_sfx",    "keylock_sfx",    "keyunlock_sfx"};
  std::vector<std::string> names;
  for (const ClipInfo& c : AllClips()) {
    names.emplace_back(c.name);
    EXPECT_EQ(c.music, names.back().ends_with("_Bgm")) << c.name;
    // Compares addresses: the lookup has to return the catalogue's own entry, not a copy.
    EXPECT_EQ(FindClip(c.name), &c);
  }
  EXPECT_EQ(names, expected);
  // Differs from title_Bgm only in case, so the lookup must be case-sensitive.
  EXPECT_EQ(FindClip("title_bgm"), nullptr);
  EXPECT_EQ(FindClip(""), nullptr);
}

class EachClip : public testing::TestWithParam<std::string> {};

TEST_P(EachClip, LengthSuitsItsUse) {
  const double sec = Rendered(GetParam()).seconds();
  if (FindClip(GetParam())->music) {
    EXPECT_GE(sec, 30.0);
    EXPECT_LE(sec, 60.0);
  } else if (GetParam() == "clear_sfx") {
    EXPECT_GE(sec, 2.0);
    EXPECT_LE(sec, 4.0);
  } else {
    EXPECT_GE(sec, 0.05);
    EXPECT_LE(sec, 1.6);
  }
}

TEST_P(EachClip, AudibleBelowFullScaleWithoutDc) {
  const Audio& a = Rendered(GetParam());
  ASSERT_TRUE(a.channels == 1 || a.channels == 2);
  double peak = 0;
  bool finite = true;
  for (float s : a.samples) {
    // fmax ignores a NaN operand, so the peak alone would let one through; hence the separate
    // flag.
    finite = finite && std::isfinite(s);
    peak = std::fmax(peak, std::fabs(s));
  }
  EXPECT_TRUE(finite);
  EXPECT_LT(peak, 0.99);
  EXPECT_GT(peak, 0.2);
  for (int ch = 0; ch < a.channels; ++ch) {
    double mean = 0;
    for (std::size_t i = ch; i < a.samples.size(); i += a.channels) mean += a.samples[i];
    EXPECT_LT(std::fabs(mean / a.frames()), 1e-3) << "channel " << ch;
  }
}

TEST_P(EachClip, RendersTheSameBytesEveryTime) {
  // Compares encoded files and not floats. EXPECT_TRUE around == keeps a failure from printing
  // both files in full.
  EXPECT_TRUE(EncodeWav(FindClip(GetParam())->render()) == EncodeWav(Rendered(GetParam())));
}

INSTANTIATE_TEST_SUITE_P(Music, EachClip, testing::ValuesIn(Names(true)), ParamName);
INSTANTIATE_TEST_SUITE_P(Effects, EachClip, testing::ValuesIn(Names(false)), ParamName);

class MusicClip : public testing::TestWithParam<std::string> {};

TEST_P(MusicClip, LoopsWithoutASeam) {
  const Audio& a = Rendered(GetParam());
  ASSERT_EQ(a.channels, 2);
  const std::size_t n = a.frames(), quarter = kSampleRate / 4;
  for (int ch = 0; ch < 2; ++ch) {
    SCOPED_TRACE("channel " + std::to_string(ch));
    // Last sample into first: no bigger a step than the music takes anywhere else.
    double steepest = 0;
    for (std::size_t i = 1; i < n; ++i)
      steepest =
          std::fmax(steepest, std::fabs(a.samples[i * 2 + ch] - a.samples[(i - 1) * 2 + ch]));
    const double seam = std::fabs(a.samples[ch] - a.samples[(n - 1) * 2 + ch]);
    EXPECT_LT(seam, 0.05);
    EXPECT_LE(seam, steepest);
    // Still playing at the end, about as loud as the start.
    const double head = Rms(a, 0, quarter, ch), tail = Rms(a, n - quarter, n, ch);
    EXPECT_GT(head, 0.02);
    EXPECT_GT(tail, 0.02);
    // One unit of log2 is a factor of two. A head of 0.10 with a tail of 0.06 gives about -0.74
    // and passes; a tail of 0.04 gives about -1.32 and fails.
    EXPECT_LT(std::fabs(std::log2(tail / head)), 1.0) << head << " vs " << tail;
  }
}

TEST_P(MusicClip, NeverFallsSilent) {
  const Audio& a = Rendered(GetParam());
  // Steps through whole seconds only; a shorter remainder at the end is not measured. The two
  // channels are added, so one side may rest while the other plays.
  for (std::size_t s = 0; s + kSampleRate <= a.frames(); s += kSampleRate)
    EXPECT_GT(Rms(a, s, s + kSampleRate, 0) + Rms(a, s, s + kSampleRate, 1), 0.03)
        << "second " << s / kSampleRate;
}

INSTANTIATE_TEST_SUITE_P(Loops, MusicClip, testing::ValuesIn(Names(true)), ParamName);

class EffectClip : public testing::TestWithParam<std::string> {};

TEST_P(EffectClip, StartsAndEndsInSilence) {
  const Audio& a = Rendered(GetParam());
  for (int ch = 0; ch < a.channels; ++ch) {
    EXPECT_EQ(a.samples[ch], 0.0f);
    // Index of the last frame: with 10 stereo samples it is 8 for the left and 9 for the right.
    // The start must be exactly zero, the end only nearly so.
    EXPECT_LT(std::fabs(a.samples[a.samples.size() - a.channels + ch]), 1e-4);
  }
}

INSTANTIATE_TEST_SUITE_P(Effects, EffectClip, testing::ValuesIn(Names(false)), ParamName);
}  // namespace
