// Places sounds on a stereo timeline with a pan and a reverb send, then masters the result:
// reverb, no DC, normalised to a level, and a soft limiter so nothing reaches full scale.
// A loop folds whatever rings past its end (reverb included) back onto its start, so the last
// sample runs straight into the first.
#pragma once

#include "tools/synth/Audio.h"

struct MixSettings {
  double room = 0.6;       // reverb length 0..1
  double damping = 0.5;    // reverb darkness 0..1
  double wet = 1.0;        // reverb return
  double level = 0.8;      // peak before the limiter
  bool stereo = true;      // false mixes down to mono
  double fadeOut = 0.015;  // a one-shot's last seconds fade to zero
};

class Mixer {
 public:
  // A loop has room for 12 s of ringing past its end; a one-shot cuts there.
  Mixer(double seconds, bool loop);

  // pan -1 (left) .. 1 (right); send is the share that goes to the reverb. In a loop the time
  // wraps, so a pickup before 0 sounds at the end. Throws std::length_error when a sound in a
  // loop rings past the tail.
  void Add(const Sound& sound, double atSec, double gain, double pan, double send);
  Audio Finish(const MixSettings& settings) const;

  int frames() const { return length_; }
  bool loop() const { return loop_; }

 private:
  int length_;
  bool loop_;
  std::vector<float> dry_;   // stereo, interleaved, with the tail
  std::vector<float> send_;  // mono
};

// Linear below 0.75, then bends smoothly toward (never reaching) 0.98.
double SoftLimit(double x);
