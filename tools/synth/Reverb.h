// A small plate of a reverb (parallel damped combs into allpasses, after Schroeder and
// Moorer): mono in, stereo out, the right side slightly detuned for width.
#pragma once

#include <vector>

class Reverb {
 public:
  // room 0..1 sets the length of the tail, damping 0..1 how fast its highs go.
  Reverb(double room, double damping);
  // out gets frames() stereo frames, interleaved, added to what is already there.
  void Process(const std::vector<float>& in, std::vector<float>& out, double wet);

 private:
  struct Comb {
    std::vector<double> buf;
    int idx = 0;
    double store = 0;
  };
  struct Allpass {
    std::vector<double> buf;
    int idx = 0;
  };
  double feedback_, damping_;
  Comb combs_[2][8];
  Allpass allpasses_[2][4];
};
