// A piece in beats: voices of notes on instruments, each with its own level, pan and reverb
// send. Rendering plays every note a touch early or late and a touch softer or louder, the same
// way every time for the same seed.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <string_view>

#include "tools/synth/Instruments.h"
#include "tools/synth/Mixer.h"

struct ScoreNote {
  double beat, beats;
  double midi;
  double velocity;
};

struct Voice {
  Instrument instrument;
  double gain = 1.0;
  double pan = 0.0;
  double send = 0.2;
  double looseSec = 0.004;  // timing spread of the player
  std::vector<ScoreNote> notes;

  void Play(double beat, double beats, double midi, double velocity) {
    notes.push_back({beat, beats, midi, velocity});
  }
};

class Score {
 public:
  Score(double bpm, int beatsPerBar, int bars);

  // The reference stays valid as more voices are added.
  Voice& AddVoice(Instrument instrument, double gain, double pan, double send);

  double secondsPerBeat() const { return 60.0 / bpm_; }
  int beatsPerBar() const { return beatsPerBar_; }
  double beats() const { return static_cast<double>(beatsPerBar_) * bars_; }
  double seconds() const { return beats() * secondsPerBeat(); }

  void RenderInto(Mixer& mixer, uint64_t seed) const;
  // The whole score as a seamless loop of seconds().
  Audio RenderLoop(const MixSettings& settings, uint64_t seed) const;

  // A melody in the notation of Notation.h, from the start of bar `bar` (0-based).
  void Melody(Voice& voice, std::string_view text, int bar, double velocity) const;
  // One strum across four strings: a down strum goes G-C-E-A, an up strum back, a little
  // softer. Each string rings for ringBeats.
  void Strum(Voice& voice, const std::array<int, 4>& strings, double beat, double ringBeats,
             bool down, double velocity) const;

 private:
  double bpm_;
  int beatsPerBar_, bars_;
  std::deque<Voice> voices_;
};
