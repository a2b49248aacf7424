/*
 * Renders single notes from each instrument and measures the result: clean edges, a sane peak,
 * loudness that follows velocity, length that follows the hold, and pitch. The pitch test compares
 * spectral strength at closely spaced frequencies around the requested one. Seeds are fixed where
 * level or pitch is measured, so such a check sees the same note on each run.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tools/synth/Instruments.h"
#include "tools/synth/Oscillators.h"

namespace {
// The edge and loudness tests loop over this list, so a new instrument is covered by them only
// once it is added here.
constexpr Instrument kAll[] = {Instrument::kUkulele, Instrument::kMarimba, Instrument::kKalimba,
                               Instrument::kBell,    Instrument::kPad,     Instrument::kBass,
                               Instrument::kShaker,  Instrument::kWave,    Instrument::kWoodTap};

double Rms(const Sound& s) {
  double sum = 0;
  for (float v : s) sum += static_cast<double>(v) * v;
  return s.empty() ? 0.0 : std::sqrt(sum / s.size());
}

TEST(Instruments, EveryNoteStartsAndEndsAtSilenceAndStaysInRange) {
  for (Instrument inst : kAll) {
    SCOPED_TRACE(std::string(InstrumentName(inst)));
    const Sound s = RenderNote(inst, {.hz = 330, .seconds = 0.4, .velocity = 0.9, .seed = 3});
    // Also guards the reads of s[1], front() and back() below, so it has to be an ASSERT.
    ASSERT_GT(s.size(), 1000u);
    double peak = 0;
    bool finite = true;
    for (float v : s) {
      finite = finite && std::isfinite(v);
      peak = std::fmax(peak, std::fabs(v));
    }
    EXPECT_TRUE(finite);
    EXPECT_GT(peak, 0.01);
    EXPECT_LT(peak, 1.0);
    EXPECT_EQ(s.front(), 0.0f);
    // The limit scales with the peak, so quiet instruments are held to the same relative silence;
    // the small constant absorbs float rounding.
    EXPECT_LT(std::fabs(s.back()), 1e-4 * peak + 1e-7);
    // The first millisecond only ramps up: no step at note-on.
    EXPECT_LT(std::fabs(s[1]), 0.05 * peak);
  }
}

TEST(Instruments, SofterNotesAreQuieter) {
  for (Instrument inst : kAll) {
    // Both notes share a seed and differ only in velocity. Amplitude in proportion to velocity
    // would give a ratio of one third, well under the 0.6 allowed.
    const Note loud{.hz = 440, .seconds = 0.5, .velocity = 0.9, .seed = 7};
    Note soft = loud;
    soft.velocity = 0.3;
    EXPECT_LT(Rms(RenderNote(inst, soft)), 0.6 * Rms(RenderNote(inst, loud)))
        << InstrumentName(inst);
  }
}

TEST(Instruments, HeldNotesLastAsLongAsTheyAreHeld) {
  for (Instrument inst :
       {Instrument::kUkulele, Instrument::kPad, Instrument::kBass, Instrument::kWave}) {
    for (double seconds : {0.2, 1.0, 3.0}) {
      const double length =
          static_cast<double>(RenderNote(inst, {.hz = 220, .seconds = seconds}).size()) /
          kSampleRate;
      // The millisecond below allows for rounding to frames, the 1.5 s above for the sound's
      // release.
      EXPECT_GE(length, seconds - 1e-3) << InstrumentName(inst) << " " << seconds;
      EXPECT_LE(length, seconds + 1.5) << InstrumentName(inst) << " " << seconds;
    }
  }
}

// |DFT| of a Hann-windowed stretch at one frequency.
double Magnitude(const Sound& s, std::size_t from, std::size_t n, double hz) {
  // The caller must make sure that from + n does not pass the end of s. Correlating with a cosine
  // and a sine and taking the hypotenuse makes the result independent of the note's phase.
  double re = 0, im = 0;
  const double step = hz / kSampleRate;
  for (std::size_t i = 0; i < n; ++i) {
    // The window fades both ends to zero, so cutting the note mid-cycle does not smear its energy
    // over neighbouring frequencies.
    const double w = 0.5 - 0.5 * std::cos(2.0 * kPi * i / n);
    const double x = w * s[from + i];
    re += x * std::cos(2.0 * kPi * step * i);
    im -= x * std::sin(2.0 * kPi * step * i);
  }
  return std::hypot(re, im);
}

TEST(Instruments, PitchedVoicesAreInTune) {
  const struct {
    Instrument inst;
    int midi;
  } cases[] = {
      {Instrument::kUkulele, 60}, {Instrument::kUkulele, 67}, {Instrument::kUkulele, 76},
      {Instrument::kUkulele, 81}, {Instrument::kUkulele, 88}, {Instrument::kMarimba, 57},
      {Instrument::kMarimba, 76}, {Instrument::kMarimba, 91}, {Instrument::kKalimba, 69},
      {Instrument::kKalimba, 86}, {Instrument::kBell, 84},    {Instrument::kBass, 40},
      {Instrument::kBass, 48},    {Instrument::kPad, 57},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(InstrumentName(c.inst)) + " " + std::to_string(c.midi));
    const double hz = MidiToHz(c.midi);
    const Sound s = RenderNote(c.inst, {.hz = hz, .seconds = 2.0, .velocity = 0.8, .seed = 9});
    // Skips the first 50 ms, where the attack blurs the pitch. Below 200 Hz a cent is fewer hertz,
    // so the stretch is doubled to tell neighbours apart; that applies to both bass notes.
    const std::size_t from = kSampleRate / 20, n = 16384 * (hz < 200 ? 2 : 1);
    ASSERT_GE(s.size(), from + n);
    // Scan a semitone either way in steps of a cent; the fundamental must be the peak.
    double bestCents = 0, best = 0;
    for (int cents = -100; cents <= 100; ++cents) {
      const double m = Magnitude(s, from, n, hz * std::exp2(cents / 1200.0));
      if (m > best) best = m, bestCents = cents;
    }
    EXPECT_LE(std::fabs(bestCents), 6.0);
    // Half a semitone up, the strength must be under a quarter of the peak, so a broad hump does
    // not pass for a pitch.
    EXPECT_GT(best, 4.0 * Magnitude(s, from, n, hz * std::exp2(0.5 / 12.0)));
  }
}
}  // namespace
