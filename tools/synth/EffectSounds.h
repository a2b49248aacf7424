// One-off sounds the effects are built from, beside the instruments.
#pragma once

#include <cstdint>

#include "tools/synth/Audio.h"

// A card lifted off the table: a quick rising rustle of paper over a soft knock.
Sound PaperFlick(uint64_t seed);
// A soft body blow: a low sine whose pitch drops, with a puff of dark noise.
Sound Thud(double startHz, double endHz, double tauSec, double seconds, uint64_t seed);
// A breathy held tone that slides from one note to another with a slow vibrato.
Sound Sigh(double fromMidi, double toMidi, double seconds, double velocity);
// A bolt that will not move: dull, low, metallic knock.
Sound Clunk(double hz, double velocity, uint64_t seed);
// A faint airy shimmer, swelling in and out over `seconds`.
Sound Shimmer(double seconds, double velocity, uint64_t seed);
