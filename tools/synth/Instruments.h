// The island band: each instrument renders one note as a mono sound that starts and ends at
// zero. Pitched ones read hz; the shaker, the waves and the tap read only what they need.
#pragma once

#include <cstdint>
#include <string_view>

#include "tools/synth/Audio.h"

struct Adsr;

enum class Instrument {
  kUkulele,  // plucked nylon string; rings until `seconds`, then is damped
  kMarimba,  // wooden bar over a tube; rings out on its own
  kKalimba,  // thumb-piano tine
  kBell,     // small bright chime, for sparkles and the unlock
  kPad,      // warm filtered saws with a slow swell
  kBass,     // soft round plucked bass
  kShaker,   // a seed shaker hit
  kWave,     // one ocean swell, `seconds` long
  kWoodTap,  // a small wooden knock
};

struct Note {
  double hz = 440.0;
  double seconds = 0.5;   // how long the note is held
  double velocity = 0.8;  // 0..1: louder and brighter
  uint64_t seed = 1;      // for the noise in the attack
};

Sound RenderNote(Instrument instrument, const Note& note);
std::string_view InstrumentName(Instrument instrument);

// The pitched voices.
Sound Ukulele(const Note& note);
Sound Marimba(const Note& note);
Sound Kalimba(const Note& note);
Sound Bell(const Note& note);
Sound Pad(const Note& note);
Sound Bass(const Note& note);
// The noisy ones (Percussion.cpp).
Sound Shaker(const Note& note);
Sound Wave(const Note& note);
Sound WoodTap(const Note& note);

// A bank of fading sines added into `out` from frame 0; partials above 18 kHz are left out.
struct Partial {
  double ratio, amplitude, tauSec;
};
void AddPartials(Sound& out, double hz, const Partial* partials, int count);
// Shapes `s` in place by an envelope held for holdSec; the sound is cut to the envelope.
void ApplyEnvelope(Sound& s, const Adsr& adsr, double holdSec);
