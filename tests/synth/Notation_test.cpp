/*
 * Checks the text notation for melodies from its smallest parts upward: pitch names, then
 * durations, then whole lines of notes, rests and bar marks. Errors are part of the contract,
 * since the message must name the token at fault so that a mistake in a long melody can be found.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "tools/synth/Notation.h"

namespace {
TEST(Notation, PitchNames) {
  // The octave belongs to the letter, and the accidental is applied afterwards: Cb4 is 60 - 1 =
  // 59, and B#3 is 59 + 1 = 60.
  const struct {
    const char* text;
    int midi;
  } cases[] = {{"C4", 60},  {"A4", 69}, {"F#5", 78}, {"Bb3", 58}, {"Cb4", 59},
               {"B#3", 60}, {"C0", 12}, {"G9", 127}, {"E2", 40}};
  for (const auto& c : cases) EXPECT_EQ(ParsePitch(c.text), c.midi) << c.text;
  for (const char* bad : {"", "C", "C#", "H4", "c4", "C44", "C#b4", "Cx4", "4C", "r"})
    EXPECT_THROW(ParsePitch(bad), std::invalid_argument) << bad;
}

TEST(Notation, Durations) {
  const struct {
    const char* text;
    double beats;
  } cases[] = {{"1", 1}, {".5", 0.5}, {"1.5", 1.5}, {"1/3", 1.0 / 3}, {"3/2", 1.5}, {"4", 4}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(ParseBeats(c.text), c.beats) << c.text;
  // Zero and negative lengths are refused along with malformed text, as is a fraction with 0 above
  // or below the line.
  for (const char* bad : {"", "0", "-1", "x", "1/0", "1/", "/2", "1.5.2", "2b", "0/4"})
    EXPECT_THROW(ParseBeats(bad), std::invalid_argument) << bad;
}

TEST(Notation, MelodyPlacesNotesAndSkipsRests) {
  // Beats count from the start of the melody, not of the bar. A rest yields no note but still
  // moves time on, so E4 begins at beat 2.
  const auto notes = ParseMelody("C4:1 r:1 E4:2 | G4:1/3 A4:1/3 B4:1/3 C5:3|D5:4", 4);
  const struct {
    double beat, beats;
    int midi;
  } expected[] = {{0, 1, 60},
                  {2, 2, 64},
                  {4, 1.0 / 3, 67},
                  {4 + 1.0 / 3, 1.0 / 3, 69},
                  {4 + 2.0 / 3, 1.0 / 3, 71},
                  {5, 3, 72},
                  {8, 4, 74}};
  ASSERT_EQ(notes.size(), std::size(expected));
  for (std::size_t i = 0; i < notes.size(); ++i) {
    // Thirds are not exact in binary and their sum may be off in the last digits, hence a
    // tolerance.
    EXPECT_NEAR(notes[i].beat, expected[i].beat, 1e-9) << i;
    EXPECT_NEAR(notes[i].beats, expected[i].beats, 1e-9) << i;
    EXPECT_EQ(notes[i].midi, expected[i].midi) << i;
  }
  EXPECT_TRUE(ParseMelody("  \n ", 4).empty());
  // The second argument is the bar length: 1 + 2 beats fill a bar of 3.
  EXPECT_EQ(ParseMelody("C4:1 D4:2", 3).size(), 2u);
}

TEST(Notation, MelodyErrorsNameTheirToken) {
  // A bar of the wrong length is reported at the mark that closes it, or as <end> when the text
  // stops first.
  const struct {
    const char* text;
    const char* mentions;
  } cases[] = {
      {"C4:3 | D4:4", "'|'"},       // a short bar
      {"C4:4 D4:1 | E4:4", "'|'"},  // a long one
      {"C4:4 | D4:2", "<end>"},     // the last bar unfinished
      {"C4 D4:3", "'C4'"},          // no duration
      {"C4:1 H4:3", "'H4'"},        // not a pitch
      {"C4:x D4:3", "'x'"},         // not a duration
      {"C4:4 | | D4:4", "'|'"},     // an empty bar
  };
  for (const auto& c : cases) {
    try {
      ParseMelody(c.text, 4);
      // Reached only when nothing was thrown. An exception of another type is not caught here and
      // fails the test as well.
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const std::invalid_argument& e) {
      EXPECT_NE(std::string(e.what()).find(c.mentions), std::string::npos)
          << c.text << " -> " << e.what();
    }
  }
}
}  // namespace
