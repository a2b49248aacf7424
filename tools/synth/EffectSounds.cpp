/*
 * Builds short mono effect sounds sample by sample from sines and filtered noise. Each function
 * sizes its buffer, fills it from oscillators and filters that carry their state from one sample
 * to the next, and shapes the level so that the sound fades out. Those that use noise take a seed
 * for their own generator, so equal arguments give equal sounds.
 */
#include "tools/synth/EffectSounds.h"

#include <algorithm>

#include "tools/synth/Envelope.h"
#include "tools/synth/Filters.h"
#include "tools/synth/Instruments.h"
#include "tools/synth/Oscillators.h"
#include "tools/synth/Rng.h"

namespace {
// Rounds to the nearest frame: 0.2 s is 8820 frames at 44100 Hz.
int Frames(double sec) {
  return static_cast<int>(sec * kSampleRate + 0.5);
}
}  // namespace

Sound PaperFlick(uint64_t seed) {
  Sound out(Frames(0.2));
  Rng rng(seed);
  Svf band(900.0, 1.3);
  const double fall = DecayPerSample(0.04);
  double level = 1.0;
  for (std::size_t n = 0; n < out.size(); ++n) {
    const double t = static_cast<double>(n) / kSampleRate;
    // The filter is retuned every 16 samples, about 0.36 ms, which spares the work of doing it for
    // each one. Sample 0 is included, so the sweep is set from the start.
    if (n % 16 == 0) {
      // The centre climbs from 900 to 4300 Hz in 60 ms, then sinks to 2700 Hz by 180 ms and stays
      // there. At 30 ms it is at 2600 Hz.
      const double hz =
          t < 0.06 ? 900.0 + 3400.0 * t / 0.06 : 4300.0 - 1600.0 * std::min(1.0, (t - 0.06) / 0.12);
      band.Set(hz, 1.3);
    }
    double env;
    // level does not start to fall until the 10 ms rise is over, so the two parts meet at about 1
    // without a jump.
    if (t < 0.01) {
      env = t / 0.01;
    } else {
      env = level;
      level *= fall;
    }
    // The edge of the card flutters as it leaves the stack.
    const double flutter = 1.0 + 0.4 * SineCycles(70.0 * t);
    out[n] = static_cast<float>(0.9 * env * flutter * band.Process(rng.Bipolar()).band);
  }
  DampedSine knock(175.0, 0.03, 0.35);
  for (std::size_t n = 0; n < out.size(); ++n) out[n] += static_cast<float>(knock.Next());
  // 0.16 s of hold and 0.04 s of release add up to the 0.2 s of the buffer; change them together.
  ApplyEnvelope(out, {.attack = 0.002, .release = 0.04}, 0.16);
  return out;
}

// The pitch starts at startHz and closes in on endHz as glide shrinks: from 120 to 40 Hz, a glide
// of 0.5 gives 80 Hz. The release takes the last 0.05 s, so seconds has to be longer than that.
Sound Thud(double startHz, double endHz, double tauSec, double seconds, uint64_t seed) {
  Sound out(Frames(seconds));
  Rng rng(seed);
  OnePole dark(280.0);
  const double glideMul = DecayPerSample(0.035), ampMul = DecayPerSample(tauSec),
               puffMul = DecayPerSample(0.02);
  double glide = 1.0, amp = 1.0, puff = 0.6, phase = 0.0;
  for (float& s : out) {
    const double hz = endHz + (startHz - endHz) * glide;
    // Adding up the phase in cycles keeps the wave continuous while the pitch moves.
    phase += hz / kSampleRate;
    s = static_cast<float>(amp * SineCycles(phase) + puff * dark.Process(rng.Bipolar()));
    glide *= glideMul;
    amp *= ampMul;
    puff *= puffMul;
  }
  ApplyEnvelope(out, {.attack = 0.008, .release = 0.05}, seconds - 0.05);
  return out;
}

Sound Sigh(double fromMidi, double toMidi, double seconds, double velocity) {
  // The release is taken out of the total length, so seconds has to be more than 0.45 to leave any
  // hold.
  const double release = 0.45;
  Envelope env({.attack = 0.06, .decay = 0.9, .sustain = 0.55, .release = release},
               seconds - release);
  Sound out(env.frames());
  OnePole soft(1300.0);
  double phase = 0.0;
  for (std::size_t n = 0; n < out.size(); ++n) {
    const double t = static_cast<double>(n) / kSampleRate;
    // Hold, slide down between 0.2 s and 0.9 s, then stay.
    const double p = std::clamp((t - 0.2) / 0.7, 0.0, 1.0);
    // Half a cosine turn eases the slide at both ends: p of 0, 0.5 and 1 gives 0, 0.5 and 1, so
    // the midpoint between the notes comes at 0.55 s.
    const double slide = 0.5 - 0.5 * SineCycles(0.5 * p + 0.25);
    // Vibrato grows over the first 0.7 s to 0.14 of a semitone either way, five times a second.
    const double vibrato = 0.14 * std::min(1.0, t / 0.7) * SineCycles(5.0 * t);
    phase += MidiToHz(fromMidi + (toMidi - fromMidi) * slide + vibrato) / kSampleRate;
    const double tone =
        SineCycles(phase) + 0.3 * SineCycles(2.0 * phase) + 0.12 * SineCycles(3.0 * phase);
    out[n] = static_cast<float>(0.5 * velocity * env.Next() * soft.Process(tone));
  }
  return out;
}

Sound Clunk(double hz, double velocity, uint64_t seed) {
  const Partial partials[] = {
      {1.0, 1.0, 0.07},
      {2.27, 0.6, 0.04},
      {4.8, 0.3, 0.022},
      {8.27, 0.12, 0.011},
  };
  Sound out(Frames(0.3));
  // The count has to match the rows of partials.
  AddPartials(out, hz, partials, 4);
  Rng rng(seed);
  OnePole dark(500.0);
  // 30 ms is 1323 frames, well inside the 0.3 s buffer that the loop writes to. Squaring w makes
  // the noise drop quickly: halfway through it is at a quarter.
  const int puff = Frames(0.03);
  for (int i = 0; i < puff; ++i) {
    const double w = 1.0 - static_cast<double>(i) / puff;
    out[i] += static_cast<float>(1.2 * w * w * dark.Process(rng.Bipolar()));
  }
  // Runs after the partials and the noise are summed, so it dulls both.
  OnePole muffle(1800.0);
  for (float& s : out) s = static_cast<float>(0.5 * velocity * muffle.Process(s));
  ApplyEnvelope(out, {.attack = 0.001, .release = 0.05}, 0.25);
  return out;
}

Sound Shimmer(double seconds, double velocity, uint64_t seed) {
  Sound out(Frames(seconds));
  Rng rng(seed);
  Svf band(9000.0, 2.0);
  for (std::size_t n = 0; n < out.size(); ++n) {
    // Position runs from 0 to just under 1 whatever the length, so a longer shimmer stretches the
    // swell and still has 23 twinkles.
    const double p = static_cast<double>(n) / out.size();
    const double swell = SineCycles(0.5 * p);  // 0 -> 1 -> 0
    const double twinkle = 0.6 + 0.4 * SineCycles(23.0 * p);
    // Squaring the swell softens both ends: a quarter of the way in, 0.71 becomes 0.5.
    out[n] = static_cast<float>(0.25 * velocity * swell * swell * twinkle *
                                band.Process(rng.Bipolar()).band);
  }
  return out;
}
