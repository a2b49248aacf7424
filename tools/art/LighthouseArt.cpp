/*
 * Paints a striped lighthouse and, separately, its light beam. Both work from coordinates given by
 * the caller, and Tower scales its widths with the height, while gaps and line widths stay fixed.
 */
#include "tools/art/LighthouseArt.h"

#include "tools/art/EventCardKit.h"
#include "tools/art/Palette.h"
#include "tools/art/SceneCardKit.h"

using namespace Palette;

namespace LighthouseArt {
// The point (x, y) is the middle of the base. A height of 100 gives half widths of 17 below and 11
// above.
void Tower(ArtCanvas& c, double x, double y, double h, bool lit) {
  cairo_t* cr = c.cr();
  const double b = h * 0.17, t = h * 0.11;
  auto tower = [&] { EventCardKit::Polygon(c, {x - b, y, x - t, y - h, x + t, y - h, x + b, y}); };
  tower();
  c.FillStroke(kCream, kInk, 4);
  cairo_save(cr);
  tower();
  cairo_clip(cr);
  for (int i = 0; i < 3; ++i)
    SceneKit::Rect(c, x - b, y - h * (0.25 + i * 0.28), 2 * b, h * 0.12, kCoral);
  cairo_restore(cr);
  // The stripes paint over the inner half of the outline, so it is stroked again.
  tower();
  EventCardKit::Stroke(c, kInk, 4);
  c.RoundedRect(x - t * 1.5, y - h - 8, t * 3, 10, 4);
  c.FillStroke(kInk.Lighter(0.2), kInk, 3);
  c.RoundedRect(x - t, y - h - 8 - t * 1.6, t * 2, t * 1.6, 5);
  c.FillStroke(lit ? kSun.Lighter(0.4) : kStone.Darker(0.7), kInk, 4);
  EventCardKit::Polygon(c, {x - t * 1.3, y - h - 8 - t * 1.6, x, y - h - 8 - t * 2.8, x + t * 1.3,
                            y - h - 8 - t * 1.6});
  c.FillStroke(kCoral, kInk, 4);
  if (lit) SceneKit::Glow(c, x, y - h - 8 - t * 0.8, h * 0.45, kSun.Lighter(0.3), 0.8);
}

void Beam(ArtCanvas& c, double x, double y, double xEnd, double yTop, double yBottom,
          double alpha) {
  cairo_t* cr = c.cr();
  // Fades along x only, from alpha at the lamp to nothing at xEnd, which may lie on either side.
  cairo_pattern_t* beam = cairo_pattern_create_linear(x, 0, xEnd, 0);
  cairo_pattern_add_color_stop_rgba(beam, 0, kSun.r, kSun.g, kSun.b, alpha);
  cairo_pattern_add_color_stop_rgba(beam, 1, kSun.r, kSun.g, kSun.b, 0.0);
  EventCardKit::Polygon(c, {x, y, xEnd, yTop, xEnd, yBottom});
  cairo_set_source(cr, beam);
  cairo_fill(cr);
  cairo_pattern_destroy(beam);
}
}  // namespace LighthouseArt
