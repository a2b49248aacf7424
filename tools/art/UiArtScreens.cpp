/*
 * Paints the larger interface pictures (a trophy, a halo, result scenes, the title logo, the app
 * icon and two endings) and registers them by name on a SpriteSheet. The Add functions at the end
 * hand the sheet a size and a drawing callback for each picture. Result scenes and endings go
 * through a frame function first, which clips and shifts the canvas and then calls the scene with
 * the inner size. Scenes paint from back to front, so the order of the statements decides what
 * hides what. They share one cairo context, and its colour, line width and unconsumed path carry
 * over from one step to the next.
 */
#include "tools/art/UiArtScreens.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "tools/art/Palette.h"
#include "tools/art/SpriteSheet.h"
#include "tools/art/UiArtCommon.h"

using namespace Palette;
using namespace UiArtDraw;

namespace {
// The ground of an s x s picture: from a gentle curve across (its heights at the left edge, the
// two control points and the right edge) down past the bottom, as a closed path.
void GroundPath(cairo_t* cr, double s, double yLeft, double y1, double y2, double yRight) {
  // The shape overshoots the picture by 10 units at the sides and bottom, so when it is stroked
  // those edges fall outside the clip and just the upper curve shows an outline. The path is left
  // for the caller to fill.
  cairo_new_path(cr);
  cairo_move_to(cr, -10, yLeft);
  cairo_curve_to(cr, s * 0.3, y1, s * 0.7, y2, s + 10, yRight);
  cairo_line_to(cr, s + 10, s + 10);
  cairo_line_to(cr, -10, s + 10);
  cairo_close_path(cr);
}

const Rgb kWhite{1, 1, 1};
const Rgb kGoldDeep = Rgb::Hex(0xD9952B);

// Spreads the stops evenly from y0 to y1: three colours land at 0, 0.5 and 1. At least two are
// needed, because the divisor is the count minus one. The paint covers the whole clip, not just y0
// to y1, and the end colours continue beyond that range, so this has to come before anything else
// in a scene.
void SkyGradient(ArtCanvas& c, double y0, double y1, const std::vector<Rgb>& stops) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
  for (std::size_t i = 0; i < stops.size(); ++i) {
    const Rgb& s = stops[i];
    cairo_pattern_add_color_stop_rgba(p, double(i) / (stops.size() - 1), s.r, s.g, s.b, s.a);
  }
  cairo_set_source(c.cr(), p);
  cairo_pattern_destroy(p);
  cairo_paint(c.cr());
}

// A deterministic scatter of stars.
void Stars(ArtCanvas& c, double w, double h, int n, unsigned seed) {
  unsigned s = seed;
  auto rnd = [&s] {
    // A linear congruential step that relies on unsigned wraparound. The result skips the low 8
    // bits, which repeat with short periods in such a generator, and scales the next 16 to 0..1
    // inclusive.
    s = s * 1103515245u + 12345u;
    return ((s >> 8) & 0xFFFF) / 65535.0;
  };
  for (int i = 0; i < n; ++i) {
    // The order of the draws is part of the picture: x, y and radius first, then one more for the
    // alpha of a round star. Adding or moving a call to rnd shifts every later star for that seed.
    const double x = rnd() * w, y = rnd() * h, r = 2 + rnd() * 3;
    // Every sixth star, starting with the first, is a larger sparkle and takes no extra random
    // number. With n = 18 that makes 3 sparkles and 15 dots.
    if (i % 6 == 0)
      Sparkle(c, x, y, r * 3, kCream.WithAlpha(0.9));
    else {
      c.Ellipse(x, y, r, r);
      c.Fill(kCream.WithAlpha(0.5 + rnd() * 0.5));
    }
  }
}

// A sea from y to the bottom with soft wave rows.
void Sea(ArtCanvas& c, double y, double w, double h, const Rgb& top, const Rgb& bottom) {
  // The rectangle is appended to the current path, so that path must be empty on entry. The sea
  // overshoots by 10 units at both sides and below. Note that h is the bottom coordinate of the
  // picture, not the depth of the water.
  cairo_rectangle(c.cr(), -10, y, w + 20, h - y + 10);
  c.VerticalGradient(y, top, h, bottom);
  cairo_fill(c.cr());
  for (int i = 0; i < 8; ++i) {
    // Eight rows spread over the depth, growing taller, longer and thicker towards the viewer:
    // amplitude goes from 4 to 11 and period from 120 to 295. The changing phase keeps the crests
    // from lining up.
    const double wy = y + 20 + i * (h - y) / 8.0;
    WaveLine(c, -10, w + 10, wy, 4 + i, 120 + i * 25, i * 1.1, kLagoon.WithAlpha(0.22),
             3 + i * 0.4);
  }
}

// An island mound centred at cx on the line y.
void Island(ArtCanvas& c, double cx, double y, double rx, double ry, const Rgb& fill, double line) {
  cairo_t* cr = c.cr();
  cairo_new_path(cr);
  cairo_move_to(cr, cx - rx, y);
  // Both control points lie at y - ry, so the curve peaks at three quarters of that height: ry =
  // 60 gives a mound 45 high. Closing the path draws a flat base on y.
  cairo_curve_to(cr, cx - rx * 0.6, y - ry, cx + rx * 0.6, y - ry, cx + rx, y);
  cairo_close_path(cr);
  c.FillStroke(fill, kInk, line);
}

// Draws a framed result picture: the scene clipped to a rounded square with a cream border.
void ResultFrame(ArtCanvas& c, const std::function<void(ArtCanvas&, double)>& scene) {
  cairo_t* cr = c.cr();
  // Only the width is read and used for both directions, so the canvas is expected to be square.
  // With 700, the cream card spans 10 to 690 across and 10 to 682 down, which leaves room for the
  // shadow below.
  const double s = c.width();
  RectShadow(c, 10, 10, s - 20, s - 28, 56, 10, 0.25);
  c.RoundedRect(10, 10, s - 20, s - 28, 56);
  c.FillStroke(kCream, kInk, kLine);
  const double in = 32;
  cairo_save(cr);
  // For a 700 canvas the window is 636 wide but 618 high, while the scene is told s = 636. The
  // lowest 18 units of a scene are therefore cut off, and nothing important should be placed
  // there.
  c.RoundedRect(in, in, s - 2 * in, s - 18 - 2 * in, 36);
  // Clipping consumes the path, and a clip can only be narrowed until the matching restore. The
  // save before it is what lets the frame draw outside the window again, and it also undoes the
  // shift.
  cairo_clip(cr);
  cairo_translate(cr, in, in);
  scene(c, s - 2 * in);
  cairo_restore(cr);
  // The window is traced again because the clip used up its path. Stroking after the restore keeps
  // the full width of the line, where the clip would have cut away its outer half, and covers the
  // edge of the scene.
  c.RoundedRect(in, in, s - 2 * in, s - 18 - 2 * in, 36);
  c.SetColor(kInk);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
}

void FishBones(ArtCanvas& c, double cx, double cy, double len) {
  cairo_t* cr = c.cr();
  c.SetColor(kInk);
  cairo_set_line_width(cr, 7);
  cairo_new_path(cr);
  cairo_move_to(cr, cx - len * 0.35, cy);
  cairo_line_to(cr, cx + len * 0.32, cy);
  cairo_stroke(cr);
  cairo_set_line_width(cr, 5);
  for (int i = 0; i < 5; ++i) {
    // Five ribs from 0.22 len left of the centre to 0.18 len right of it. The spine is already
    // down, and the head and tail follow so that they cover its ends.
    const double x = cx - len * 0.22 + i * len * 0.1;
    // Rib size peaks between the second and third rib and shrinks faster towards the tail: 0.0975,
    // 0.1125, 0.1125, 0.0975 and 0.0825 of len.
    const double r = len * (0.12 - std::abs(i - 1.5) * 0.015);
    cairo_new_path(cr);
    cairo_move_to(cr, x + r * 0.3, cy - r);
    cairo_curve_to(cr, x - r * 0.2, cy - r * 0.5, x - r * 0.2, cy + r * 0.5, x + r * 0.3, cy + r);
    cairo_stroke(cr);
  }
  // Head and tail.
  const double head[] = {cx - len * 0.35, cy - len * 0.14, cx - len * 0.52, cy,
                         cx - len * 0.35, cy + len * 0.14, cx - len * 0.28, cy};
  // The count is in points, so the array holds twice as many numbers. The same goes for the other
  // Blob calls here, and the two must be changed together.
  c.Blob(head, 4, 0.4);
  c.FillStroke(kCream, kInk, 5);
  c.Ellipse(cx - len * 0.4, cy - len * 0.03, 5, 5);
  c.Fill(kInk);
  cairo_new_path(cr);
  cairo_move_to(cr, cx + len * 0.32, cy);
  cairo_line_to(cr, cx + len * 0.5, cy - len * 0.13);
  cairo_line_to(cr, cx + len * 0.46, cy);
  cairo_line_to(cr, cx + len * 0.5, cy + len * 0.13);
  cairo_close_path(cr);
  c.FillStroke(kCream, kInk, 5);
}

// Positions mix fractions of s with plain units. The plain ones, such as the cracks and the
// coconuts, are laid out for the 636 that ResultFrame passes for a 700 canvas and do not scale
// with s.
void SceneStarved(ArtCanvas& c, double s) {
  SkyGradient(c, 0, s, {kSun.Lighter(0.3), kSunset, kCoral});
  c.SetColor(kSun.Lighter(0.5).WithAlpha(0.45));
  // The rays start at 80, just outside the sun's radius of 70. RaysPath leaves the colour alone,
  // so the one set before it is used by the fill.
  RaysPath(c, s * 0.78, s * 0.2, 80, s, 14, 0.5, 0.1);
  cairo_fill(c.cr());
  c.Ellipse(s * 0.78, s * 0.2, 70, 70);
  c.FillStroke(kSun.Lighter(0.3), kInk, 5);
  // Dry sand.
  cairo_t* cr = c.cr();
  GroundPath(cr, s, s * 0.62, s * 0.56, s * 0.6, s * 0.58);
  c.GradientFillStroke(s * 0.56, kSand, s, kDriftwood.Lighter(0.3), kInk, 5);
  // Cracks.
  c.SetColor(kDriftwood.Darker(0.85).WithAlpha(0.6));
  cairo_set_line_width(cr, 4);
  const double cracks[][6] = {{60, 560, 110, 590, 90, 620},
                              {480, 580, 540, 600, 590, 570},
                              {520, 610, 500, 640, 530, 660},
                              {120, 600, 170, 610, 210, 600}};
  // Each row holds three x, y points, drawn as one bent line.
  for (const auto& k : cracks) {
    cairo_new_path(cr);
    cairo_move_to(cr, k[0], k[1]);
    cairo_line_to(cr, k[2], k[3]);
    cairo_line_to(cr, k[4], k[5]);
    cairo_stroke(cr);
  }
  // An empty plate with bones.
  c.Ellipse(s * 0.5 + 6, s * 0.68 + 12, 210, 70);
  c.Fill(kInk.WithAlpha(0.2));
  c.Ellipse(s * 0.5, s * 0.68, 210, 70);
  c.FillStroke(kCream, kInk, 6);
  c.Ellipse(s * 0.5, s * 0.68, 150, 44);
  c.FillStroke(kSand.Lighter(0.4), kInk.WithAlpha(0.5), 3);
  FishBones(c, s * 0.5, s * 0.67, 260);
  // Empty coconut halves.
  for (int i = 0; i < 2; ++i) {
    const double hx = i ? 560 : 110, hy = i ? 540 : 555;
    cairo_t* k = c.cr();
    cairo_new_path(k);
    // With y pointing down, the arc from 0 to pi runs through the bottom, so closing it gives a
    // bowl with a flat top. The thin ellipse drawn afterwards covers that straight edge and reads
    // as the opening.
    cairo_arc(k, hx, hy, 44, 0, M_PI);
    cairo_close_path(k);
    c.FillStroke(kWood, kInk, 5);
    c.Ellipse(hx, hy, 44, 12);
    c.FillStroke(kCream, kInk, 4);
  }
}

void SceneBreakdown(ArtCanvas& c, double s) {
  cairo_t* cr = c.cr();
  SkyGradient(c, 0, s, {kNight, kNight.Lighter(0.15), kDeepSea});
  // Rain.
  c.SetColor(kLagoon.WithAlpha(0.35));
  cairo_set_line_width(cr, 4);
  for (int i = 0; i < 40; ++i) {
    // Multiplying by a prime and taking the remainder scatters the drops without random numbers,
    // so the picture is the same on each run. At s = 636, x falls within -40 to 695 and y within
    // 180 to 539; for i = 11, 803 % 736 - 40 gives x = 27.
    const double x = (i * 73) % int(s + 100) - 40, y = 180 + (i * 131) % 360;
    cairo_new_path(cr);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x - 18, y + 46);
    cairo_stroke(cr);
  }
  Sea(c, s * 0.7, s, s, kDeepSea, kNight);
  Island(c, s * 0.5, s * 0.72, 150, 60, kJungle.Darker(0.7), 5);
  // A tall swirl rising from the island: a troubled mind.
  cairo_set_line_width(cr, 10);
  // Three spirals side by side, the middle one higher and in coral. Adding k to the angle turns
  // each one differently so that they do not look like copies.
  for (int k = 0; k < 3; ++k) {
    c.SetColor((k == 1 ? kCoral : kLagoon).WithAlpha(0.85));
    cairo_new_path(cr);
    const double cx = s * (0.28 + k * 0.22), cy = s * (0.46 - (k % 2) * 0.06);
    // Two full turns, with the radius growing from 6 to about 81 and the height squeezed to 0.8.
    // The loop begins at exactly 0, so the equality test below picks the first point reliably.
    for (double t = 0; t < 4 * M_PI; t += 0.1) {
      const double r = 6 + t * 6;
      const double x = cx + std::cos(t + k) * r, y = cy + std::sin(t + k) * r * 0.8;
      if (t == 0)
        cairo_move_to(cr, x, y);
      else
        cairo_line_to(cr, x, y);
    }
    cairo_stroke(cr);
  }
  // Storm cloud with lightning.
  const double cloud[] = {80,  170, 150, 90,  260, 70,  350, 40,  470, 70,
                          560, 110, 580, 180, 470, 210, 330, 200, 180, 215};
  // Painted after the swirls and the rain so that the cloud covers whatever reaches up to it. The
  // lightning follows, since its top at y = 190 overlaps the cloud's lower edge.
  c.Blob(cloud, 10, 0.6);
  c.GradientFillStroke(40, kStone.Lighter(0.1), 215, kStone.Darker(0.6), kInk, 6);
  cairo_new_path(cr);
  cairo_move_to(cr, 330, 190);
  cairo_line_to(cr, 290, 290);
  cairo_line_to(cr, 330, 285);
  cairo_line_to(cr, 300, 380);
  cairo_line_to(cr, 380, 260);
  cairo_line_to(cr, 345, 265);
  cairo_line_to(cr, 375, 190);
  cairo_close_path(cr);
  c.FillStroke(kSun, kInk, 5);
}

void SceneLonely(ArtCanvas& c, double s) {
  SkyGradient(c, 0, s * 0.62, {kDeepSea, kSea.Lighter(0.2), kLagoon.Lighter(0.3)});
  c.Ellipse(s * 0.74, s * 0.2, 50, 50);
  c.Fill(kCream);
  // The crescent is a cream disc partly covered by a smaller one in a sky colour. The cover also
  // sticks out past the moon, so its colour has to stay close to the sky gradient at this height
  // or its edge will show.
  c.Ellipse(s * 0.74 + 22, s * 0.2 - 12, 44, 44);
  c.Fill(kSea.Lighter(0.05));
  // The star field ends at 0.4 s, above the waterline at 0.62 s, so the sea painted next does not
  // swallow any stars.
  Stars(c, s, s * 0.4, 18, 7);
  Sea(c, s * 0.62, s, s, kSea, kDeepSea);
  // A tiny island far out, one palm, one figure sitting.
  Island(c, s * 0.42, s * 0.7, 120, 46, kSand, 5);
  Palm(c, s * 0.36, s * 0.68, 170, 0.18, kDriftwood, kPalm, 4);
  cairo_t* cr = c.cr();
  // Reference point for the seated figure. The head, the body and the outstretched leg are all
  // placed relative to it, so moving the figure means changing just this line.
  const double px = s * 0.5, py = s * 0.665;
  c.Ellipse(px, py - 62, 14, 15);
  c.Fill(kInk);
  const double body[] = {px - 14, py - 42, px + 14, py - 42, px + 22, py - 4, px - 18, py - 2};
  c.Blob(body, 4, 0.3);
  c.Fill(kInk);
  cairo_new_path(cr);
  cairo_move_to(cr, px + 10, py - 6);
  cairo_line_to(cr, px + 34, py - 4);
  c.SetColor(kInk);
  cairo_set_line_width(cr, 10);
  cairo_stroke(cr);
  // Ripples around the island and a bottle drifting away.
  for (int i = 0; i < 3; ++i) {
    // The rings widen by 40 and 9 units a step while their alpha drops from 0.4 to 0.2, so they
    // fade as they spread.
    c.Ellipse(s * 0.42, s * 0.71, 150 + i * 40, 22 + i * 9);
    c.SetColor(kLagoon.WithAlpha(0.4 - i * 0.1));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
  }
  cairo_save(cr);
  // The bottle is drawn around its own origin, then moved and tilted as a whole. The cork starts
  // at x = 24, 2 units inside the body's right end at 26, so no gap opens between them.
  cairo_translate(cr, s * 0.8, s * 0.86);
  cairo_rotate(cr, -0.5);
  c.RoundedRect(-26, -12, 52, 24, 10);
  c.FillStroke(kLagoon.Lighter(0.3).WithAlpha(0.9), kInk, 4);
  c.RoundedRect(24, -6, 16, 12, 3);
  c.FillStroke(kWood, kInk, 3);
  c.RoundedRect(-14, -6, 26, 12, 3);
  c.Fill(kCream);
  cairo_restore(cr);
}

void SceneIllness(ArtCanvas& c, double s) {
  cairo_t* cr = c.cr();
  SkyGradient(c, 0, s, {kPalm.Lighter(0.45), kPalm.Lighter(0.1), kJungle});
  // Big leaves framing the corners.
  for (int i = 0; i < 4; ++i) {
    // One leaf shape serves all four corners: the low bit of i picks left or right, and i < 2
    // picks top or bottom. dx mirrors the horizontal offsets, so for i = 1 the leaf starts at s +
    // 20 and reaches inwards to s - 200.
    const double x = (i % 2) ? s + 20 : -20, y = i < 2 ? 60 : s - 40;
    const double dx = (i % 2) ? -1 : 1;
    const double leaf[] = {x,
                           y,
                           x + dx * 170,
                           y + (i < 2 ? 60 : -80),
                           x + dx * 220,
                           y + (i < 2 ? 160 : -170),
                           x + dx * 60,
                           y + (i < 2 ? 140 : -150)};
    c.Blob(leaf, 4, 0.5);
    c.FillStroke(kJungle.Lighter(0.1), kInk, 5);
  }
  // A bed of leaves with a sick islander under a blanket.
  c.Ellipse(s * 0.5, s * 0.72, 260, 70);
  c.FillStroke(kPalm, kInk, 5);
  // The blanket goes over the leaf bed, and the head comes later so that it lies on top of the
  // blanket's left end. These are plain units, as in the other fixed parts of this scene.
  const double blanket[] = {130, 440, 260, 380, 420, 380, 540, 420, 520, 500, 160, 500};
  c.Blob(blanket, 6, 0.4);
  c.FillStroke(kCoral, kInk, 5);
  cairo_set_line_width(cr, 4);
  c.SetColor(kCream.WithAlpha(0.7));
  for (int i = 0; i < 4; ++i) {
    cairo_new_path(cr);
    cairo_move_to(cr, 220 + i * 70, 395);
    cairo_line_to(cr, 210 + i * 70, 490);
    cairo_stroke(cr);
  }
  // Head with a cold towel.
  c.Ellipse(150, 400, 62, 60);
  c.FillStroke(Rgb::Hex(0xE3C9A3), kInk, 5);
  c.RoundedRect(96, 350, 110, 30, 12);
  c.FillStroke(kLagoon, kInk, 4);
  // Both eyes and the mouth are separate strokes in one path, painted together. The mouth's
  // control points are at y = 424, above its ends at 432, so it curves upwards in the middle and
  // looks unhappy.
  cairo_new_path(cr);
  cairo_move_to(cr, 120, 402);
  cairo_line_to(cr, 138, 408);
  cairo_move_to(cr, 160, 408);
  cairo_line_to(cr, 178, 402);
  cairo_move_to(cr, 132, 432);
  cairo_curve_to(cr, 142, 424, 156, 424, 166, 432);
  c.SetColor(kInk);
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  // Thermometer and sweat drops.
  cairo_save(cr);
  cairo_translate(cr, 430, 210);
  cairo_rotate(cr, 0.35);
  c.RoundedRect(-22, -120, 44, 200, 22);
  c.FillStroke(kCream, kInk, 6);
  c.Ellipse(0, 100, 40, 40);
  c.FillStroke(kCoral, kInk, 6);
  // The coral column goes on after the bulb. It reaches down to y = 80 while the bulb begins at
  // 60, so it covers the outline where they meet and the two look filled by one liquid.
  c.RoundedRect(-9, -90, 18, 170, 9);
  c.Fill(kCoral);
  for (int i = 0; i < 5; ++i) {
    cairo_new_path(cr);
    cairo_move_to(cr, 10, -90 + i * 30);
    cairo_line_to(cr, 22, -90 + i * 30);
    c.SetColor(kInk);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
  for (int i = 0; i < 3; ++i) {
    const double x = 240 + i * 40, y = 290 + (i % 2) * 30;
    // Each drop is two mirrored curves that start and end at the pointed top, 24 above y, and meet
    // at the round bottom 12 below it.
    cairo_new_path(cr);
    cairo_move_to(cr, x, y - 24);
    cairo_curve_to(cr, x + 16, y - 4, x + 14, y + 12, x, y + 12);
    cairo_curve_to(cr, x - 14, y + 12, x - 16, y - 4, x, y - 24);
    c.FillStroke(kLagoon.Lighter(0.3), kInk, 4);
  }
}

void SceneVictory(ArtCanvas& c, double s) {
  cairo_t* cr = c.cr();
  SkyGradient(c, 0, s, {kSun.Lighter(0.5), kSun, kSunset});
  c.SetColor(kCream.WithAlpha(0.45));
  // The rays spread from a point near the hilltop. The sea and the hill are painted over their
  // lower part, which leaves them rising from behind the hill.
  RaysPath(c, s * 0.5, s * 0.52, 60, s, 16, 0.5, 0);
  cairo_fill(cr);
  Sea(c, s * 0.72, s, s, kSea.Lighter(0.1), kDeepSea);
  // A hill with the survivor on top holding a flag.
  cairo_new_path(cr);
  cairo_move_to(cr, -20, s + 10);
  // The two curves meet at the top of the hill, (0.5 s, 0.52 s). The survivor's feet and the foot
  // of the flagpole are set at 0.53 s, a little inside the hill, so moving the top means moving
  // them too.
  cairo_curve_to(cr, s * 0.1, s * 0.6, s * 0.3, s * 0.5, s * 0.5, s * 0.52);
  cairo_curve_to(cr, s * 0.7, s * 0.54, s * 0.9, s * 0.66, s + 20, s + 10);
  cairo_close_path(cr);
  c.GradientFillStroke(s * 0.5, kPalm, s, kJungle, kInk, 6);
  Palm(c, s * 0.14, s * 0.84, 230, -0.15, kDriftwood, kPalm.Lighter(0.1), 4);
  Palm(c, s * 0.88, s * 0.9, 200, 0.15, kDriftwood, kPalm.Lighter(0.1), 4);
  // Flag.
  cairo_new_path(cr);
  cairo_move_to(cr, s * 0.58, s * 0.53);
  cairo_line_to(cr, s * 0.6, s * 0.18);
  c.SetColor(kInk);
  cairo_set_line_width(cr, 12);
  // Keeps the line for a second, thinner stroke. Ink of width 12 under wood of width 6 leaves a
  // rim of 3 units on either side.
  cairo_stroke_preserve(cr);
  c.SetColor(kWood);
  cairo_set_line_width(cr, 6);
  cairo_stroke(cr);
  cairo_new_path(cr);
  // The flag starts at the same point as the top of the pole. Its upper and lower edges bend in
  // the same way, which gives the waving look.
  cairo_move_to(cr, s * 0.6, s * 0.18);
  cairo_curve_to(cr, s * 0.7, s * 0.14, s * 0.74, s * 0.24, s * 0.84, s * 0.2);
  cairo_line_to(cr, s * 0.82, s * 0.33);
  cairo_curve_to(cr, s * 0.72, s * 0.37, s * 0.68, s * 0.27, s * 0.6, s * 0.31);
  cairo_close_path(cr);
  c.FillStroke(kCoral, kInk, 5);
  Person(c, s * 0.48, s * 0.53, 150, kCream, 1, 5);
  for (int i = 0; i < 5; ++i) Sparkle(c, 80 + i * 120, 90 + (i % 2) * 60, 16 + (i % 3) * 6, kCream);
}

// (x, y) is the point where the logs cross, and sz scales the whole fire apart from the outline
// widths. The glow goes first, then the logs, the outer flame and the inner flame.
void Campfire(ArtCanvas& c, double x, double y, double sz) {
  cairo_t* cr = c.cr();
  // The glow turns fully transparent at the same radius as the circle that is filled with it, so
  // no edge is visible; for sz = 60 that is 144. The arc is appended to the current path, which
  // has to be empty here.
  Radial(c, x, y - sz * 0.5, sz * 2.4, kSun.WithAlpha(0.6), kSun.WithAlpha(0));
  cairo_arc(cr, x, y - sz * 0.5, sz * 2.4, 0, 2 * M_PI);
  cairo_fill(cr);
  for (int i = -1; i <= 1; i += 2) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    // The same log is turned by 0.35 one way and then the other, about its own centre, to form a
    // cross.
    cairo_rotate(cr, i * 0.35);
    c.RoundedRect(-sz * 0.7, -sz * 0.1, sz * 1.4, sz * 0.2, sz * 0.1);
    c.FillStroke(kWood, kInk, 4);
    cairo_restore(cr);
  }
  const double flame[] = {x, y - sz * 1.3,  x + sz * 0.45, y - sz * 0.35,
                          x, y - sz * 0.05, x - sz * 0.45, y - sz * 0.35};
  c.Blob(flame, 4, 0.5);
  c.FillStroke(kCoral, kInk, 4);
  const double inner[] = {x, y - sz * 0.85, x + sz * 0.22, y - sz * 0.3,
                          x, y - sz * 0.12, x - sz * 0.22, y - sz * 0.3};
  c.Blob(inner, 4, 0.5);
  c.Fill(kSun);
}

void SceneNormal(ArtCanvas& c, double s) {
  cairo_t* cr = c.cr();
  SkyGradient(c, 0, s * 0.55, {kNight.Lighter(0.3), kCoral, kSun});
  c.Ellipse(s * 0.5, s * 0.55, 110, 110);
  c.Fill(kSun.Lighter(0.3));
  // The water starts at the sun's centre, so it hides the lower half of the disc and makes it look
  // as if it were setting.
  Sea(c, s * 0.55, s, s, kCoral.Darker(0.8), kDeepSea);
  // Beach.
  GroundPath(cr, s, s * 0.74, s * 0.68, s * 0.7, s * 0.76);
  c.GradientFillStroke(s * 0.68, kSand, s, kDriftwood, kInk, 5);
  // Islanders around a fire.
  Campfire(c, s * 0.5, s * 0.88, 60);
  // The three arrays are read with the same index and need six entries each. Below, odd figures
  // stand 0.02 s lower for depth, and figures 0 and 3 raise an arm.
  const Rgb cols[] = {kSea, kCoral, kPalm, kWood, kSunset, kLagoon};
  const double xs[] = {0.12, 0.26, 0.38, 0.63, 0.75, 0.89};
  const double hs[] = {150, 170, 140, 160, 145, 170};
  for (int i = 0; i < 6; ++i)
    Person(c, s * xs[i], s * (0.93 + (i % 2) * 0.02), hs[i], cols[i], (i % 3 == 0) ? 1 : 0, 4);
  Stars(c, s, s * 0.25, 12, 3);
}

void SceneReal(ArtCanvas& c, double s) {
  cairo_t* cr = c.cr();
  SkyGradient(c, 0, s, {kNight, kNight.Lighter(0.1), kDeepSea});
  Stars(c, s, s * 0.7, 30, 11);
  // Light pouring from an ancient stone.
  Radial(c, s * 0.5, s * 0.45, s * 0.55, kSun.WithAlpha(0.7), kSun.WithAlpha(0));
  RaysPath(c, s * 0.5, s * 0.45, 40, s * 0.7, 12, 0.45, -0.1);
  cairo_fill(cr);
  GroundPath(cr, s, s * 0.8, s * 0.72, s * 0.72, s * 0.8);
  c.GradientFillStroke(s * 0.7, kJungle, s, kJungle.Darker(0.6), kInk, 5);
  // The monolith.
  const double mx = s * 0.5;
  cairo_new_path(cr);
  // Fills over the centre where the rays begin, so the light seems to come from behind the stone.
  // Its foot at 0.8 s reaches below the edge of the ground in the middle.
  cairo_move_to(cr, mx - 110, s * 0.8);
  cairo_line_to(cr, mx - 90, s * 0.3);
  cairo_curve_to(cr, mx - 80, s * 0.18, mx + 80, s * 0.18, mx + 90, s * 0.3);
  cairo_line_to(cr, mx + 110, s * 0.8);
  cairo_close_path(cr);
  c.GradientFillStroke(s * 0.2, kStone.Lighter(0.2), s * 0.8, kStone.Darker(0.6), kInk, 6);
  // A glowing carved spiral and a keyhole.
  cairo_new_path(cr);
  // Two and a half turns in small steps, with the radius growing from 4 to about 70. That stays
  // inside the stone, which is 90 to 110 units wide on either side of mx.
  for (double t = 0; t < 5 * M_PI; t += 0.08) {
    const double r = 4 + t * 4.2;
    const double x = mx + std::cos(t) * r, y = s * 0.42 + std::sin(t) * r;
    if (t == 0)
      cairo_move_to(cr, x, y);
    else
      cairo_line_to(cr, x, y);
  }
  c.SetColor(kSun.Lighter(0.3));
  cairo_set_line_width(cr, 9);
  cairo_stroke(cr);
  // The keyhole is a disc and a flared foot filled with the same colour. They overlap and have no
  // outline, so the join cannot be seen.
  c.Ellipse(mx, s * 0.62, 16, 16);
  c.Fill(kSun);
  cairo_new_path(cr);
  cairo_move_to(cr, mx - 8, s * 0.62);
  cairo_line_to(cr, mx - 16, s * 0.7);
  cairo_line_to(cr, mx + 16, s * 0.7);
  cairo_line_to(cr, mx + 8, s * 0.62);
  cairo_close_path(cr);
  c.Fill(kSun);
  // Two islanders looking up at it.
  Person(c, s * 0.2, s * 0.9, 150, kInk.Lighter(0.15), -1, 0);
  Person(c, s * 0.8, s * 0.9, 140, kInk.Lighter(0.15), 1, 0);
  // Six steps of 1.05 radians make 6.3, just over a full turn, so the sparkles are spread evenly
  // on an ellipse around the spiral.
  for (int i = 0; i < 6; ++i)
    Sparkle(c, mx + std::cos(i * 1.05) * 190, s * 0.42 + std::sin(i * 1.05) * 150, 14, kSun);
}

// Placed in fixed units around the centre line cx, so a wider canvas would keep it centred but not
// enlarge it. The handles and stem go on before the cup, which hides their inner ends.
void Trophy(ArtCanvas& c) {
  cairo_t* cr = c.cr();
  const double w = c.width();
  const double cx = w / 2;
  // Glow.
  Radial(c, cx, 200, 190, kSun.Lighter(0.4).WithAlpha(0.6), kSun.WithAlpha(0));
  cairo_arc(cr, cx, 200, 190, 0, 2 * M_PI);
  cairo_fill(cr);
  // Handles: thick rings drawn as ink under gold.
  for (int pass = 0; pass < 2; ++pass) {
    for (int side = -1; side <= 1; side += 2) {
      cairo_new_path(cr);
      cairo_move_to(cr, cx + side * 100, 90);
      cairo_curve_to(cr, cx + side * 180, 80, cx + side * 180, 200, cx + side * 80, 220);
      c.SetColor(pass == 0 ? kInk : kGoldDeep);
      cairo_set_line_width(cr, pass == 0 ? 34 : 22);
      cairo_stroke(cr);
    }
  }
  // Base: a wooden plinth.
  c.RoundedRect(cx - 110, 340, 220, 60, 14);
  c.GradientFillStroke(340, kWood.Lighter(0.2), 400, kWood.Darker(0.8), kInk, kLine);
  c.RoundedRect(cx - 50, 356, 100, 26, 6);
  c.FillStroke(kSand, kInk, 3);
  // Stem.
  cairo_new_path(cr);
  // The stem runs from 250, inside the cup's lower end at 262, to 342, just over the top of the
  // plinth at 340. These overlaps hide the joints.
  cairo_move_to(cr, cx - 26, 250);
  cairo_curve_to(cr, cx - 20, 290, cx - 60, 320, cx - 80, 342);
  cairo_line_to(cr, cx + 80, 342);
  cairo_curve_to(cr, cx + 60, 320, cx + 20, 290, cx + 26, 250);
  cairo_close_path(cr);
  c.GradientFillStroke(250, kSun, 342, kGoldDeep, kInk, kLine);
  // Cup.
  cairo_new_path(cr);
  cairo_move_to(cr, cx - 130, 52);
  cairo_line_to(cr, cx + 130, 52);
  cairo_curve_to(cr, cx + 130, 180, cx + 90, 262, cx, 262);
  cairo_curve_to(cr, cx - 90, 262, cx - 130, 180, cx - 130, 52);
  cairo_close_path(cr);
  // A horizontal gradient made by hand. The bright stop at 0.35 puts the highlight at cx - 39,
  // left of the middle, with the deep gold at both edges to make the cup look round.
  cairo_pattern_t* p = cairo_pattern_create_linear(cx - 130, 0, cx + 130, 0);
  cairo_pattern_add_color_stop_rgb(p, 0, kGoldDeep.r, kGoldDeep.g, kGoldDeep.b);
  cairo_pattern_add_color_stop_rgb(p, 0.35, kSun.Lighter(0.35).r, kSun.Lighter(0.35).g,
                                   kSun.Lighter(0.35).b);
  cairo_pattern_add_color_stop_rgb(p, 1, kGoldDeep.r, kGoldDeep.g, kGoldDeep.b);
  cairo_set_source(cr, p);
  // Releases the local reference; the context still holds the pattern for the fill that follows.
  cairo_pattern_destroy(p);
  cairo_fill_preserve(cr);
  c.SetColor(kInk);
  cairo_set_line_width(cr, kLine);
  cairo_stroke(cr);
  // Rim.
  c.RoundedRect(cx - 142, 40, 284, 28, 14);
  c.FillStroke(kSun.Lighter(0.2), kInk, kLine);
  // A scallop shell on the front.
  const double sx = cx, sy = 200;
  cairo_new_path(cr);
  cairo_move_to(cr, sx, sy);
  for (int i = 0; i <= 6; ++i) {
    const double a = M_PI + i * M_PI / 6;
    const double r = 64;
    const double x = sx + std::cos(a) * r, y = sy - 14 + std::sin(a) * r;
    cairo_line_to(cr, x, y);
  }
  cairo_close_path(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, sx - 20, sy);
  cairo_line_to(cr, sx - 64, sy - 14);
  // Six lobes of 30 degrees over the upper half, as angles from pi to 2 pi lie above the centre.
  // Each curve joins two points at radius 64 and is pulled outwards by a control point at 78 in
  // the middle of the lobe.
  for (int i = 0; i < 6; ++i) {
    const double a0 = M_PI + i * M_PI / 6, a1 = M_PI + (i + 1) * M_PI / 6;
    const double am = (a0 + a1) / 2;
    cairo_curve_to(cr, sx + std::cos(a0) * 64, sy - 14 + std::sin(a0) * 64, sx + std::cos(am) * 78,
                   sy - 14 + std::sin(am) * 78, sx + std::cos(a1) * 64,
                   sy - 14 + std::sin(a1) * 64);
  }
  cairo_line_to(cr, sx + 20, sy);
  cairo_close_path(cr);
  c.FillStroke(kCoral.Lighter(0.35), kInk, 5);
  cairo_set_line_width(cr, 4);
  c.SetColor(kInk.WithAlpha(0.7));
  // The five ribs use the angles where neighbouring lobes meet, so they end at the notches. The
  // number 6 has to stay the same in both loops.
  for (int i = 1; i < 6; ++i) {
    const double a = M_PI + i * M_PI / 6;
    cairo_new_path(cr);
    cairo_move_to(cr, sx, sy);
    cairo_line_to(cr, sx + std::cos(a) * 60, sy - 14 + std::sin(a) * 60);
    cairo_stroke(cr);
  }
  // Covers the point where the ribs come together and the open ends of the shell's base.
  c.RoundedRect(sx - 22, sy - 6, 44, 16, 6);
  c.FillStroke(kCoral.Lighter(0.2), kInk, 4);
  // Shine.
  c.RoundedRect(cx - 100, 80, 22, 110, 11);
  c.Fill(kCream.WithAlpha(0.55));
  Sparkle(c, cx + 150, 40, 24, kCream);
  Sparkle(c, cx - 160, 290, 18, kCream);
}

void Halo(ArtCanvas& c) {
  cairo_t* cr = c.cr();
  const double s = c.width(), cx = s / 2;
  cairo_pattern_t* p = cairo_pattern_create_radial(cx, cx, 0, cx, cx, s / 2);
  cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.98, 0.88, 0.85);
  cairo_pattern_add_color_stop_rgba(p, 0.35, kSun.r, kSun.g, kSun.b, 0.35);
  cairo_pattern_add_color_stop_rgba(p, 1, kSun.r, kSun.g, kSun.b, 0);
  cairo_set_source(cr, p);
  // The wide rays fill the first 0.45 of each sector, up to about 0.157 radians of 0.349. The
  // gradient reaches alpha 0 at s / 2, so they fade out at the picture's edge.
  RaysPath(c, cx, cx, 1, s / 2, 18, 0.45, 0);
  cairo_fill(cr);
  // The short, thin rays go into the gaps: they start at about 0.254 radians and end at 0.324,
  // clear of the wide rays on both sides. Changing the count or either fill calls for a new
  // offset.
  RaysPath(c, cx, cx, 1, s * 0.38, 18, 0.2, M_PI / 18 + 0.08);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  // Freed only now because both sets of rays use this pattern. The central glow below needs it for
  // one fill and can drop its reference at once.
  cairo_pattern_destroy(p);
  cairo_pattern_t* glow = cairo_pattern_create_radial(cx, cx, 0, cx, cx, s * 0.3);
  cairo_pattern_add_color_stop_rgba(glow, 0, 1, 1, 0.95, 0.95);
  cairo_pattern_add_color_stop_rgba(glow, 0.3, 1, 0.96, 0.8, 0.6);
  cairo_pattern_add_color_stop_rgba(glow, 1, kSun.r, kSun.g, kSun.b, 0);
  cairo_set_source(cr, glow);
  cairo_pattern_destroy(glow);
  cairo_arc(cr, cx, cx, s * 0.3, 0, 2 * M_PI);
  cairo_fill(cr);
}

// --- title logo ---

std::vector<std::string> Utf8Chars(const std::string& s) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < s.size();) {
    // Taken as unsigned on purpose: where char is signed, bytes from 0x80 up would be negative and
    // pass the one-byte test.
    const unsigned char b = s[i];
    // The lead byte gives the length of the character. A space is below 0x80 and takes 1 byte,
    // while a Hangul syllable begins with a byte whose upper four bits are 14 and takes 3. The
    // input must be well-formed UTF-8, as continuation bytes are not checked.
    const std::size_t n = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : 4;
    out.push_back(s.substr(i, n));
    i += n;
  }
  return out;
}

void TitleLogo(ArtCanvas& c) {
  cairo_t* cr = c.cr();
  const double w = c.width(), h = c.height();
  // Sun behind, top right.
  const double sunX = w * 0.8, sunY = 160;
  c.SetColor(kSun.WithAlpha(0.4));
  RaysPath(c, sunX, sunY, 104, 150, 12, 0.45, 0.1);
  cairo_fill(cr);
  c.Ellipse(sunX, sunY, 98, 98);
  c.GradientFillStroke(sunY - 98, kSun.Lighter(0.3), sunY + 98, kSunset, kInk, kLine);
  // Waves under the text.
  for (int i = 0; i < 2; ++i)
    WaveLine(c, 120, w - 120, h * 0.86 + i * 24, 8, 90, i * 1.5, kSea.WithAlpha(0.7 - i * 0.25), 9);
  // Palm at the left.
  Palm(c, 88, h * 0.9, 250, 0.18, kDriftwood, kPalm, 5);

  cairo_select_font_face(cr, "NanumSquareRound", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  // Face and size must be set before the measuring below, since the advances depend on both. They
  // stay in force for the glyph paths.
  cairo_set_font_size(cr, 166);
  const std::string title = "마지막 생존자";
  const auto chars = Utf8Chars(title);
  // Lay out the glyphs, each with a small bounce.
  std::vector<double> xs;
  double total = 0;
  for (const auto& ch : chars) {
    cairo_text_extents_t e;
    cairo_text_extents(cr, ch.c_str(), &e);
    // Stores where the character starts, before its own advance is added. Letters get 4 extra
    // units of spacing, and the space is narrowed by 10.
    xs.push_back(total);
    total += e.x_advance + (ch == " " ? -10 : 4);
  }
  const double x0 = (w - total) / 2 + 24, base = h * 0.68;
  auto glyphs = [&](double dy) {
    cairo_new_path(cr);
    for (std::size_t i = 0; i < chars.size(); ++i) {
      cairo_save(cr);
      const double bounce = (i % 2 ? -10 : 6);
      // The origin moves to a pivot 60 right of and 60 above the glyph's start, and the
      // cairo_move_to below steps back by the same amount. The tilt therefore turns the letter
      // about its body and not its lower left corner. Even letters sit 6 lower and odd ones 10
      // higher, with opposite tilts.
      cairo_translate(cr, x0 + xs[i] + 60, base + bounce + dy - 60);
      cairo_rotate(cr, (i % 2 ? 0.04 : -0.04));
      cairo_move_to(cr, -60, 60);
      cairo_text_path(cr, chars[i].c_str());
      // Restoring undoes the move and the tilt but not the path, which is not part of the saved
      // state. The letters thus collect into one path that the caller paints at once.
      cairo_restore(cr);
    }
  };
  // Shadow, thick ink outline, warm coral outline, cream-to-sun fill.
  glyphs(12);
  c.SetColor(kInk.WithAlpha(0.35));
  cairo_set_line_width(cr, 36);
  cairo_stroke(cr);
  glyphs(0);
  c.SetColor(kInk);
  cairo_set_line_width(cr, 36);
  // The path is kept for three layers. A stroke is centred on the edge, so ink of 36 reaches 18
  // outwards and coral of 20 reaches 10, which leaves 8 units of ink visible. The fill comes last
  // because it has to cover the inner halves of both strokes.
  cairo_stroke_preserve(cr);
  c.SetColor(kCoral);
  cairo_set_line_width(cr, 20);
  cairo_stroke_preserve(cr);
  c.VerticalGradient(base - 150, kCream, base + 10, kSun);
  cairo_fill(cr);
}

void AppIcon(ArtCanvas& c) {
  cairo_t* cr = c.cr();
  const double s = c.width();
  c.RoundedRect(0, 0, s, s, 112);
  c.VerticalGradient(0, kSunset.Lighter(0.2), s, kCoral);
  cairo_fill(cr);
  cairo_save(cr);
  // The same rounded square again, now as a clip. The rays reach out to s and the sea overshoots
  // the sides, so without it they would spill into the transparent corners.
  c.RoundedRect(0, 0, s, s, 112);
  cairo_clip(cr);
  c.SetColor(kSun.Lighter(0.3).WithAlpha(0.35));
  RaysPath(c, s / 2, s / 2, 40, s, 14, 0.5, 0);
  cairo_fill(cr);
  Sea(c, s * 0.82, s, s, kSea, kDeepSea);
  cairo_restore(cr);
  // The card.
  cairo_save(cr);
  // From here on the card is laid out around its own centre, so coordinates run from -145 to 145
  // and -190 to 190, and everything on it tilts together.
  cairo_translate(cr, s / 2, s / 2 - 6);
  cairo_rotate(cr, -0.12);
  const double cw = 290, ch = 380;
  RectShadow(c, -cw / 2, -ch / 2, cw, ch, 30, 14, 0.3);
  c.RoundedRect(-cw / 2, -ch / 2, cw, ch, 30);
  c.FillStroke(kCream, kInk, 10);
  c.RoundedRect(-cw / 2 + 22, -ch / 2 + 22, cw - 44, ch - 44, 20);
  c.VerticalGradient(-ch / 2, kLagoon, ch / 2, kSea);
  cairo_fill(cr);
  cairo_save(cr);
  // A second clip, for the card's inner window, which is 246 by 336. The waves run across the full
  // card width and depend on this clip to stop at the window's edge.
  c.RoundedRect(-cw / 2 + 22, -ch / 2 + 22, cw - 44, ch - 44, 20);
  cairo_clip(cr);
  c.Ellipse(30, -40, 62, 62);
  c.FillStroke(kSun, kInk, 6);
  for (int i = 0; i < 3; ++i)
    WaveLine(c, -cw / 2, cw / 2, 110 + i * 28, 6, 70, i, kCream.WithAlpha(0.6), 6);
  Island(c, -10, 90, 120, 56, kSand, 7);
  Palm(c, -30, 70, 150, 0.22, kDriftwood, kPalm, 6);
  cairo_restore(cr);
  // Traced again after the inner restore, so the outline is drawn whole and covers the cut edges.
  // The outer restore then removes the card's tilt.
  c.RoundedRect(-cw / 2 + 22, -ch / 2 + 22, cw - 44, ch - 44, 20);
  c.SetColor(kInk);
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  cairo_restore(cr);
}

// --- endings ---

void FramedEnding(ArtCanvas& c, const std::function<void(ArtCanvas&, double, double)>& scene) {
  // Works like ResultFrame but without a border or shadow, and it passes width and height
  // separately. A 1000 by 1400 canvas gives the scene 984 by 1384, with its origin at the frame's
  // corner.
  cairo_t* cr = c.cr();
  const double w = c.width(), h = c.height();
  cairo_save(cr);
  c.RoundedRect(8, 8, w - 16, h - 16, 56);
  cairo_clip(cr);
  cairo_translate(cr, 8, 8);
  scene(c, w - 16, h - 16);
  cairo_restore(cr);
  // The outline comes after the restore, because the clip would hide its outer half and the scene
  // would paint over it.
  c.RoundedRect(8, 8, w - 16, h - 16, 56);
  c.SetColor(kInk);
  cairo_set_line_width(cr, kLine);
  cairo_stroke(cr);
}

void EndingNormal(ArtCanvas& c, double w, double h) {
  cairo_t* cr = c.cr();
  // Sky, sun and sea all hang on this line. The sea is painted after the disc centred on it, so
  // just the upper half of the sun remains.
  const double horizon = h * 0.52;
  SkyGradient(c, 0, horizon, {kNight.Lighter(0.25), kCoral.Darker(0.9), kSunset, kSun});
  Stars(c, w, h * 0.2, 20, 5);
  // Clouds.
  for (int i = 0; i < 3; ++i) {
    const double cx = w * (0.2 + i * 0.32), cy = h * (0.16 + (i % 2) * 0.08);
    const double cl[] = {cx - 130, cy,      cx - 60, cy - 40, cx + 20, cy - 50,
                         cx + 120, cy - 10, cx + 60, cy + 16, cx - 80, cy + 18};
    c.Blob(cl, 6, 0.6);
    c.Fill(kCoral.Lighter(0.3).WithAlpha(0.7));
  }
  c.Ellipse(w / 2, horizon, 190, 190);
  c.Fill(kSun.Lighter(0.35));
  Sea(c, horizon, w, h, kCoral.Darker(0.75), kDeepSea);
  // The sun's path on the water.
  for (int i = 0; i < 9; ++i) {
    // Nine bars that get narrower and fainter towards the viewer: the half width falls from 170 to
    // 74 and the alpha from 0.7 to 0.22. The remainders shift and shorten some bars to break up
    // the regular pattern.
    const double y = horizon + 24 + i * 34, hw = 170 - i * 12;
    c.RoundedRect(w / 2 - hw + (i % 2) * 20, y, hw * 2 - (i % 3) * 30, 10, 5);
    c.Fill(kSun.Lighter(0.3).WithAlpha(0.7 - i * 0.06));
  }
  // A boat waiting on the water.
  const double bx = w * 0.5, by = horizon + 80;
  // Hull and sail are flat ink without outlines, because the boat is seen against the light.
  cairo_new_path(cr);
  cairo_move_to(cr, bx - 70, by);
  cairo_line_to(cr, bx + 70, by);
  cairo_line_to(cr, bx + 50, by + 26);
  cairo_line_to(cr, bx - 50, by + 26);
  cairo_close_path(cr);
  c.Fill(kInk);
  cairo_new_path(cr);
  cairo_move_to(cr, bx, by - 4);
  cairo_line_to(cr, bx, by - 110);
  cairo_line_to(cr, bx + 60, by - 14);
  cairo_close_path(cr);
  c.Fill(kInk);
  // Beach.
  const double shore = h * 0.74;
  cairo_new_path(cr);
  cairo_move_to(cr, -10, shore);
  // Similar to GroundPath, but with separate width and height. It overshoots the sides and bottom
  // by 10 and covers the lower end of the sea.
  cairo_curve_to(cr, w * 0.3, shore - 50, w * 0.7, shore - 20, w + 10, shore + 10);
  cairo_line_to(cr, w + 10, h + 10);
  cairo_line_to(cr, -10, h + 10);
  cairo_close_path(cr);
  c.VerticalGradient(shore - 50, kSunset.Darker(0.7), h, kWood.Darker(0.5));
  cairo_fill(cr);
  WaveLine(c, -10, w + 10, shore - 8, 8, 140, 0, kCream.WithAlpha(0.6), 6);
  // Palms at both sides.
  Palm(c, 30, h + 20, 520, 0.2, kInk, kInk, 0);
  Palm(c, w - 20, h + 30, 460, -0.22, kInk, kInk, 0);
  // A row behind, then the islanders in front, waving farewell.
  for (int i = 0; i < 7; ++i)
    Person(c, w * (0.16 + i * 0.115), h * 0.81, 120, kWood.Darker(0.5), (i % 2) ? -1 : 1, 0);
  // One entry for each of the seven figures in the front row, which is painted after the smaller
  // and lighter row behind it.
  const double xs[] = {0.12, 0.25, 0.37, 0.5, 0.63, 0.75, 0.88};
  for (int i = 0; i < 7; ++i) {
    // Varies the heights in a fixed way: 190, 218, 246, 204, 232, 190 and 218 for i from 0 to 6.
    const double hh = 190 + ((i * 37) % 5) * 14;
    const double y = h * (0.9 + (i % 2) * 0.03);
    Person(c, w * xs[i], y, hh, kInk, (i % 2) ? 1 : -1, 0);
  }
}

void EndingReal(ArtCanvas& c, double w, double h) {
  cairo_t* cr = c.cr();
  const double horizon = h * 0.6;
  SkyGradient(c, 0, horizon, {kNight, kNight.Lighter(0.12), kDeepSea, kSea.Darker(0.7)});
  Stars(c, w, h * 0.45, 45, 21);
  c.Ellipse(w * 0.78, h * 0.12, 60, 60);
  c.Fill(kCream);
  Sea(c, horizon, w, h, kDeepSea, kNight);
  // Foot and height of the lighthouse tower. The lamp, beam, stripes and roof are all derived from
  // these three values.
  const double lx = w * 0.17, ly = h * 0.58, lh = 320;
  // The beam: a soft wedge from the lamp to the right.
  const double lampY = ly - lh - 30;
  cairo_pattern_t* beam = cairo_pattern_create_linear(lx, 0, w, 0);
  cairo_pattern_add_color_stop_rgba(beam, 0, kSun.r, kSun.g, kSun.b, 0.75);
  cairo_pattern_add_color_stop_rgba(beam, 1, kSun.r, kSun.g, kSun.b, 0.05);
  cairo_new_path(cr);
  cairo_move_to(cr, lx, lampY);
  // The wedge ends past the right edge. At the boat's mast it covers roughly y = 686 to 906 for a
  // 984 by 1384 scene, so the masthead at about 760 stands in the light. Moving the lamp or the
  // boat breaks that match.
  cairo_line_to(cr, w + 20, lampY + 360);
  cairo_line_to(cr, w + 20, lampY + 700);
  cairo_close_path(cr);
  cairo_set_source(cr, beam);
  cairo_fill(cr);
  cairo_pattern_destroy(beam);
  // The island on the left with its lighthouse.
  cairo_new_path(cr);
  cairo_move_to(cr, -20, h * 0.85);
  cairo_curve_to(cr, w * 0.05, h * 0.52, w * 0.25, h * 0.5, w * 0.33, h * 0.58);
  cairo_curve_to(cr, w * 0.4, h * 0.64, w * 0.46, h * 0.7, w * 0.5, h * 0.78);
  cairo_curve_to(cr, w * 0.3, h * 0.85, w * 0.1, h * 0.9, -20, h * 0.9);
  cairo_close_path(cr);
  c.GradientFillStroke(h * 0.5, kJungle, h * 0.9, kJungle.Darker(0.5), kInk, 6);
  Palm(c, w * 0.36, h * 0.62, 230, 0.15, kJungle.Darker(0.6), kJungle.Darker(0.7), 0);
  // Tower with red stripes.
  cairo_new_path(cr);
  cairo_move_to(cr, lx - 50, ly);
  cairo_line_to(cr, lx - 32, ly - lh);
  cairo_line_to(cr, lx + 32, ly - lh);
  cairo_line_to(cr, lx + 50, ly);
  cairo_close_path(cr);
  c.FillStroke(kCream, kInk, 6);
  cairo_save(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, lx - 50, ly);
  cairo_line_to(cr, lx - 32, ly - lh);
  cairo_line_to(cr, lx + 32, ly - lh);
  cairo_line_to(cr, lx + 50, ly);
  cairo_close_path(cr);
  // The stripes are plain rectangles 120 wide, more than the tower's 100 at its foot, and this
  // clip trims them to its slanted sides.
  cairo_clip(cr);
  for (int i = 0; i < 3; ++i) {
    cairo_rectangle(cr, lx - 60, ly - 80 - i * 90, 120, 44);
    c.Fill(kCoral);
  }
  cairo_restore(cr);
  cairo_new_path(cr);
  // The tower's outline is traced a third time because the clip consumed the second path, and the
  // stripes have covered the inner half of the first stroke.
  cairo_move_to(cr, lx - 50, ly);
  cairo_line_to(cr, lx - 32, ly - lh);
  cairo_line_to(cr, lx + 32, ly - lh);
  cairo_line_to(cr, lx + 50, ly);
  cairo_close_path(cr);
  c.SetColor(kInk);
  cairo_set_line_width(cr, 6);
  cairo_stroke(cr);
  c.RoundedRect(lx - 50, ly - lh - 12, 100, 18, 6);
  c.FillStroke(kInk.Lighter(0.2), kInk, 4);
  c.RoundedRect(lx - 28, ly - lh - 64, 56, 54, 8);
  c.FillStroke(kSun.Lighter(0.4), kInk, 5);
  cairo_new_path(cr);
  cairo_move_to(cr, lx - 38, ly - lh - 62);
  cairo_line_to(cr, lx, ly - lh - 100);
  cairo_line_to(cr, lx + 38, ly - lh - 62);
  cairo_close_path(cr);
  c.FillStroke(kCoral, kInk, 5);
  // Painted over the finished lantern, so it brightens the lamp and the roof as well as the sky
  // around them.
  Radial(c, lx, lampY, 90, kSun.Lighter(0.5).WithAlpha(0.8), kSun.WithAlpha(0));
  cairo_arc(cr, lx, lampY, 90, 0, 2 * M_PI);
  cairo_fill(cr);
  // The boat sailing away in the beam, with a wake.
  const double bx = w * 0.72, by = horizon + 150;
  // The wake trails to the left and towards the viewer. Its dashes grow from 60 to 120 long while
  // the alpha falls from 0.6 to 0.24.
  for (int i = 0; i < 4; ++i) {
    cairo_new_path(cr);
    cairo_move_to(cr, bx - 80 - i * 60, by + 30 + i * 26);
    cairo_line_to(cr, bx - 20 - i * 40, by + 30 + i * 26);
    c.SetColor(kLagoon.WithAlpha(0.6 - i * 0.12));
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
  }
  cairo_new_path(cr);
  cairo_move_to(cr, bx - 100, by);
  cairo_line_to(cr, bx + 110, by);
  cairo_curve_to(cr, bx + 90, by + 40, bx + 70, by + 46, bx + 50, by + 46);
  cairo_line_to(cr, bx - 70, by + 46);
  cairo_curve_to(cr, bx - 84, by + 40, bx - 94, by + 20, bx - 100, by);
  cairo_close_path(cr);
  c.FillStroke(kWood, kInk, 6);
  cairo_new_path(cr);
  cairo_move_to(cr, bx, by - 4);
  cairo_line_to(cr, bx, by - 220);
  c.SetColor(kInk);
  cairo_set_line_width(cr, 8);
  cairo_stroke(cr);
  cairo_new_path(cr);
  // The sails stand 8 units off the mast on either side, so its line of width 8 stays visible
  // between them.
  cairo_move_to(cr, bx + 8, by - 214);
  cairo_curve_to(cr, bx + 80, by - 160, bx + 100, by - 80, bx + 90, by - 20);
  cairo_line_to(cr, bx + 8, by - 20);
  cairo_close_path(cr);
  c.FillStroke(kCream, kInk, 6);
  cairo_new_path(cr);
  cairo_move_to(cr, bx - 8, by - 180);
  cairo_curve_to(cr, bx - 50, by - 130, bx - 70, by - 70, bx - 70, by - 20);
  cairo_line_to(cr, bx - 8, by - 20);
  cairo_close_path(cr);
  c.FillStroke(kSand, kInk, 6);
  // Passengers waving back.
  Person(c, bx - 40, by + 2, 60, kInk, -1, 0);
  Person(c, bx + 40, by + 2, 56, kInk, 1, 0);
}
}  // namespace

namespace UiArtScreens {
void AddScreens(SpriteSheet& sheet) {
  sheet.Add("img_trophy", 420, 420, Trophy);
  sheet.Add("img_halo", 800, 800, Halo, 0.5, 0.5, false);
  // The position in this array becomes the number in the sprite's name, so SceneStarved is
  // img_result_0 and SceneReal is img_result_6. Reordering it changes which picture appears under
  // which name, and the loop's count must match its length.
  const std::function<void(ArtCanvas&, double)> scenes[] = {
      SceneStarved, SceneBreakdown, SceneLonely, SceneIllness,
      SceneVictory, SceneNormal,    SceneReal};
  for (int i = 0; i < 7; ++i) {
    // A copy for the lambda to capture by value. The callback then owns its scene and does not
    // depend on the local array, whenever it is run.
    const auto scene = scenes[i];
    sheet.Add("img_result_" + std::to_string(i), 700, 700,
              [scene](ArtCanvas& c) { ResultFrame(c, scene); });
  }
  sheet.Add("img_app_icon", 512, 512, AppIcon, 0.5, 0.5, false);
}

void AddTitle(SpriteSheet& sheet) {
  sheet.Add("img_title_logo", 1100, 420, TitleLogo);
}

void AddEndings(SpriteSheet& sheet) {
  // The lambda adapts an ending, which needs a width and a height, to the callback that takes just
  // a canvas. FramedEnding supplies the two sizes.
  sheet.Add("img_ending_normal", 1000, 1400, [](ArtCanvas& c) { FramedEnding(c, EndingNormal); });
  sheet.Add("img_ending_real", 1000, 1400, [](ArtCanvas& c) { FramedEnding(c, EndingReal); });
}
}  // namespace UiArtScreens
