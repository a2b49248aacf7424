// Tunes written as text. A pitch is a letter, an optional # or b, and an octave: "C4" = 60,
// "F#5", "Bb3". A melody is "pitch:beats" tokens ("r" rests), with "|" between bars:
//   "E5:1 G5:.5 A5:.5 r:2 | C6:4"
// Durations may be fractions ("C5:1/3" for triplets). Every bar must add up to the metre;
// anything malformed throws std::invalid_argument naming the token.
#pragma once

#include <string_view>
#include <vector>

struct MelodyNote {
  double beat;   // from the start of the tune
  double beats;  // how long
  int midi;
};

int ParsePitch(std::string_view text);
double ParseBeats(std::string_view text);
std::vector<MelodyNote> ParseMelody(std::string_view text, int beatsPerBar);

// The text split on spaces, tabs and newlines; a bar line is a token of its own.
std::vector<std::string_view> Tokens(std::string_view text);
