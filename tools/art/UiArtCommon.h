// Shared shapes for the interface sprites: shadows, pills, palms, people, waves, stars.
#pragma once

#include "tools/art/ArtCanvas.h"
#include "tools/art/Palette.h"

namespace UiArtDraw {
// A soft ink shadow of a rounded rect, offset downwards.
void RectShadow(ArtCanvas& c, double x, double y, double w, double h, double r, double dy,
                double alpha = 0.22);
// A pill (fully rounded rect) with a vertical gradient and an ink outline.
void Pill(ArtCanvas& c, double x, double y, double w, double h, const Rgb& top, const Rgb& bottom,
          double line);
// A palm from its foot: trunk leaning by lean (fraction of height), a crown of leaves.
void Palm(ArtCanvas& c, double x, double y, double h, double lean, const Rgb& trunk,
          const Rgb& leaf, double line);
// A standing person seen from afar, feet at (x, y); arm raised when wave != 0 (-1 left, 1 right).
void Person(ArtCanvas& c, double x, double y, double h, const Rgb& fill, double wave,
            double line = 0, const Rgb& lineColor = Palette::kInk);
// A wavy line across [x0, x1] at y.
void WaveLine(ArtCanvas& c, double x0, double x1, double y, double amp, double period, double phase,
              const Rgb& color, double width);
// A golden key centred on (cx, cy), turned up to the right; scale 1 is about 110 px long.
void Key(ArtCanvas& c, double cx, double cy, double scale);
// A four-pointed sparkle.
void Sparkle(ArtCanvas& c, double cx, double cy, double r, const Rgb& color);
// Rays around (cx, cy) from r0 to r1, filled with the current source.
void RaysPath(ArtCanvas& c, double cx, double cy, double r0, double r1, int count,
              double fill /* 0..1 of each sector */, double turn);
// A radial gradient source.
void Radial(ArtCanvas& c, double cx, double cy, double r, const Rgb& inner, const Rgb& outer);
}  // namespace UiArtDraw
