/*
 * Checks how a score turns bars and beats into seconds, places notes in its voices and sounds them
 * through a mixer. The strum and melody cases stop at a voice's note list, where start, length,
 * pitch and velocity compare directly; the last case renders samples and searches for the first
 * audible one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "tools/synth/Score.h"

namespace {
TEST(Score, BeatsBarsAndSeconds) {
  // 3 beats a bar over 8 bars make 24 beats, and 0.5 s a beat makes 12 s.
  const Score s(120, 3, 8);
  EXPECT_DOUBLE_EQ(s.secondsPerBeat(), 0.5);
  EXPECT_DOUBLE_EQ(s.beats(), 24.0);
  EXPECT_DOUBLE_EQ(s.seconds(), 12.0);
  EXPECT_THROW(Score(0, 4, 4), std::invalid_argument);
  EXPECT_THROW(Score(100, 0, 4), std::invalid_argument);
  EXPECT_THROW(Score(100, 4, 0), std::invalid_argument);
}

TEST(Score, MelodiesStartAtTheirBar) {
  Score s(100, 4, 4);
  Voice& v = s.AddVoice(Instrument::kMarimba, 1.0, 0.0, 0.0);
  Voice& other = s.AddVoice(Instrument::kBass, 1.0, 0.0, 0.0);  // v stays valid
  // Bars count from 0: bar 2 of 4 beats starts at beat 8. The rest moves time without adding a
  // note, so D4 lands on 8 + 2 + 1 = 11.
  s.Melody(v, "C4:2 r:1 D4:1 | E4:4", 2, 0.7);
  ASSERT_EQ(v.notes.size(), 3u);
  EXPECT_DOUBLE_EQ(v.notes[0].beat, 8.0);
  EXPECT_DOUBLE_EQ(v.notes[1].beat, 11.0);
  EXPECT_DOUBLE_EQ(v.notes[2].beat, 12.0);
  EXPECT_EQ(v.notes[2].midi, 64);
  EXPECT_DOUBLE_EQ(v.notes[2].velocity, 0.7);
  EXPECT_TRUE(other.notes.empty());
}

TEST(Score, StrumsRollAcrossTheStringsAndStopTogether) {
  Score s(60, 4, 1);
  const std::array<int, 4> strings = {67, 60, 64, 72};
  for (bool down : {true, false}) {
    Voice& v = s.AddVoice(Instrument::kUkulele, 1.0, 0.0, 0.0);
    s.Strum(v, strings, 1.0, 1.0, down, 0.8);
    ASSERT_EQ(v.notes.size(), 4u);
    for (int i = 0; i < 4; ++i) {
      // A down stroke follows the array order, not pitch: 67, 60, 64, 72.
      EXPECT_EQ(v.notes[i].midi, strings[down ? i : 3 - i]) << down;
      EXPECT_NEAR(v.notes[i].beat + v.notes[i].beats, 2.0, 1e-12) << down;
      if (i) {
        EXPECT_GT(v.notes[i].beat, v.notes[i - 1].beat) << down;
        EXPECT_LT(v.notes[i].beat - v.notes[i - 1].beat, 0.02) << down;  // seconds at 60 bpm
        EXPECT_LT(v.notes[i].velocity, v.notes[i - 1].velocity) << down;
      }
    }
    if (!down) {
      EXPECT_LT(v.notes[0].velocity, 0.8);  // up strokes are lighter
    }
  }
}

TEST(Score, NotesSoundOnTheirBeatWithinThePlayersLooseness) {
  for (double bpm : {60.0, 150.0}) {
    Score s(bpm, 4, 1);
    Voice& v = s.AddVoice(Instrument::kWoodTap, 1.0, 0.0, 0.0);
    v.looseSec = 0.004;
    v.Play(1.5, 0.25, 80, 0.8);
    Mixer mixer(4.0, false);
    s.RenderInto(mixer, 5);
    // One channel, so a sample index is also a frame index.
    const Audio out = mixer.Finish({.wet = 0.0, .level = 0.5, .stereo = false});
    std::size_t onset = 0;
    while (onset < out.frames() && std::fabs(out.samples[onset]) < 1e-4) ++onset;
    const double at = static_cast<double>(onset) / kSampleRate;
    // Beat 1.5 falls at 1.5 s or 0.6 s; the tolerance is the 4 ms looseness plus 0.5 ms.
    EXPECT_NEAR(at, 1.5 * 60.0 / bpm, 0.0045) << bpm;
  }
}
}  // namespace
