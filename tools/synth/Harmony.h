// Chords by their symbols and where they fall in a tune.
//   "Am7/G": root A, minor seventh, G in the bass.
// A progression is chord symbols with "|" between bars; chords without ":beats" share what is
// left of their bar: "C | Am | F G | Dm7:3 G7:1".
#pragma once

#include <array>
#include <string_view>
#include <vector>

struct Chord {
  int root = 0;                // pitch class, C = 0
  std::vector<int> intervals;  // from the root, stacked upward: 0, 3, 7, 10, 14
  int bass = 0;                // pitch class of the lowest note

  // Pitch classes of the chord tones, in stacking order.
  std::vector<int> PitchClasses() const;
};

struct ChordSpan {
  double beat;
  double beats;
  Chord chord;
};

// Qualities: "" m 7 maj7 m7 6 m6 9 m9 maj9 add9 sus2 sus4 7sus4 dim.
Chord ParseChord(std::string_view symbol);
std::vector<ChordSpan> ParseProgression(std::string_view text, int beatsPerBar);
// The chord sounding at the beat (the last one once the progression is over).
const Chord& ChordAt(const std::vector<ChordSpan>& progression, double beat);

// Four notes as fingered on a ukulele in re-entrant GCEA tuning, strings in strumming order
// (G4 C4 E4 A4): the fewest, closest frets that sound every chord tone (the fifth may go when
// there are more than four).
std::array<int, 4> UkuleleVoicing(const Chord& chord);
// The chord stacked upward from its root, the root being the first at or above `lowest`.
std::vector<int> StackVoicing(const Chord& chord, int lowest, int count);
// The bass note: the first at or above `lowest` of the chord's bass pitch class.
int BassNote(const Chord& chord, int lowest);
// The note of pitch class pc nearest to `near` (a tritone away goes down).
int NearestNote(int pc, int near);
