/*
 * Places known sounds in a mixer, finishes it and checks the samples that come out. Loops must
 * wrap whatever lies outside their length, dry sound and reverb alike, while one-shots are cut and
 * faded. Finishing also centres the signal, scales it to the requested level and picks mono or
 * stereo. The last test checks the soft limiter alone, as a plain function.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "tools/synth/Mixer.h"
#include "tools/synth/Oscillators.h"

namespace {
// Without reverb and in mono, output sample i is frame i, so it can be compared directly with the
// input.
constexpr MixSettings kDryMono{.wet = 0.0, .level = 0.5, .stereo = false};

// A Hann-shaped burst of a sine.
Sound Burst(double seconds, double hz) {
  Sound s(static_cast<std::size_t>(seconds * kSampleRate));
  for (std::size_t i = 0; i < s.size(); ++i) {
    // A quarter cycle turns the sine into a cosine, so the weight is 0 at the start, 1 in the
    // middle and near 0 at the end. The burst therefore adds no clicks of its own.
    const double w = 0.5 - 0.5 * SineCycles(static_cast<double>(i) / s.size() + 0.25);
    s[i] = static_cast<float>(w * SineCycles(hz * i / kSampleRate));
  }
  return s;
}

// Takes raw sample indices, not frames; for stereo output the caller has to double them.
double Rms(const std::vector<float>& x, std::size_t from, std::size_t to) {
  double sum = 0;
  for (std::size_t i = from; i < to; ++i) sum += static_cast<double>(x[i]) * x[i];
  return std::sqrt(sum / (to - from));
}

TEST(Mixer, ALoopFoldsWhatRingsPastItsEndOntoItsStart) {
  const Sound burst = Burst(0.5, 100.0);
  Mixer mixer(1.0, true);
  mixer.Add(burst, 0.8, 1.0, 0.0, 0.0);
  const Audio out = mixer.Finish(kDryMono);
  ASSERT_EQ(out.frames(), static_cast<std::size_t>(kSampleRate));

  // Where the burst should be, wrapped around the loop.
  std::vector<double> expected(kSampleRate, 0.0);
  // Frame of the 0.8 s start, in whole numbers. The 0.5 s burst runs to 1.3 s, so its last 0.3 s
  // belong at the start of the loop.
  const std::size_t start = 8 * kSampleRate / 10;
  for (std::size_t i = 0; i < burst.size(); ++i) expected[(start + i) % kSampleRate] += burst[i];
  double mean = 0, peak = 0;
  for (double v : expected) mean += v / kSampleRate;
  // Repeats what finishing does: take out the mean, then find the peak of what is left. The
  // assignment inside the call changes expected, and the comparison below relies on that.
  for (double& v : expected) peak = std::fmax(peak, std::fabs(v -= mean));
  double worst = 0;
  for (std::size_t i = 0; i < expected.size(); ++i)
    worst = std::fmax(worst, std::fabs(out.samples[i] - 0.5 * expected[i] / peak));
  EXPECT_LT(worst, 1e-4);
  EXPECT_GT(Rms(out.samples, 0, kSampleRate / 4), 0.1);  // the tail is at the start
}

TEST(Mixer, APickupBeforeZeroSoundsAtTheEndOfALoop) {
  Mixer mixer(1.0, true);
  mixer.Add(Burst(0.05, 440.0), -0.1, 1.0, 0.0, 0.0);
  const Audio out = mixer.Finish(kDryMono);
  // A start of -0.1 s wraps to 0.9 s, and the burst of 0.05 s ends at 0.95 s; just that stretch is
  // measured.
  EXPECT_GT(Rms(out.samples, 9 * kSampleRate / 10, 19 * kSampleRate / 20), 0.1);
  EXPECT_LT(Rms(out.samples, 0, 8 * kSampleRate / 10), 1e-3);
}

TEST(Mixer, TheReverbTailOfALoopAlsoComesBackAround) {
  Mixer mixer(2.0, true);
  // The burst is over by 1.96 s of a 2 s loop, so sound found early in the loop can only be reverb
  // that wrapped round.
  mixer.Add(Burst(0.01, 2000.0), 1.95, 1.0, 0.0, 1.0);
  const Audio out = mixer.Finish({.room = 0.8, .wet = 1.0, .level = 0.5});
  // Dry, the start would be silent; the reverb rings on into it (0.1 s to 0.6 s, stereo).
  EXPECT_GT(Rms(out.samples, 2 * kSampleRate / 10, 2 * 6 * kSampleRate / 10), 1e-3);
}

TEST(Mixer, ALoopRefusesASoundLongerThanItsTailAOneShotCutsIt) {
  // At 14 s this outlasts the loop and its tail together. The loop has to refuse it, since folding
  // would lose the end, while a one-shot simply drops what lies past its length.
  const Sound tooLong(14 * kSampleRate, 0.1f);
  Mixer loop(1.0, true);
  EXPECT_THROW(loop.Add(tooLong, 0.5, 1.0, 0.0, 0.0), std::length_error);
  Mixer once(0.5, false);
  once.Add(tooLong, 0.25, 1.0, 0.0, 0.0);
  EXPECT_EQ(once.Finish(kDryMono).frames(), static_cast<std::size_t>(kSampleRate / 2));
  EXPECT_THROW(Mixer(0.0, false), std::invalid_argument);
}

TEST(Mixer, OneShotsStartAndEndAtZeroAndReachTheirLevel) {
  Mixer mixer(0.3, false);
  // One second of sine in a 0.3 s mix, so the sound is still going when the clip ends and only the
  // fade can bring it to zero.
  Sound held(kSampleRate, 0.0f);
  for (std::size_t i = 0; i < held.size(); ++i)
    held[i] = static_cast<float>(SineCycles(300.0 * i / kSampleRate));
  mixer.Add(held, 0.0, 1.0, 0.0, 0.0);  // full level at both cuts
  const Audio out = mixer.Finish({.wet = 0.0, .level = 0.6, .stereo = false, .fadeOut = 0.05});
  double peak = 0;
  for (float s : out.samples) peak = std::fmax(peak, std::fabs(s));
  EXPECT_NEAR(peak, 0.6, 1e-3);
  EXPECT_EQ(out.samples.front(), 0.0f);
  EXPECT_LT(std::fabs(out.samples.back()), 1e-6);
  EXPECT_LT(Rms(out.samples, out.frames() - 200, out.frames()), 0.01);
}

TEST(Mixer, PanAndChannels) {
  Mixer mixer(0.2, false);
  // A pan of -1 is fully left: the right channel must stay practically empty.
  mixer.Add(Burst(0.1, 500.0), 0.0, 1.0, -1.0, 0.0);
  const Audio stereo = mixer.Finish({.wet = 0.0, .level = 0.5});
  ASSERT_EQ(stereo.channels, 2);
  double left = 0, right = 0;
  for (std::size_t i = 0; i < stereo.frames(); ++i) {
    left = std::fmax(left, std::fabs(stereo.samples[2 * i]));
    right = std::fmax(right, std::fabs(stereo.samples[2 * i + 1]));
  }
  EXPECT_NEAR(left, 0.5, 1e-3);
  EXPECT_LT(right, 1e-6);
  // Finishes the same mixer a second time, so finishing must not use up or resize what was added.
  const Audio mono = mixer.Finish({.wet = 0.0, .level = 0.5, .stereo = false});
  EXPECT_EQ(mono.channels, 1);
  EXPECT_EQ(mono.frames(), stereo.frames());
}

TEST(Mixer, TakesOutTheDc) {
  // Left in, the lift would average about 0.1 after normalising.
  Sound lifted = Burst(0.5, 200.0);
  for (float& s : lifted) s += 0.4f;
  for (bool loop : {true, false}) {
    Mixer mixer(1.0, loop);
    mixer.Add(lifted, 0.1, 1.0, 0.0, 0.3);
    // Runs with reverb and in stereo, so the offset has to be gone from each channel after the
    // whole chain, for loops and one-shots alike.
    const Audio out = mixer.Finish({.level = 0.7});
    for (int ch = 0; ch < 2; ++ch) {
      double mean = 0;
      for (std::size_t i = ch; i < out.samples.size(); i += 2) mean += out.samples[i];
      EXPECT_LT(std::fabs(mean / out.frames()), 5e-3) << loop << " " << ch;
    }
  }
}

TEST(Mixer, SoftLimitIsSmoothAndNeverReachesFullScale) {
  // Up to 0.75 either way the limiter must return its input unchanged; bending starts only beyond
  // that.
  for (double x : {0.0, 0.1, 0.5, 0.75, -0.3, -0.75}) EXPECT_DOUBLE_EQ(SoftLimit(x), x);
  double previous = SoftLimit(0.75);
  // Growing by 5% a step covers many magnitudes quickly. The output must still rise strictly at
  // each step, so the curve may approach its ceiling but not flatten onto it.
  for (double x = 0.76; x < 1e6; x *= 1.05) {
    const double y = SoftLimit(x);
    EXPECT_GT(y, previous) << x;
    EXPECT_LT(y, 0.98) << x;
    EXPECT_DOUBLE_EQ(SoftLimit(-x), -y) << x;
    previous = y;
  }
  // No kink at the knee.
  EXPECT_NEAR((SoftLimit(0.75 + 1e-6) - 0.75) / 1e-6, 1.0, 1e-3);
}
}  // namespace
