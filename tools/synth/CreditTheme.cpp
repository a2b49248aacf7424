// credit_Bgm: warm and a little bittersweet. F major waltz, 80 bpm in 3/4, 16 bars (36 s).
// Fingerpicked ukulele and a falling bass; the marimba sings the first half, the kalimba joins
// an octave up in the second, where Bbm (the borrowed minor four) darkens the way home.
#include <algorithm>

#include "tools/synth/Harmony.h"
#include "tools/synth/Music.h"
#include "tools/synth/Score.h"

namespace {
constexpr const char* kProgression =
    "F | Am/E | Dm | F/C | Bb | F/A | Gm7 | C7 |"
    "Bb | C | Am7 | Dm | Gm7 | Bbm | F | C7sus4:2 C7:1";

constexpr const char* kFirst =
    "C5:1 F5:1 G5:1 | A5:2 G5:1 | F5:1.5 E5:.5 D5:1 | C5:3 |"
    "D5:1 F5:1 Bb5:1 | A5:2 F5:1 | G5:1 F5:1 D5:1 | E5:2 C5:1";
constexpr const char* kSecond =
    "D6:1.5 C6:.5 Bb5:1 | C6:2 G5:1 | A5:1.5 G5:.5 E5:1 | F5:1 A5:1 D6:1 |"
    "D6:1.5 C6:.5 Bb5:1 | Db6:2 C6:1 | A5:1 G5:1 F5:1 | G5:1 F5:1 E5:.5 D5:.5";

// Thumb on the lowest string, fingers rolling over the others, in eighths.
constexpr int kPicking[6] = {0, 2, 1, 3, 2, 1};
}  // namespace

Audio CreditTheme() {
  Score s(80, 3, 16);
  const auto chords = ParseProgression(kProgression, 3);
  Voice& uke = s.AddVoice(Instrument::kUkulele, 1.05, -0.35, 0.35);
  Voice& bass = s.AddVoice(Instrument::kBass, 0.75, 0.0, 0.1);
  Voice& padL = s.AddVoice(Instrument::kPad, 0.13, -0.5, 0.7);
  Voice& padR = s.AddVoice(Instrument::kPad, 0.13, 0.5, 0.7);
  Voice& marimba = s.AddVoice(Instrument::kMarimba, 1.1, 0.2, 0.4);
  Voice& kalimba = s.AddVoice(Instrument::kKalimba, 0.4, 0.5, 0.6);
  Voice& shaker = s.AddVoice(Instrument::kShaker, 1.5, 0.45, 0.15);
  uke.looseSec = 0.006;

  for (int bar = 0; bar < 16; ++bar) {
    const double b0 = bar * 3.0;
    for (int k = 0; k < 6; ++k) {
      const double beat = b0 + 0.5 * k;
      auto strings = UkuleleVoicing(ChordAt(chords, beat));
      std::sort(strings.begin(), strings.end());
      uke.Play(beat, 1.4, strings[kPicking[k]], k == 0 ? 0.7 : 0.5);
    }
    if (bar >= 8) {
      shaker.Play(b0 + 1.0, 0.5, 60, 0.5);
      shaker.Play(b0 + 2.0, 0.5, 60, 0.45);
      shaker.Play(b0 + 2.5, 0.5, 60, 0.3);
    }
  }

  int near = 41;
  for (const ChordSpan& span : chords) {
    near = NearestNote(span.chord.bass, near);
    if (near < 36) near += 12;
    bass.Play(span.beat, span.beats - 0.3, near, 0.75);
    const auto pad = StackVoicing(span.chord, 53, 4);
    for (std::size_t i = 0; i < pad.size(); ++i)
      (i % 2 ? padR : padL).Play(span.beat, span.beats, pad[i], 0.55);
  }
  s.Melody(marimba, kFirst, 0, 0.75);
  s.Melody(marimba, kSecond, 8, 0.7);
  s.Melody(kalimba, kSecond, 8, 0.5);
  for (ScoreNote& n : kalimba.notes) n.midi += 12;

  return s.RenderLoop({.room = 0.7, .damping = 0.5, .wet = 1.0, .level = 0.72}, 0xC4ED17);
}
