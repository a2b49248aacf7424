/*
 * Checks the path from chord text to playable notes. Symbols are parsed into a root, intervals and
 * bass, and progressions into spans of beats. Voicings for ukulele, stacked chords and bass then
 * turn a chord into MIDI notes. Pitch classes count semitones up from C, 0 to 11, and the expected
 * lists keep the chord's own order, not a sorted one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "tools/synth/Harmony.h"

namespace {
TEST(Harmony, ChordSymbols) {
  // Am starts at 9 and adds 3 and 7 semitones: 9, 12 and 16, which wrap to 9, 0 and 4. A slash
  // changes only the bass, so Am/E has the same list with bass 4.
  const struct {
    const char* symbol;
    std::vector<int> pitchClasses;
    int bass;
  } cases[] = {
      {"C", {0, 4, 7}, 0},        {"Am", {9, 0, 4}, 9},        {"G7", {7, 11, 2, 5}, 7},
      {"Fmaj7", {5, 9, 0, 4}, 5}, {"Dm9", {2, 5, 9, 0, 4}, 2}, {"Bbmaj7", {10, 2, 5, 9}, 10},
      {"F#m7", {6, 9, 1, 4}, 6},  {"Esus4", {4, 9, 11}, 4},    {"C7sus4", {0, 5, 7, 10}, 0},
      {"Am/E", {9, 0, 4}, 4},     {"F/C", {5, 9, 0}, 0},       {"Bdim", {11, 2, 5}, 11},
      {"Cadd9", {0, 4, 7, 2}, 0}, {"Dsus2", {2, 4, 9}, 2},     {"Bbm", {10, 1, 5}, 10},
      {"G6", {7, 11, 2, 4}, 7},   {"Cb", {11, 3, 6}, 11},      {"Ebm6/Gb", {3, 6, 10, 0}, 6},
  };
  for (const auto& c : cases) {
    const Chord chord = ParseChord(c.symbol);
    EXPECT_EQ(chord.PitchClasses(), c.pitchClasses) << c.symbol;
    EXPECT_EQ(chord.bass, c.bass) << c.symbol;
  }
  // A symbol must be used up completely: Cmaj fails although Cmaj7 parses, and a second slash is
  // refused.
  for (const char* bad : {"", "H", "m7", "Cx", "Cmaj", "C/", "C/H", "Am7/Gx", "C7/E/G", "c"})
    EXPECT_THROW(ParseChord(bad), std::invalid_argument) << bad;
}

TEST(Harmony, ProgressionsShareTheirBars) {
  // Chords without a length share what their bar has left. In the second bar Am and F get 2 beats
  // each; in the last, Esus4 takes 1 and E7 the other 3.
  const auto spans = ParseProgression("C | Am F|Dm7:3 G7:1 | Esus4:1 E7", 4);
  const struct {
    double beat, beats;
    int root;
  } expected[] = {{0, 4, 0}, {4, 2, 9}, {6, 2, 5}, {8, 3, 2}, {11, 1, 7}, {12, 1, 4}, {13, 3, 4}};
  ASSERT_EQ(spans.size(), std::size(expected));
  for (std::size_t i = 0; i < spans.size(); ++i) {
    EXPECT_DOUBLE_EQ(spans[i].beat, expected[i].beat) << i;
    EXPECT_DOUBLE_EQ(spans[i].beats, expected[i].beats) << i;
    EXPECT_EQ(spans[i].chord.root, expected[i].root) << i;
  }
  EXPECT_EQ(ChordAt(spans, 0.0).root, 0);
  // A span owns its first beat but not its end: 5.99 is still Am, 6.0 is already F.
  EXPECT_EQ(ChordAt(spans, 5.99).root, 9);
  EXPECT_EQ(ChordAt(spans, 6.0).root, 5);
  EXPECT_EQ(ChordAt(spans, 100.0).root, 4);  // held past the end

  // Bars must come out at exactly 4 beats: C:3 falls short, C:3 G:3 runs over, and C:4 G leaves
  // nothing for G.
  for (const char* bad : {"", "|", "C:3", "C:3 G:3", "C | | F", "C:4 G", "C:2 G:1", "Q"})
    EXPECT_THROW(ParseProgression(bad, 4), std::invalid_argument) << bad;
}

TEST(Harmony, UkuleleShapesAsPlayed) {
  // Frets on G C E A, the shapes a player reaches for.
  const struct {
    const char* symbol;
    std::array<int, 4> frets;
  } cases[] = {{"C", {0, 0, 0, 3}},    {"Am", {2, 0, 0, 0}}, {"F", {2, 0, 1, 0}},
               {"G", {0, 2, 3, 2}},    {"G7", {0, 2, 1, 2}}, {"Dm", {2, 2, 1, 0}},
               {"Fmaj7", {5, 5, 0, 0}}};
  // MIDI notes of the open strings, in the same string order as the voicing. Subtracting them
  // gives frets: C sounds 67, 60, 64, 72, so only the last string is pressed, at fret 3.
  constexpr int kOpen[4] = {67, 60, 64, 69};
  for (const auto& c : cases) {
    const auto notes = UkuleleVoicing(ParseChord(c.symbol));
    for (int s = 0; s < 4; ++s) EXPECT_EQ(notes[s] - kOpen[s], c.frets[s]) << c.symbol << " " << s;
  }
}

TEST(Harmony, EveryChordOfTheClipsFitsOnTheUkulele) {
  for (const char* symbol :
       {"C",   "Am",     "F",     "G",   "Dm7",    "G7",     "Em", "Am9", "Fmaj7",
        "Dm9", "Bbmaj7", "Esus4", "Em7", "E7sus4", "Am/E",   "Dm", "F/C", "Bb",
        "F/A", "Gm7",    "C7",    "Am7", "Bbm",    "C7sus4", "E7"}) {
    const Chord chord = ParseChord(symbol);
    const auto pcs = chord.PitchClasses();
    const auto notes = UkuleleVoicing(chord);
    std::vector<int> sounding;
    for (int n : notes) sounding.push_back(n % 12);
    for (int pc : sounding)
      EXPECT_NE(std::find(pcs.begin(), pcs.end(), pc), pcs.end()) << symbol << " wrong note";
    for (std::size_t i = 0; i < pcs.size(); ++i) {
      // Four strings cannot hold five different notes, so a ninth chord may lose its fifth, 7
      // semitones above the root. The index works for both lists only because pitch classes and
      // intervals run in parallel.
      const bool droppableFifth = pcs.size() > 4 && chord.intervals[i] == 7;
      if (!droppableFifth) {
        EXPECT_NE(std::find(sounding.begin(), sounding.end(), pcs[i]), sounding.end())
            << symbol << " misses " << pcs[i];
      }
    }
  }
}

TEST(Harmony, StackedVoicingsAndBassNotes) {
  // Stacks upward from the first root at or above the given note: the first A from 64 is 69.
  EXPECT_EQ(StackVoicing(ParseChord("Am9"), 64, 5), (std::vector<int>{69, 72, 76, 79, 83}));
  EXPECT_EQ(StackVoicing(ParseChord("Am9"), 64, 3), (std::vector<int>{69, 72, 76}));
  // A triad asked for four notes yields three; the root is not doubled.
  EXPECT_EQ(StackVoicing(ParseChord("C"), 60, 4), (std::vector<int>{60, 64, 67}));
  EXPECT_EQ(StackVoicing(ParseChord("B"), 60, 1), (std::vector<int>{71}));
  EXPECT_EQ(BassNote(ParseChord("Am/E"), 40), 40);
  EXPECT_EQ(BassNote(ParseChord("C"), 40), 48);
  const struct {
    // Pitch class 6 lies six semitones from 60 on both sides, 54 and 66; the lower one has to win.
    int pc, near, expected;
  } nearest[] = {{0, 60, 60}, {7, 60, 55}, {5, 60, 65}, {6, 60, 54}, {11, 60, 59}, {1, 60, 61}};
  for (const auto& c : nearest) EXPECT_EQ(NearestNote(c.pc, c.near), c.expected) << c.pc;
}
}  // namespace
