/*
 * Draws reusable vector shapes as free functions that work through the cairo context of the canvas
 * they are given. Most build a path, choose a source and paint it, leaving their colour and line
 * width behind on the context; Key is the one that wraps its work in save and restore. RaysPath
 * and Radial do half a job each: the first leaves a path and the second a source, and the caller
 * combines them and fills. Y grows downwards, so "up" is a subtraction and negative angles point
 * above the horizontal.
 */
#include "tools/art/UiArtCommon.h"

#include <cmath>
#include <initializer_list>

using namespace Palette;

namespace UiArtDraw {
void RectShadow(ArtCanvas& c, double x, double y, double w, double h, double r, double dy,
                double alpha) {
  c.RoundedRect(x, y + dy, w, h, r);
  c.Fill(kInk.WithAlpha(alpha));
}

void Pill(ArtCanvas& c, double x, double y, double w, double h, const Rgb& top, const Rgb& bottom,
          double line) {
  c.RoundedRect(x, y, w, h, h / 2);
  c.VerticalGradient(y, top, y + h, bottom);
  // The path is kept so that the outline can reuse it. When line is 0 nothing else consumes it, so
  // the final cairo_new_path stops the pill from leaking into the next shape.
  cairo_fill_preserve(c.cr());
  if (line > 0) {
    c.SetColor(kInk);
    cairo_set_line_width(c.cr(), line);
    cairo_stroke(c.cr());
  }
  cairo_new_path(c.cr());
}

void Palm(ArtCanvas& c, double x, double y, double h, double lean, const Rgb& trunk,
          const Rgb& leaf, double line) {
  cairo_t* cr = c.cr();
  // The crown point. With h 170 and lean 0.18 it sits 30.6 to the right of the foot; a negative
  // lean moves it left.
  const double tx = x + lean * h, ty = y - h;
  const double tw = h * 0.045;
  // Trunk: a tapering curved band.
  cairo_new_path(cr);
  cairo_move_to(cr, x - tw, y);
  cairo_curve_to(cr, x - tw, y - h * 0.5, tx - tw * 0.6 - lean * h * 0.3, ty + h * 0.3,
                 tx - tw * 0.6, ty);
  cairo_line_to(cr, tx + tw * 0.6, ty);
  cairo_curve_to(cr, tx + tw * 0.6 - lean * h * 0.3, ty + h * 0.3, x + tw, y - h * 0.5, x + tw, y);
  cairo_close_path(cr);
  c.FillStroke(trunk, kInk, line);
  // Rings on the trunk.
  if (line > 0) {
    cairo_set_line_width(cr, line * 0.6);
    c.SetColor(kInk.WithAlpha(0.45));
    for (int i = 1; i < 6; ++i) {
      const double t = i / 6.0;
      // The squared t follows the trunk's bend: halfway up, a ring has moved only a quarter of the
      // lean. The factor 1 - 0.4t matches the taper, reaching the crown's half width of 0.6 tw at
      // t = 1.
      const double px = x + (tx - x) * t * t, py = y - h * t;
      cairo_new_path(cr);
      cairo_move_to(cr, px - tw * (1 - 0.4 * t), py);
      cairo_line_to(cr, px + tw * (1 - 0.4 * t), py - tw * 0.3);
      cairo_stroke(cr);
    }
  }
  // Leaves: drooping blades around the crown.
  const double L = h * 0.5;
  const double angles[] = {-2.9, -2.35, -1.75, -1.2, -0.6, -0.05};
  for (int i = 0; i < 6; ++i) {
    const double a = angles[i];
    // The tip is flattened vertically and then dropped by 0.35 L, while the middle is lifted a
    // little, which makes the blade arch. For a = -0.05 the middle lies about 0.08 L above the
    // crown and the tip about 0.32 L below it.
    const double ex = tx + std::cos(a) * L, ey = ty + std::sin(a) * L * 0.55 + L * 0.35;
    const double mx = tx + std::cos(a) * L * 0.55, my = ty + std::sin(a) * L * 0.6 - L * 0.05;
    const double nx = -std::sin(a), ny = std::cos(a);
    const double wdt = L * 0.16;
    // Crown, one side, tip, other side: four points as x, y pairs, pushed out from the middle
    // along the normal.
    const double pts[] = {tx, ty, mx + nx * wdt, my + ny * wdt,
                          ex, ey, mx - nx * wdt, my - ny * wdt};
    c.Blob(pts, 4, 0.55);
    c.FillStroke(i % 2 ? leaf : leaf.Darker(0.85), kInk, line);
  }
  // Coconuts.
  for (int i = 0; i < 2; ++i) {
    c.Ellipse(tx - tw * 0.8 + i * tw * 1.6, ty + tw * 0.9, tw * 0.9, tw * 0.9);
    c.FillStroke(kWood, kInk, line * 0.8);
  }
}

void Person(ArtCanvas& c, double x, double y, double h, const Rgb& fill, double wave, double line,
            const Rgb& lineColor) {
  cairo_t* cr = c.cr();
  const double hr = h * 0.13;
  const double bw = h * 0.34;
  // Body: shoulders to feet, legs split at the bottom.
  cairo_new_path(cr);
  // Shoulder line, set so that body and head just meet. For h = 150, hr is 19.5 and the body's top
  // is 110.1 above the feet, where the head's lower edge ends at about 110.0.
  const double sy = y - h + hr * 2.2;
  cairo_move_to(cr, x - bw * 0.5, sy + bw * 0.35);
  cairo_curve_to(cr, x - bw * 0.5, sy, x - bw * 0.2, sy - h * 0.02, x, sy - h * 0.02);
  cairo_curve_to(cr, x + bw * 0.2, sy - h * 0.02, x + bw * 0.5, sy, x + bw * 0.5, sy + bw * 0.35);
  cairo_line_to(cr, x + bw * 0.42, y - h * 0.38);
  cairo_line_to(cr, x + bw * 0.36, y);
  cairo_line_to(cr, x + bw * 0.06, y);
  cairo_line_to(cr, x, y - h * 0.3);
  cairo_line_to(cr, x - bw * 0.06, y);
  cairo_line_to(cr, x - bw * 0.36, y);
  cairo_line_to(cr, x - bw * 0.42, y - h * 0.38);
  cairo_close_path(cr);
  c.FillStroke(fill, lineColor, line);
  // Arms.
  cairo_set_line_width(cr, h * 0.09);
  for (int side = -1; side <= 1; side += 2) {
    c.SetColor(fill);
    cairo_new_path(cr);
    cairo_move_to(cr, x + side * bw * 0.42, sy + h * 0.05);
    // An exact comparison, so wave must be precisely -1 or 1 to raise an arm; any other value
    // leaves both hanging.
    if (wave == side) {
      cairo_curve_to(cr, x + side * bw * 0.8, sy, x + side * bw * 0.9, sy - h * 0.12,
                     x + side * bw * 0.85, sy - h * 0.28);
    } else {
      cairo_curve_to(cr, x + side * bw * 0.6, sy + h * 0.15, x + side * bw * 0.62, sy + h * 0.25,
                     x + side * bw * 0.58, sy + h * 0.36);
    }
    cairo_stroke(cr);
  }
  c.Ellipse(x, y - h + hr, hr, hr * 1.05);
  c.FillStroke(fill, lineColor, line);
}

void WaveLine(ArtCanvas& c, double x0, double x1, double y, double amp, double period, double phase,
              const Rgb& color, double width) {
  cairo_t* cr = c.cr();
  cairo_new_path(cr);
  // Samples every 4 units, with a small tolerance for rounding at the right end. If the span is
  // not a multiple of 4, the line stops short of x1 by less than one step.
  for (double x = x0; x <= x1 + 0.01; x += 4) {
    const double yy = y + std::sin((x - x0) / period * 2 * M_PI + phase) * amp;
    if (x == x0)
      cairo_move_to(cr, x, yy);
    else
      cairo_line_to(cr, x, yy);
  }
  c.SetColor(color);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

void Sparkle(ArtCanvas& c, double cx, double cy, double r, const Rgb& color) {
  cairo_t* cr = c.cr();
  cairo_new_path(cr);
  cairo_move_to(cr, cx, cy - r);
  cairo_curve_to(cr, cx + r * 0.12, cy - r * 0.12, cx + r * 0.12, cy - r * 0.12, cx + r, cy);
  cairo_curve_to(cr, cx + r * 0.12, cy + r * 0.12, cx + r * 0.12, cy + r * 0.12, cx, cy + r);
  cairo_curve_to(cr, cx - r * 0.12, cy + r * 0.12, cx - r * 0.12, cy + r * 0.12, cx - r, cy);
  cairo_curve_to(cr, cx - r * 0.12, cy - r * 0.12, cx - r * 0.12, cy - r * 0.12, cx, cy - r);
  cairo_close_path(cr);
  c.Fill(color);
}

void RaysPath(ArtCanvas& c, double cx, double cy, double r0, double r1, int count, double fill,
              double turn) {
  cairo_t* cr = c.cr();
  cairo_new_path(cr);
  // The divisor makes a count of 0 invalid. With 14 rays and fill 0.5, a sector is about 25.7
  // degrees and the ray takes the first 12.9 of it.
  const double step = 2 * M_PI / count;
  for (int i = 0; i < count; ++i) {
    const double a0 = turn + i * step, a1 = a0 + step * fill;
    cairo_move_to(cr, cx + std::cos(a0) * r0, cy + std::sin(a0) * r0);
    cairo_line_to(cr, cx + std::cos(a0) * r1, cy + std::sin(a0) * r1);
    cairo_arc(cr, cx, cy, r1, a0, a1);
    cairo_line_to(cr, cx + std::cos(a1) * r0, cy + std::sin(a1) * r0);
    // Runs back along the inner radius from a1 to a0. A plain cairo_arc would go the long way
    // round the circle instead.
    cairo_arc_negative(cr, cx, cy, r0, a1, a0);
    cairo_close_path(cr);
  }
}

void Radial(ArtCanvas& c, double cx, double cy, double r, const Rgb& inner, const Rgb& outer) {
  cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
  cairo_pattern_add_color_stop_rgba(p, 0, inner.r, inner.g, inner.b, inner.a);
  cairo_pattern_add_color_stop_rgba(p, 1, outer.r, outer.g, outer.b, outer.a);
  cairo_set_source(c.cr(), p);
  // The context holds its own reference, so this releases just the local one. Past r the outer
  // colour continues, so callers wanting a fade pass an outer alpha of 0.
  cairo_pattern_destroy(p);
}

void Key(ArtCanvas& c, double cx, double cy, double scale) {
  cairo_t* cr = c.cr();
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, -M_PI / 4);
  cairo_scale(cr, scale, scale);
  auto shapes = [&](bool ring) {
    cairo_new_path(cr);
    if (ring) {
      cairo_arc(cr, -26, 0, 22, 0, 2 * M_PI);
      // Starts the hole separately; otherwise cairo would join the two circles with a line.
      cairo_new_sub_path(cr);
      cairo_arc(cr, -30, 0, 8, 0, 2 * M_PI);
    } else {
      cairo_rectangle(cr, -8, -7, 52, 14);
      cairo_rectangle(cr, 26, 5, 8, 15);
      cairo_rectangle(cr, 38, 5, 7, 11);
    }
  };
  // Outline under, fill over, so overlapping parts read as one shape.
  for (bool ring : {true, false}) {
    shapes(ring);
    c.SetColor(kInk);
    cairo_set_line_width(cr, 10);
    cairo_stroke(cr);
  }
  // Both circles of the ring run the same way, so the winding rule would fill the hole. Even-odd
  // leaves it open.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  // The ring comes last here, to cover the shaft's end, which reaches 4 units under it.
  for (bool ring : {false, true}) {
    shapes(ring);
    c.VerticalGradient(-24, kSun.Lighter(0.3), 24, kSunset);
    cairo_fill(cr);
  }
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  cairo_restore(cr);
}
}  // namespace UiArtDraw
