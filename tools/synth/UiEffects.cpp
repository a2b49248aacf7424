// The interface sounds: they play often, so they are short, soft and dry.
#include "tools/synth/EffectSounds.h"
#include "tools/synth/Effects.h"
#include "tools/synth/Instruments.h"
#include "tools/synth/Mixer.h"

namespace {
constexpr MixSettings kDry{.room = 0.2, .damping = 0.7, .wet = 0.5, .stereo = false};

MixSettings Dry(double level) {
  MixSettings m = kDry;
  m.level = level;
  return m;
}
}  // namespace

Audio ClickTap() {
  // A fingertip on a driftwood plank.
  Mixer mix(0.12, false);
  mix.Add(WoodTap({.hz = 1150, .seconds = 0.09, .velocity = 0.8, .seed = 11}), 0.0, 1.0, 0, 0.1);
  return mix.Finish(Dry(0.5));
}

Audio CardSelectFlick() {
  Mixer mix(0.22, false);
  mix.Add(PaperFlick(21), 0.0, 1.0, 0, 0.1);
  return mix.Finish(Dry(0.45));
}

Audio CardChoiceTick() {
  // Lighter and higher than the click: it repeats as the card is tilted.
  Mixer mix(0.07, false);
  mix.Add(WoodTap({.hz = 2300, .seconds = 0.05, .velocity = 0.6, .seed = 31}), 0.0, 1.0, 0, 0.05);
  return mix.Finish(Dry(0.35));
}

Audio KeyLockClunk() {
  // The key turns a little, catches, and the bolt knocks back: tk-CLUNK, a small rattle.
  Mixer mix(0.36, false);
  mix.Add(WoodTap({.hz = 1900, .seconds = 0.05, .velocity = 0.45, .seed = 41}), 0.0, 1.0, 0, 0.1);
  mix.Add(Clunk(150.0, 0.9, 42), 0.045, 1.0, 0, 0.15);
  mix.Add(WoodTap({.hz = 1400, .seconds = 0.05, .velocity = 0.2, .seed = 43}), 0.16, 1.0, 0, 0.1);
  mix.Add(WoodTap({.hz = 1500, .seconds = 0.05, .velocity = 0.12, .seed = 44}), 0.2, 1.0, 0, 0.1);
  return mix.Finish(Dry(0.65));
}

Audio KeyUnlockChime() {
  // The latch gives, and two bells rise a fifth with a soft octave on top.
  Mixer mix(1.0, false);
  mix.Add(WoodTap({.hz = 2600, .seconds = 0.05, .velocity = 0.6, .seed = 51}), 0.0, 1.0, 0, 0.1);
  mix.Add(Clunk(420.0, 0.35, 52), 0.018, 1.0, 0, 0.1);
  mix.Add(Bell({.hz = 1046.5, .velocity = 0.65, .seed = 53}), 0.07, 1.0, -0.3, 0.4);
  mix.Add(Bell({.hz = 1568.0, .velocity = 0.7, .seed = 54}), 0.15, 1.0, 0.3, 0.4);
  mix.Add(Bell({.hz = 2093.0, .velocity = 0.35, .seed = 55}), 0.23, 1.0, 0.0, 0.5);
  return mix.Finish({.room = 0.5, .wet = 0.8, .level = 0.65, .stereo = true, .fadeOut = 0.3});
}
