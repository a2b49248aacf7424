// The story's moments: a clue found, a death, the end of a run, and the win.
#include "tools/synth/EffectSounds.h"
#include "tools/synth/Effects.h"
#include "tools/synth/Harmony.h"
#include "tools/synth/Instruments.h"
#include "tools/synth/Mixer.h"
#include "tools/synth/Oscillators.h"
#include "tools/synth/Score.h"

Audio GetClueSparkle() {
  // C major climbing in bells, warm kalimba beneath, a few far glints.
  Mixer mix(1.3, false);
  mix.Add(Kalimba({.hz = MidiToHz(72), .velocity = 0.45, .seed = 61}), 0.0, 0.8, -0.2, 0.3);
  mix.Add(Kalimba({.hz = MidiToHz(79), .velocity = 0.4, .seed = 62}), 0.0, 0.8, 0.2, 0.3);
  const int run[] = {84, 88, 91, 96, 100};
  for (int i = 0; i < 5; ++i)
    mix.Add(Bell({.hz = MidiToHz(run[i]), .velocity = 0.55 + 0.06 * i, .seed = 63u + i}), 0.055 * i,
            0.9, -0.5 + 0.25 * i, 0.5);
  mix.Add(Bell({.hz = MidiToHz(103), .velocity = 0.3, .seed = 70}), 0.36, 0.7, 0.6, 0.7);
  mix.Add(Bell({.hz = MidiToHz(108), .velocity = 0.22, .seed = 71}), 0.52, 0.6, -0.45, 0.7);
  mix.Add(Shimmer(0.7, 0.8, 72), 0.02, 1.0, 0.0, 0.5);
  return mix.Finish({.room = 0.7, .wet = 1.2, .level = 0.7, .stereo = true, .fadeOut = 0.4});
}

Audio DieCardSigh() {
  // A soft fall, then two voices sink together from G major into E minor.
  Mixer mix(1.5, false);
  mix.Add(Thud(95.0, 48.0, 0.12, 0.35, 81), 0.0, 1.0, 0, 0.2);
  mix.Add(Sigh(59, 55, 1.4, 0.8), 0.04, 0.8, 0, 0.4);
  mix.Add(Sigh(55, 52, 1.4, 0.8), 0.04, 0.8, 0, 0.4);
  return mix.Finish({.room = 0.6, .wet = 0.9, .level = 0.75, .stereo = false, .fadeOut = 0.25});
}

namespace {
// A one-shot from a score, with the given settings.
Audio RenderOnce(const Score& score, double seconds, const MixSettings& settings, uint64_t seed) {
  Mixer mix(seconds, false);
  score.RenderInto(mix, seed);
  return mix.Finish(settings);
}
}  // namespace

Audio GameOverCadence() {
  // iv - V7 - i in A minor, the tune sighing down F E D to C.
  Score s(150, 4, 1);
  const auto chords = ParseProgression("Dm:1 E7:1 Am:2", 4);
  Voice& pad = s.AddVoice(Instrument::kPad, 0.5, 0.0, 0.6);
  Voice& uke = s.AddVoice(Instrument::kUkulele, 0.5, -0.3, 0.4);
  Voice& marimba = s.AddVoice(Instrument::kMarimba, 1.0, 0.2, 0.4);
  Voice& bass = s.AddVoice(Instrument::kBass, 0.7, 0.0, 0.1);
  for (const ChordSpan& span : chords) {
    for (int note : StackVoicing(span.chord, 52, 4))
      pad.Play(span.beat, span.beats + 0.5, note, 0.6);
    s.Strum(uke, UkuleleVoicing(span.chord), span.beat, span.beats + 1.0, true, 0.55);
    bass.Play(span.beat, span.beats + 0.5, NearestNote(span.chord.bass, 43), 0.7);
  }
  s.Melody(marimba, "F5:1 E5:.5 D5:.5 C5:2", 0, 0.75);
  marimba.Play(2.0, 2.0, 57, 0.5);
  return RenderOnce(s, 1.6, {.room = 0.6, .wet = 1.0, .level = 0.75, .fadeOut = 0.35}, 0x6A3E);
}

Audio ClearFanfare() {
  // 132 bpm: a triplet pickup, G5 E5 G5, then C6 with the band on a ringing C and bells over it.
  Score s(132, 4, 2);
  Voice& marimba = s.AddVoice(Instrument::kMarimba, 1.0, 0.15, 0.35);
  Voice& kalimba = s.AddVoice(Instrument::kKalimba, 0.45, 0.5, 0.5);
  Voice& uke = s.AddVoice(Instrument::kUkulele, 0.55, -0.35, 0.3);
  Voice& bass = s.AddVoice(Instrument::kBass, 0.75, 0.0, 0.1);
  Voice& pad = s.AddVoice(Instrument::kPad, 0.3, 0.0, 0.6);
  Voice& bells = s.AddVoice(Instrument::kBell, 0.5, 0.3, 0.7);
  Voice& shaker = s.AddVoice(Instrument::kShaker, 0.35, 0.45, 0.1);
  uke.looseSec = 0.002;

  constexpr const char* kTune = "G4:1/3 C5:1/3 E5:1/3 G5:1 E5:.5 G5:.5 C6:1 | r:4";
  s.Melody(marimba, kTune, 0, 0.85);
  s.Melody(kalimba, kTune, 0, 0.55);
  for (ScoreNote& n : kalimba.notes) n.midi += 12;

  const auto c = UkuleleVoicing(ParseChord("C")), g = UkuleleVoicing(ParseChord("G"));
  s.Strum(uke, c, 1.0, 1.0, true, 0.8);
  s.Strum(uke, g, 2.0, 0.5, true, 0.7);
  s.Strum(uke, g, 2.5, 0.5, false, 0.6);
  // A quick tremolo on the last chord, dying away.
  for (int i = 0; i < 6; ++i)
    s.Strum(uke, c, 3.0 + 0.25 * i, i == 5 ? 3.0 : 0.3, i % 2 == 0, 0.85 - 0.08 * i);
  bass.Play(1.0, 0.9, 48, 0.8);
  bass.Play(2.0, 0.9, 43, 0.75);
  bass.Play(3.0, 3.0, 36, 0.85);
  for (int note : StackVoicing(ParseChord("C"), 55, 4)) pad.Play(3.0, 2.5, note, 0.6);
  const int sparkle[] = {84, 88, 91, 96};
  for (int i = 0; i < 4; ++i) bells.Play(3.0 + 0.1 * i, 1.0, sparkle[i], 0.5 + 0.05 * i);
  for (int i = 0; i < 6; ++i) shaker.Play(1.0 + 0.5 * i, 0.5, 60, i % 2 ? 0.5 : 0.8);
  return RenderOnce(s, 3.2, {.room = 0.6, .wet = 0.9, .level = 0.85, .fadeOut = 0.6}, 0xC1EA2);
}
