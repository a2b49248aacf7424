/*
 * Collects notes in beats and, when rendering, converts each to seconds and hertz, has its
 * instrument play it and adds the sound to the mixer. Melody and Strum just append notes to a
 * voice. A single generator runs through the voices and notes in order, so inserting a note
 * changes the variation of those after it.
 */
#include "tools/synth/Score.h"

#include <algorithm>
#include <stdexcept>

#include "tools/synth/Notation.h"
#include "tools/synth/Oscillators.h"
#include "tools/synth/Rng.h"

Score::Score(double bpm, int beatsPerBar, int bars)
    : bpm_(bpm), beatsPerBar_(beatsPerBar), bars_(bars) {
  // Written as a negation so that NaN is refused too; bpm <= 0 would let it through.
  if (!(bpm > 0) || beatsPerBar <= 0 || bars <= 0) throw std::invalid_argument("bad metre");
}

Voice& Score::AddVoice(Instrument instrument, double gain, double pan, double send) {
  // Appending to a deque leaves references to its elements valid, so callers can hold several
  // voices at once; a vector could move them.
  Voice& v = voices_.emplace_back();
  v.instrument = instrument;
  v.gain = gain;
  v.pan = pan;
  v.send = send;
  return v;
}

void Score::RenderInto(Mixer& mixer, uint64_t seed) const {
  const double spb = secondsPerBeat();
  Rng rng(seed);
  for (const Voice& voice : voices_) {
    for (const ScoreNote& written : voice.notes) {
      // A note on beat 0 can come out up to looseSec before zero.
      const double at = written.beat * spb + voice.looseSec * rng.Bipolar();
      const double velocity = std::clamp(written.velocity * (1.0 + 0.07 * rng.Bipolar()), 0.0, 1.0);
      const Note played{.hz = MidiToHz(written.midi),
                        .seconds = written.beats * spb,
                        .velocity = velocity,
                        .seed = rng.Next()};
      mixer.Add(RenderNote(voice.instrument, played), at, voice.gain, voice.pan, voice.send);
    }
  }
}

Audio Score::RenderLoop(const MixSettings& settings, uint64_t seed) const {
  Mixer mixer(seconds(), true);
  RenderInto(mixer, seed);
  return mixer.Finish(settings);
}

void Score::Melody(Voice& voice, std::string_view text, int bar, double velocity) const {
  const double start = static_cast<double>(bar) * beatsPerBar_;
  for (const MelodyNote& n : ParseMelody(text, beatsPerBar_))
    voice.Play(start + n.beat, n.beats, n.midi, velocity);
}

void Score::Strum(Voice& voice, const std::array<int, 4>& strings, double beat, double ringBeats,
                  bool down, double velocity) const {
  // The gap is fixed in seconds, so a strum is equally quick at any tempo: at 104 bpm, 0.014 s is
  // about 0.024 beats.
  const double gapBeats = (down ? 0.014 : 0.010) / secondsPerBeat();
  for (int i = 0; i < 4; ++i) {
    const int s = down ? i : 3 - i;
    const double v = velocity * (down ? 1.0 - 0.06 * i : 0.8 - 0.08 * i);
    // What a string loses by starting late is taken off its length, so all four end together.
    // ringBeats must exceed three gaps.
    voice.Play(beat + i * gapBeats, ringBeats - i * gapBeats, strings[s], v);
  }
}
