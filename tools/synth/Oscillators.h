// The few maths functions the synthesis needs, written out as fixed polynomials so that no
// libm can change a bit of the output, and the oscillators built on them.
#pragma once

inline constexpr double kPi = 3.14159265358979323846;

// sin(2 pi x), x in cycles; error below 1e-9.
double SineCycles(double x);
// 2^x; relative error below 1e-12.
double Exp2(double x);
// log2(x) for x > 0; absolute error below 1e-13.
double Log2(double x);
// The multiplier per sample that makes a level fall by e every tauSec.
double DecayPerSample(double tauSec);
// Equal temperament, A4 = 69 = 440 Hz; fractional notes detune.
double MidiToHz(double midi);

// A sine that fades exponentially: a rotating phasor, so one multiply-add per sample.
class DampedSine {
 public:
  DampedSine(double hz, double tauSec, double amplitude);
  double Next() {
    const double out = im_;
    const double re = re_ * c_ - im_ * s_;
    im_ = re_ * s_ + im_ * c_;
    re_ = re;
    return out;
  }

 private:
  double re_, im_, c_, s_;
};

// A band-limited sawtooth (PolyBLEP) in [-1, 1].
class Saw {
 public:
  Saw(double hz, double phase) : phase_(phase) { SetHz(hz); }
  void SetHz(double hz);
  double Next();

 private:
  double phase_, step_ = 0;
};
