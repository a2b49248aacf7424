// The level of one note over time: a linear attack from zero, an exponential fall toward the
// sustain level, and once the note is let go a cosine release that ends exactly at zero, so a
// note never starts or stops with a click.
#pragma once

struct Adsr {
  double attack = 0.005;  // seconds
  double decay = 0.0;     // time constant of the fall; 0 holds at full level
  double sustain = 1.0;   // level the fall approaches
  double release = 0.05;  // seconds
};

class Envelope {
 public:
  // holdSec: from note-on to the start of the release.
  Envelope(const Adsr& adsr, double holdSec);
  int frames() const { return holdFrames_ + releaseFrames_; }
  double Next();

 private:
  int attackFrames_, holdFrames_, releaseFrames_;
  double sustain_, fall_, decayMul_;
  double turnCos_, turnSin_, cos_ = 1.0, sin_ = 0.0;
  int n_ = 0;
};
