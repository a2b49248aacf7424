/*
 * Paints three card grounds, one sandy, one magic and one dusky, and supplies the colour, path and
 * light helpers they are built from. A ground goes down in layers: the bordered card, a gradient
 * over the inner area, scattered detail inside a clip on that area, and the frame lines once the
 * clip is gone. The helpers share one cairo context, and with it the current path, colour, line
 * width and dash, so a path has to be built right before the call that fills or strokes it. The
 * scatter runs on fixed seeds.
 */
#include "tools/art/EventCardKit.h"

#include <cmath>

#include "tools/art/Palette.h"

using namespace Palette;

namespace EventCardKit {
namespace {
// With kW at 700 this is 49; the inner area takes 0.7 of it, 34.3, for its tighter corners.
constexpr double kOuterR = kW * 0.07;
constexpr double kInset = 26;

void OuterBorder(ArtCanvas& c, const Rgb& fill) {
  c.RoundedRect(3, 3, kW - 6, kH - 6, kOuterR);
  c.FillStroke(fill, kInk, kLine);
}

// Sets the path and paints nothing. Filling, stroking or clipping uses the path up, so the grounds
// call this again before each of those steps.
void InnerPath(ArtCanvas& c) {
  c.RoundedRect(kInset, kInset, kW - 2 * kInset, kH - 2 * kInset, kOuterR * 0.7);
}

// Radial fill of the inner area from a centre colour to an edge colour.
void RadialInner(ArtCanvas& c, double cx, double cy, double r, const Rgb& in, const Rgb& out) {
  cairo_t* cr = c.cr();
  InnerPath(c);
  // Both circles share one centre, so the colour depends on the distance from it alone. The
  // farthest inner corner is about 595 from (kCx, kCy), so radii of 620 and 650 reach past it.
  cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
  cairo_pattern_add_color_stop_rgba(p, 0, in.r, in.g, in.b, in.a);
  cairo_pattern_add_color_stop_rgba(p, 1, out.r, out.g, out.b, out.a);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  // The context holds its own reference to the source pattern, so this only gives up ours.
  cairo_pattern_destroy(p);
}

// Small diamonds in the four corners of a frame line.
void CornerDiamonds(ArtCanvas& c, double inset, double size, const Rgb& fill, const Rgb& line) {
  for (double x : {inset, kW - inset})
    for (double y : {inset, kH - inset}) {
      Polygon(c, {x, y - size, x + size, y, x, y + size, x - size, y});
      c.FillStroke(fill, line, 3);
    }
}
}  // namespace

// Blends all four channels, alpha included. At t = 0 the result is a, at 1 it is b; t is not
// clamped, so values outside 0..1 overshoot.
Rgb Mix(const Rgb& a, const Rgb& b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}

// The three weights add up to 1, so a neutral grey keeps its brightness. A grey of 0.5 becomes
// 0.52, 0.49, 0.48, and amount sets how far the colour moves there. Alpha is kept.
Rgb Muted(const Rgb& col, double amount) {
  const double grey = col.r * 0.35 + col.g * 0.45 + col.b * 0.2;
  const Rgb warmGrey{grey * 1.04, grey * 0.98, grey * 0.96, col.a};
  return Mix(col, warmGrey, amount);
}

// The closing segment gives a stroke a proper join at the first point instead of two loose ends.
void Polygon(ArtCanvas& c, std::initializer_list<double> xy) {
  Polyline(c, xy);
  cairo_close_path(c.cr());
}

void Polyline(ArtCanvas& c, std::initializer_list<double> xy) {
  cairo_t* cr = c.cr();
  cairo_new_path(cr);
  const double* p = xy.begin();
  // Reads the values in x, y pairs. Testing i + 1 drops an odd last value and lets an empty list
  // leave an empty path.
  for (std::size_t i = 0; i + 1 < xy.size(); i += 2) {
    if (i == 0)
      cairo_move_to(cr, p[i], p[i + 1]);
    else
      cairo_line_to(cr, p[i], p[i + 1]);
  }
}

// Uses whatever dash is set on the context, so callers that want a solid line must have cleared
// it.
void Stroke(ArtCanvas& c, const Rgb& col, double width) {
  c.SetColor(col);
  cairo_set_line_width(c.cr(), width);
  cairo_stroke(c.cr());
}

void Line(ArtCanvas& c, double x0, double y0, double x1, double y1, const Rgb& col, double width) {
  cairo_new_path(c.cr());
  cairo_move_to(c.cr(), x0, y0);
  cairo_line_to(c.cr(), x1, y1);
  Stroke(c, col, width);
}

void Sparkle(ArtCanvas& c, double x, double y, double r, const Rgb& col) {
  cairo_t* cr = c.cr();
  // Both control points of a side sit at the same spot near the centre, which pulls the side
  // inwards. For r = 18 that spot is 3.24 away on each axis.
  const double k = r * 0.18;
  cairo_new_path(cr);
  cairo_move_to(cr, x, y - r);
  cairo_curve_to(cr, x + k, y - k, x + k, y - k, x + r, y);
  cairo_curve_to(cr, x + k, y + k, x + k, y + k, x, y + r);
  cairo_curve_to(cr, x - k, y + k, x - k, y + k, x - r, y);
  cairo_curve_to(cr, x - k, y - k, x - k, y - k, x, y - r);
  cairo_close_path(cr);
  c.Fill(col);
}

void Glow(ArtCanvas& c, double x, double y, double r, const Rgb& col) {
  cairo_t* cr = c.cr();
  cairo_pattern_t* p = cairo_pattern_create_radial(x, y, 0, x, y, r);
  cairo_pattern_add_color_stop_rgba(p, 0, col.r, col.g, col.b, col.a);
  // The middle stop makes the light fall off quickly and then trail out: an alpha of 0.55 is down
  // to about 0.25 at 45% of the radius.
  cairo_pattern_add_color_stop_rgba(p, 0.45, col.r, col.g, col.b, col.a * 0.45);
  cairo_pattern_add_color_stop_rgba(p, 1, col.r, col.g, col.b, 0);
  cairo_new_path(cr);
  cairo_arc(cr, x, y, r, 0, 2 * M_PI);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

void Shadow(ArtCanvas& c, double cx, double cy, double rx, double ry, double alpha) {
  cairo_t* cr = c.cr();
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  // Squashes a circle into the ellipse, so the radial gradient is squashed with it. Both radii
  // must be non-zero, or the matrix cannot be inverted and the context goes into an error state.
  cairo_scale(cr, 1, ry / rx);
  cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, rx);
  cairo_pattern_add_color_stop_rgba(p, 0, kInk.r, kInk.g, kInk.b, alpha);
  cairo_pattern_add_color_stop_rgba(p, 0.6, kInk.r, kInk.g, kInk.b, alpha * 0.7);
  cairo_pattern_add_color_stop_rgba(p, 1, kInk.r, kInk.g, kInk.b, 0);
  cairo_new_path(cr);
  cairo_arc(cr, 0, 0, rx, 0, 2 * M_PI);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_restore(cr);
}

void Drop(ArtCanvas& c, double x, double y, double s) {
  cairo_t* cr = c.cr();
  cairo_new_path(cr);
  cairo_move_to(cr, x, y - s);
  cairo_curve_to(cr, x + s * 0.3, y - s * 0.4, x + s * 0.6, y, x + s * 0.6, y + s * 0.3);
  // With y pointing down, the arc from 0 to pi runs through the bottom. It starts and ends at x ±
  // 0.6 s, where the two side curves meet it, and its lowest point is y + 0.9 s.
  cairo_arc(cr, x, y + s * 0.3, s * 0.6, 0, M_PI);
  cairo_curve_to(cr, x - s * 0.6, y, x - s * 0.3, y - s * 0.4, x, y - s);
  cairo_close_path(cr);
  c.FillStroke(kLagoon, kInk, 3);
  c.Ellipse(x - s * 0.22, y + s * 0.2, s * 0.12, s * 0.2);
  c.Fill(kLagoon.Lighter(0.6));
}

// Calls add up, since the matrix is changed in place. Positive degrees turn clockwise, as y points
// down.
void Turn(ArtCanvas& c, double cx, double cy, double degrees) {
  cairo_translate(c.cr(), cx, cy);
  cairo_rotate(c.cr(), degrees * M_PI / 180);
  cairo_translate(c.cr(), -cx, -cy);
}

// A linear congruential step that relies on unsigned wrap-around. The lowest 8 bits repeat in
// short cycles, so the result is taken from the 16 bits above them; both 0 and 1 can occur.
double Rand(uint32_t& s) {
  s = s * 1664525u + 1013904223u;
  return ((s >> 8) & 0xFFFF) / 65535.0;
}

void DiscoveryCard(ArtCanvas& c) {
  cairo_t* cr = c.cr();
  OuterBorder(c, kCream);
  // Parchment warmed by a light behind the find.
  RadialInner(c, kCx, kCy, 620, kCream, kSand.Darker(0.9));
  cairo_save(cr);
  InnerPath(c);
  cairo_clip(cr);
  // Faint rays.
  for (int i = 0; i < 16; ++i) {
    // Sixteen rays 22.5 degrees apart, each 9 degrees wide. Their length of 900 overshoots the
    // inner area, and the clip trims them.
    const double a0 = i * M_PI / 8, a1 = a0 + M_PI / 20;
    cairo_new_path(cr);
    cairo_move_to(cr, kCx, kCy);
    cairo_line_to(cr, kCx + std::cos(a0) * 900, kCy + std::sin(a0) * 900);
    cairo_line_to(cr, kCx + std::cos(a1) * 900, kCy + std::sin(a1) * 900);
    cairo_close_path(cr);
    c.Fill(kSun.WithAlpha(0.07));
  }
  Glow(c, kCx, kCy, 330, kSun.WithAlpha(0.55));
  // Grains of sand.
  uint32_t seed = 7;
  for (int i = 0; i < 140; ++i) {
    // Every Rand call advances the same seed, so adding or removing one moves all the grains after
    // it. Positions stay within 30..670 and 30..950.
    const double x = 30 + Rand(seed) * (kW - 60), y = 30 + Rand(seed) * (kH - 60);
    c.Ellipse(x, y, 2 + Rand(seed) * 2, 1.5 + Rand(seed) * 1.5);
    c.Fill(kDriftwood.WithAlpha(0.12));
  }
  // The clip has to go before the edge is stroked, or the outer half of that line would be cut
  // off.
  cairo_restore(cr);
  InnerPath(c);
  Stroke(c, kInk.WithAlpha(0.5), 3);
  // A thin rope-coloured frame with corner diamonds.
  c.RoundedRect(48, 48, kW - 96, kH - 96, 26);
  const double dash[] = {14, 8};
  cairo_set_dash(cr, dash, 2, 0);
  Stroke(c, kDriftwood.WithAlpha(0.75), 3);
  // Without this reset the diamonds' outlines, and later strokes on this canvas, would be dashed
  // too.
  cairo_set_dash(cr, nullptr, 0, 0);
  CornerDiamonds(c, 48, 12, kSunset, kInk);
  // A few glints around the find.
  Sparkle(c, 150, 200, 18, kSun);
  Sparkle(c, 560, 260, 13, kSun.Lighter(0.3));
  Sparkle(c, 585, 720, 16, kSun);
  Sparkle(c, 120, 690, 12, kSun.Lighter(0.3));
}

void MagicCard(ArtCanvas& c, const Rgb& glow) {
  cairo_t* cr = c.cr();
  const Rgb gold = kSun, goldDark = Mix(kSun, kWood, 0.45);
  // A gold border.
  c.RoundedRect(3, 3, kW - 6, kH - 6, kOuterR);
  c.VerticalGradient(0, gold.Lighter(0.25), kH, kSunset);
  // Keeps the path, so the ink line follows the same outline.
  cairo_fill_preserve(cr);
  Stroke(c, kInk, kLine);
  RadialInner(c, kCx, kCy, 650, Mix(kNight, kDeepSea, 0.5).Lighter(0.08), kNight);
  cairo_save(cr);
  InnerPath(c);
  cairo_clip(cr);
  Glow(c, kCx, kCy, 360, glow.WithAlpha(0.5));
  // Starry sky.
  uint32_t seed = 11;
  for (int i = 0; i < 70; ++i) {
    const double x = 30 + Rand(seed) * (kW - 60), y = 30 + Rand(seed) * (kH - 60);
    const double r = 1.5 + Rand(seed) * 2.5;
    c.Ellipse(x, y, r, r);
    c.Fill(kCream.WithAlpha(0.25 + Rand(seed) * 0.4));
  }
  // Soft arcs of a magic circle.
  c.Ellipse(kCx, kCy, 285, 285);
  Stroke(c, gold.WithAlpha(0.22), 3);
  c.Ellipse(kCx, kCy, 305, 305);
  const double dots[] = {4, 14};
  cairo_set_dash(cr, dots, 2, 0);
  Stroke(c, gold.WithAlpha(0.35), 4);
  cairo_set_dash(cr, nullptr, 0, 0);
  cairo_restore(cr);
  InnerPath(c);
  Stroke(c, kInk, 4);
  // An inner gold line with corner gems.
  c.RoundedRect(46, 46, kW - 92, kH - 92, 24);
  Stroke(c, gold.WithAlpha(0.85), 3);
  CornerDiamonds(c, 46, 13, gold, goldDark.Darker(0.8));
}

// The seed is a copy, so the caller's value stays as it was. One draw per spot shifts it sideways
// by -6 to 6, and the glow goes first so that the star lies on top.
void MagicSparkles(ArtCanvas& c, const Rgb& col, uint32_t seed) {
  const double spots[][3] = {{150, 215, 22}, {560, 190, 16}, {590, 640, 24}, {118, 620, 15},
                             {200, 780, 12}, {515, 805, 17}, {470, 130, 10}, {95, 420, 11}};
  for (const auto& s : spots) {
    const double j = Rand(seed) * 12 - 6;
    Glow(c, s[0] + j, s[1], s[2] * 2.4, col.WithAlpha(0.35));
    Sparkle(c, s[0] + j, s[1], s[2], col.Lighter(0.45));
  }
}

void DuskCard(ArtCanvas& c) {
  cairo_t* cr = c.cr();
  OuterBorder(c, Muted(kSand, 0.35));
  InnerPath(c);
  const Rgb top = Muted(Mix(kNight, kLagoon, 0.35), 0.35);
  const Rgb mid = Muted(Mix(kCoral, kSand, 0.35), 0.5);
  const Rgb bottom = Muted(Mix(kNight, kWood, 0.4), 0.3);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, kInset, 0, kH - kInset);
  cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, 1);
  // 0.62 of the 928 high inner area puts the warm band at about y = 601, level with the sun at
  // 600.
  cairo_pattern_add_color_stop_rgba(p, 0.62, mid.r, mid.g, mid.b, 1);
  cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, 1);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_save(cr);
  InnerPath(c);
  cairo_clip(cr);
  // A low, tired sun behind everything.
  Glow(c, kCx, 600, 380, Muted(kSunset, 0.3).WithAlpha(0.45));
  // Drifting motes.
  uint32_t seed = 5;
  for (int i = 0; i < 40; ++i) {
    const double x = 30 + Rand(seed) * (kW - 60), y = 30 + Rand(seed) * (kH - 60);
    const double r = 2 + Rand(seed) * 3;
    c.Ellipse(x, y, r, r);
    c.Fill(kCream.WithAlpha(0.12 + Rand(seed) * 0.12));
  }
  cairo_restore(cr);
  InnerPath(c);
  Stroke(c, kInk.WithAlpha(0.6), 3);
  c.RoundedRect(48, 48, kW - 96, kH - 96, 26);
  Stroke(c, kCream.WithAlpha(0.3), 3);
}
}  // namespace EventCardKit
