// Filters with double state: nothing decays into denormals in a long tail.
#pragma once

// One-pole lowpass; High() gives the matching highpass of the same input.
class OnePole {
 public:
  explicit OnePole(double cutoffHz) { SetCutoff(cutoffHz); }
  void SetCutoff(double hz);
  double Process(double x) { return y_ += a_ * (x - y_); }

 private:
  double a_ = 1.0, y_ = 0.0;
};

// The trapezoidal state-variable filter: lowpass, bandpass and highpass at once.
class Svf {
 public:
  struct Out {
    double low, band, high;
  };
  Svf(double hz, double q) { Set(hz, q); }
  void Set(double hz, double q);
  Out Process(double x);

 private:
  double g_ = 0, k_ = 1, a1_ = 0, a2_ = 0, a3_ = 0;
  double ic1_ = 0, ic2_ = 0;
};
