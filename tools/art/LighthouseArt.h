// The island's lighthouse as the ending pictures draw it: the striped tower with its lamp, and
// the beam it throws across the sky.
#pragma once

#include "tools/art/ArtCanvas.h"

namespace LighthouseArt {
// The tower standing on (x, y), h tall to the gallery; the lamp lit (with its glow) or dark.
void Tower(ArtCanvas& c, double x, double y, double h, bool lit);
// A wedge of light from the lamp at (x, y) to the right edge xEnd, between yTop and yBottom
// there, fading from alpha to nothing.
void Beam(ArtCanvas& c, double x, double y, double xEnd, double yTop, double yBottom, double alpha);
}  // namespace LighthouseArt
