// gamescene_Bgm: the long-play background. A minor, 70 bpm, 12 bars (about 41 s). A kalimba
// ostinato over a slow pad and the sea; the marimba only speaks in the second and third
// sections, low and soft, and the Bbmaj7 gives the island its secret. E7sus4 leads home.
#include <span>

#include "tools/synth/Harmony.h"
#include "tools/synth/Music.h"
#include "tools/synth/Score.h"

namespace {
constexpr const char* kProgression =
    "Am9 | Fmaj7 | Am9 | Fmaj7 |"
    "Dm9 | Am9 | Bbmaj7 | Esus4 |"
    "Fmaj7 | Em7 | Dm9 | E7sus4";

// From bar 5.
constexpr const char* kTune =
    "r:1 E5:1 F5:1 A5:1 | G5:2 E5:2 | F5:1 D5:1 A4:2 | B4:1.5 A4:.5 B4:2 |"
    "r:.5 C5:.5 E5:1 A5:2 | G5:1 E5:1 D5:1 B4:1 | C5:1 D5:.5 E5:.5 F5:2 | E5:2 D5:1 B4:1";

struct Pick {
  double beat;
  int tone;  // index into the chord stacked upward from E4
  double velocity;
};
constexpr Pick kSparse[] = {{0.0, 0, 0.6}, {1.0, 2, 0.45}, {2.0, 1, 0.4}, {2.5, 3, 0.45}};
constexpr Pick kMoving[] = {
    {0.0, 0, 0.6}, {0.5, 2, 0.4}, {1.5, 3, 0.45}, {2.5, 2, 0.4}, {3.0, 1, 0.4}};
}  // namespace

Audio GameSceneTheme() {
  Score s(70, 4, 12);
  const auto chords = ParseProgression(kProgression, 4);
  Voice& padL = s.AddVoice(Instrument::kPad, 0.22, -0.45, 0.7);
  Voice& padR = s.AddVoice(Instrument::kPad, 0.22, 0.45, 0.7);
  Voice& bass = s.AddVoice(Instrument::kBass, 0.5, 0.0, 0.1);
  Voice& kalimba = s.AddVoice(Instrument::kKalimba, 0.4, -0.2, 0.55);
  Voice& marimba = s.AddVoice(Instrument::kMarimba, 0.95, 0.25, 0.45);
  Voice& bell = s.AddVoice(Instrument::kBell, 0.35, 0.6, 0.9);
  Voice& seaL = s.AddVoice(Instrument::kWave, 1.0, -0.6, 0.2);
  Voice& seaR = s.AddVoice(Instrument::kWave, 1.0, 0.6, 0.2);
  kalimba.looseSec = 0.008;

  int near = 40;
  for (std::size_t i = 0; i < chords.size(); ++i) {
    const ChordSpan& span = chords[i];
    const auto pad = StackVoicing(span.chord, 50, 4);
    for (std::size_t k = 0; k < pad.size(); ++k)
      (k % 2 ? padR : padL).Play(span.beat, span.beats, pad[k], 0.6);
    near = NearestNote(span.chord.bass, near);
    bass.Play(span.beat, 3.5, near - 12 >= 33 ? near - 12 : near, 0.6);

    const auto tones = StackVoicing(span.chord, 64, 5);
    const bool moving = i >= 4 && i < 8;
    for (const Pick& p : moving ? std::span<const Pick>(kMoving) : std::span<const Pick>(kSparse))
      kalimba.Play(span.beat + p.beat, 1.0, tones[p.tone % tones.size()], p.velocity);
    if (!moving && i % 2 == 1) kalimba.Play(span.beat + 3.5, 0.5, tones.back(), 0.3);
  }
  s.Melody(marimba, kTune, 4, 0.55);
  // Two far glints, high in their chords: E over Am9, B over Em7.
  bell.Play(2 * 4 + 2.5, 1.0, 88, 0.5);
  bell.Play(9 * 4 + 1.5, 1.0, 83, 0.45);

  // The sea: a long swell every two bars, answered by a smaller one on the other side.
  for (int k = 0; k < 6; ++k) {
    Voice& big = k % 2 ? seaR : seaL;
    Voice& small = k % 2 ? seaL : seaR;
    big.Play(k * 8.0, 10.0, 60, k % 3 == 1 ? 0.6 : 0.8);
    small.Play(k * 8.0 + 4.5, 6.0, 60, 0.45);
  }

  return s.RenderLoop({.room = 0.8, .damping = 0.55, .wet = 1.1, .level = 0.45}, 0x15EA);
}
