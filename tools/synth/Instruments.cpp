/*
 * Renders one note at a time into a mono buffer, with RenderNote choosing the instrument. Marimba,
 * kalimba, bell and bass add up fading partials, scale the sum and finish with ApplyEnvelope; the
 * ukulele runs a string loop and the pad filters two saws. Marimba, kalimba and bell take their
 * length from the pitch and ignore note.seconds, while ukulele, pad and bass follow it.
 */
#include "tools/synth/Instruments.h"

#include <algorithm>

#include "tools/synth/Envelope.h"
#include "tools/synth/Filters.h"
#include "tools/synth/Oscillators.h"
#include "tools/synth/Rng.h"

namespace {
int Frames(double sec) {
  return static_cast<int>(sec * kSampleRate + 0.5);
}

double Clamp(double v, double lo, double hi) {
  return std::min(hi, std::max(lo, v));
}

// (hz / ref)^e without pow: through Exp2 of the note distance.
double PitchScale(double hz, double refHz, double e) {
  return Exp2(e * Log2(hz / refHz));
}

// A soft noise burst for mallets and thumbs.
void AddStrike(Sound& out, double seconds, double cutoffHz, double amplitude, uint64_t seed) {
  Rng rng(seed);
  OnePole lp(cutoffHz);
  const int n = std::min<int>(Frames(seconds), static_cast<int>(out.size()));
  for (int i = 0; i < n; ++i) {
    // Squaring the falling ramp drops the burst quickly: halfway through it is down to a quarter.
    const double w = 1.0 - static_cast<double>(i) / n;
    out[i] += static_cast<float>(amplitude * w * w * lp.Process(rng.Bipolar()));
  }
}
}  // namespace

void AddPartials(Sound& out, double hz, const Partial* partials, int count) {
  for (int p = 0; p < count; ++p) {
    const double f = hz * partials[p].ratio;
    if (f > 18000.0) continue;
    DampedSine osc(f, partials[p].tauSec, partials[p].amplitude);
    // Past 12 time constants a partial is 100 dB down.
    const std::size_t n = std::min<std::size_t>(out.size(), Frames(12.0 * partials[p].tauSec));
    for (std::size_t i = 0; i < n; ++i) out[i] += static_cast<float>(osc.Next());
  }
}

void ApplyEnvelope(Sound& s, const Adsr& adsr, double holdSec) {
  Envelope env(adsr, holdSec);
  // The buffer only shrinks here, so it must last at least holdSec plus the release; a shorter one
  // would end before the envelope reaches zero.
  s.resize(std::min<std::size_t>(s.size(), env.frames()));
  for (float& v : s) v = static_cast<float>(v * env.Next());
}

Sound Ukulele(const Note& note) {
  // Karplus-Strong: a noise burst circulates in a delay line one period long; the averaging
  // filter in the loop takes the highs away first, as on a real string.
  const double period = kSampleRate / note.hz;
  // Line, averaging (half a sample) and allpass must add up to one period: at 109.7 samples, delay
  // is 109 and frac 0.2. Taking off 0.6 rather than 0.5 keeps frac between 0.1 and 1.1, where the
  // allpass is stable, as long as the floor of 2 is not reached.
  const int delay = std::max(2, static_cast<int>(period - 0.6));
  const double frac = period - 0.5 - delay;  // the allpass makes up the rest
  const double apC = (1.0 - frac) / (1.0 + frac);
  const double t60 = Clamp(2.2 * PitchScale(note.hz, 262.0, -0.5), 0.6, 4.0);
  // The constant is log2(10), so this is 10^(-3 / trips) with hz * t60 trips round the loop: the
  // level falls by 60 dB in t60 seconds.
  const double loss = Exp2(-3.0 * 3.32192809488736 / (note.hz * t60));
  const double release = 0.08;
  Sound out(Frames(note.seconds + release));

  Rng rng(note.seed);
  std::vector<double> line(delay);
  // A fingertip, not a pick: the burst is rounded off, brighter when plucked harder.
  OnePole soften(600.0 + 2800.0 * note.velocity), soften2(600.0 + 2800.0 * note.velocity);
  const int pick = std::max(1, delay / 5);
  std::vector<double> burst(delay);
  for (double& b : burst) b = 1.6 * soften2.Process(soften.Process(rng.Bipolar()));
  double mean = 0;
  // Runs from the end so that burst[i - pick] still holds its original value; going upward would
  // feed changed samples back in.
  for (int i = delay - 1; i >= pick; --i) burst[i] -= burst[i - pick];  // plucked off-centre
  // A constant offset would pass the averaging untouched and die away only through loss, so it is
  // taken out before it enters the loop.
  for (double b : burst) mean += b;
  mean /= delay;
  for (double& b : burst) b -= mean;

  double prev = 0, apIn = 0, apOut = 0;
  OnePole body(4500.0);
  int idx = 0;
  for (std::size_t n = 0; n < out.size(); ++n) {
    const double x = line[idx];
    const double avg = 0.5 * (x + prev);
    prev = x;
    const double ap = apC * avg + apIn - apC * apOut;
    apIn = avg;
    apOut = ap;
    double y = loss * ap;
    if (n < burst.size()) y += burst[n];
    line[idx] = y;
    idx = idx + 1 == delay ? 0 : idx + 1;
    out[n] = static_cast<float>(0.75 * note.velocity * body.Process(y));
  }
  ApplyEnvelope(out, {.attack = 0.002, .release = release}, note.seconds);
  return out;
}

Sound Marimba(const Note& note) {
  // Higher bars ring shorter: at 524 Hz, an octave above the reference, tau is about 0.49 s. The
  // floor of 0.18 also keeps the hold below positive: 0.18 * 5 - 0.3 = 0.6 s.
  const double tau = Clamp(0.75 * PitchScale(note.hz, 262.0, -0.6), 0.18, 1.5);
  const double v = note.velocity;
  // The upper partials scale with v here and again with the whole sound below, so a softer note
  // loses them faster than its fundamental.
  const Partial partials[] = {
      {1.0, 1.0, tau},
      {3.93, 0.28 * v, tau * 0.2},
      {9.54, 0.09 * v * v, 0.03},
  };
  Sound out(Frames(tau * 5.0));
  AddPartials(out, note.hz, partials, 3);
  AddStrike(out, 0.004, 1800.0 + 2500.0 * v, 0.18 * v, note.seed);
  for (float& s : out) s = static_cast<float>(s * 0.35 * v);
  ApplyEnvelope(out, {.attack = 0.001, .release = 0.3}, tau * 5.0 - 0.3);
  return out;
}

Sound Kalimba(const Note& note) {
  const double tau = Clamp(0.9 * PitchScale(note.hz, 523.0, -0.4), 0.3, 1.6);
  const double v = note.velocity;
  const Partial partials[] = {
      {1.0, 1.0, tau},
      {5.87, 0.16 * v, 0.09},
      {2.01, 0.05, tau * 0.4},
  };
  Sound out(Frames(tau * 4.5));
  AddPartials(out, note.hz, partials, 3);
  AddStrike(out, 0.002, 3500.0, 0.12 * v, note.seed);
  for (float& s : out) s = static_cast<float>(s * 0.5 * v);
  // After 4.5 time constants the fundamental is still near 1 percent, so the release has to take
  // it down to zero.
  ApplyEnvelope(out, {.attack = 0.0015, .release = 0.25}, tau * 4.5 - 0.25);
  return out;
}

// There is no noise strike here, so note.seed has no effect.
Sound Bell(const Note& note) {
  const double tau = Clamp(0.8 * PitchScale(note.hz, 1047.0, -0.3), 0.25, 1.4);
  const double v = note.velocity;
  const Partial partials[] = {
      {1.0, 1.0, tau},       {2.0, 0.35, tau * 0.5}, {2.76, 0.3 * v, tau * 0.35},
      {5.4, 0.14 * v, 0.08}, {8.93, 0.06 * v, 0.04},
  };
  Sound out(Frames(tau * 4.0));
  AddPartials(out, note.hz, partials, 5);
  for (float& s : out) s = static_cast<float>(s * 0.4 * v);
  ApplyEnvelope(out, {.attack = 0.001, .release = 0.2}, tau * 4.0 - 0.2);
  return out;
}

Sound Pad(const Note& note) {
  const Adsr adsr{.attack = 0.9, .decay = 2.5, .sustain = 0.75, .release = 1.4};
  Envelope env(adsr, note.seconds);
  Sound out(env.frames());
  Rng rng(note.seed);
  const double detune = Exp2(0.07 / 12.0);  // 7 cents each way
  Saw a(note.hz * detune, rng.Uniform());
  Saw b(note.hz / detune, rng.Uniform());
  // A 220 Hz note at velocity 0.6 gets 734 * 0.84, about 617 Hz; the slow sine below then moves it
  // by up to 25 percent either way.
  const double cutoff = Clamp(2.2 * note.hz + 250.0, 300.0, 2200.0) * (0.6 + 0.4 * note.velocity);
  Svf lp(cutoff, 0.6);
  const double lfoStep = 0.17 / kSampleRate;
  double lfo = rng.Uniform();
  for (std::size_t n = 0; n < out.size(); ++n) {
    // Retuning once in 64 frames spares the sines and divisions of Set on the others. Frame 0 is
    // included, so the sweep applies from the start.
    if (n % 64 == 0) {
      lfo += 64 * lfoStep;
      lp.Set(cutoff * (1.0 + 0.25 * SineCycles(lfo)), 0.6);
    }
    const double x = 0.5 * (a.Next() + b.Next());
    out[n] = static_cast<float>(0.6 * note.velocity * env.Next() * lp.Process(x).low);
  }
  return out;
}

Sound Bass(const Note& note) {
  // These decay times do not depend on pitch.
  const Partial partials[] = {
      {1.0, 1.0, 0.9},
      {2.0, 0.3, 0.45},
      {3.0, 0.1, 0.2},
  };
  const double release = 0.09;
  Sound out(Frames(note.seconds + release));
  AddPartials(out, note.hz, partials, 3);
  AddStrike(out, 0.006, 600.0, 0.25 * note.velocity, note.seed);
  for (float& s : out) s = static_cast<float>(s * 0.3 * note.velocity);
  ApplyEnvelope(out, {.attack = 0.006, .release = release}, note.seconds);
  return out;
}

// With no default label, a compiler can warn about an unhandled instrument; a value outside the
// enum gives an empty sound.
Sound RenderNote(Instrument instrument, const Note& note) {
  switch (instrument) {
    case Instrument::kUkulele: return Ukulele(note);
    case Instrument::kMarimba: return Marimba(note);
    case Instrument::kKalimba: return Kalimba(note);
    case Instrument::kBell: return Bell(note);
    case Instrument::kPad: return Pad(note);
    case Instrument::kBass: return Bass(note);
    case Instrument::kShaker: return Shaker(note);
    case Instrument::kWave: return Wave(note);
    case Instrument::kWoodTap: return WoodTap(note);
  }
  return {};
}

std::string_view InstrumentName(Instrument instrument) {
  switch (instrument) {
    case Instrument::kUkulele: return "ukulele";
    case Instrument::kMarimba: return "marimba";
    case Instrument::kKalimba: return "kalimba";
    case Instrument::kBell: return "bell";
    case Instrument::kPad: return "pad";
    case Instrument::kBass: return "bass";
    case Instrument::kShaker: return "shaker";
    case Instrument::kWave: return "wave";
    case Instrument::kWoodTap: return "woodtap";
  }
  return "?";
}
