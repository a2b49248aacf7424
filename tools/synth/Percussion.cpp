// The instruments made of noise: shaker, ocean and the wooden tap.
#include <algorithm>

#include "tools/synth/Envelope.h"
#include "tools/synth/Filters.h"
#include "tools/synth/Instruments.h"
#include "tools/synth/Oscillators.h"
#include "tools/synth/Rng.h"

namespace {
// Rounds to the nearest frame: at 44.1 kHz, 0.0015 s is 66.15 and gives 66.
int Frames(double sec) {
  return static_cast<int>(sec * kSampleRate + 0.5);
}
}  // namespace

Sound Shaker(const Note& note) {
  const double hold = 0.07;
  // The fixed hold sets the length; note.seconds plays no part here.
  Envelope env({.attack = 0.008, .decay = 0.028, .sustain = 0.0, .release = 0.04}, hold);
  Sound out(env.frames());
  Rng rng(note.seed);
  // This draw comes before the noise, so the seed picks a centre from 6200 up to 7400 Hz. Moving
  // it would shift each noise sample that follows.
  Svf band(6200.0 + 1200.0 * rng.Uniform(), 0.9);
  Svf air(9000.0, 0.7);
  for (float& s : out) {
    const double x = rng.Bipolar();
    const double y = band.Process(x).band + 0.35 * air.Process(x).high;
    s = static_cast<float>(0.6 * note.velocity * env.Next() * y);
  }
  return out;
}

Sound Wave(const Note& note) {
  // A swell: rises for 45% of its length, breaks into soft foam at the top, then draws back.
  const int frames = Frames(note.seconds);
  Sound out(frames);
  Rng rng(note.seed);
  Svf body(200.0, 0.5);
  Svf foam(2200.0, 0.6);
  OnePole hush(5000.0);
  const double crest = 0.45;
  double level = 0;
  for (int n = 0; n < frames; ++n) {
    const double p = static_cast<double>(n) / frames;
    // The level and the filter settings are refreshed every 32 frames and held in between. Frame 0
    // is one of those, so they are set before the first sample uses them.
    if (n % 32 == 0) {
      if (p < crest) {
        // A quarter sine, squared, climbs from 0 to 1 at the crest: p = 0.225 gives 0.7071 and so
        // a level of 0.5. The other branch starts from 1 with a squared cosine, so the two meet
        // without a step.
        const double s = SineCycles(0.25 * p / crest);
        level = s * s;
      } else {
        const double c = SineCycles(0.25 * (p - crest) / (1.0 - crest) + 0.25);
        level = c * c;
      }
      body.Set(180.0 + 800.0 * level * level, 0.5);
      foam.Set(1600.0 + 1400.0 * level, 0.6);
    }
    const double x = rng.Bipolar();
    const double spray = hush.Process(foam.Process(x).band);
    // The spray carries level squared here and level once more below, so at half level it has an
    // eighth of its crest weight.
    const double y = body.Process(x).low + 0.2 * level * level * spray;
    out[n] = static_cast<float>(0.6 * note.velocity * level * y);
  }
  return out;
}

Sound WoodTap(const Note& note) {
  // The minimum leaves room for the 0.02 s release and for the click, whose loop writes to out
  // without checking its size.
  const double length = std::max(note.seconds, 0.09);
  const Partial partials[] = {
      {1.0, 1.0, 0.028},
      {2.47, 0.45, 0.014},
      {4.1, 0.2, 0.007},
  };
  Sound out(Frames(length));
  AddPartials(out, note.hz, partials, 3);
  Rng rng(note.seed);
  Svf click(note.hz * 2.0, 1.2);
  const int clickFrames = Frames(0.0015);
  for (int i = 0; i < clickFrames; ++i) {
    const double w = 1.0 - static_cast<double>(i) / clickFrames;
    out[i] += static_cast<float>(0.5 * w * click.Process(rng.Bipolar()).band);
  }
  for (float& s : out) s = static_cast<float>(s * 0.6 * note.velocity);
  ApplyEnvelope(out, {.attack = 0.0007, .release = 0.02}, length - 0.02);
  return out;
}
