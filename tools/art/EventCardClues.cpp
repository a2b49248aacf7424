/*
 * Draws the object shown on a clue card: twenty-four still pictures, which DrawObject picks by
 * clue id from the table kObjects. Each painter works from back to front on the canvas it is given
 * and leaves the card's background to the caller. Outlines needed more than once are kept in small
 * lambdas that lay the path again for the fill, the clip and the stroke. Tilted parts stand
 * between cairo_save and cairo_restore, and dashes are switched on and off around single strokes,
 * since both live in the shared cairo context. Uneven handwriting, stones and stars come from Rand
 * with fixed seeds, not from the clock.
 */
#include "tools/art/EventCardClues.h"

#include <cmath>

#include "tools/art/EventCardKit.h"
#include "tools/art/Palette.h"

using namespace Palette;
using namespace EventCardKit;

namespace {
// Colours for these drawings alone, next to the shared palette. kGold differs from the constant of
// the same name used for the item cards.
constexpr Rgb kGold = Rgb::Hex(0xE9B44C);
constexpr Rgb kGoldDark = Rgb::Hex(0xB9852F);
constexpr Rgb kRust = Rgb::Hex(0xB0603A);
constexpr Rgb kViolet = Rgb::Hex(0x9B7BC4);
constexpr Rgb kOldPaper = Rgb::Hex(0xEBD39B);
constexpr Rgb kSepia = Rgb::Hex(0xC9A77C);

// Sets the lengths of stroke and gap for later strokes. The pattern belongs to the cairo state, so
// it stays on until NoDash or a cairo_restore that goes back to a state without it.
void Dash(ArtCanvas& c, double on, double off) {
  const double d[] = {on, off};
  cairo_set_dash(c.cr(), d, 2, 0);
}
// A count of zero makes strokes solid again. If it were left out, the outlines that follow would
// come out dashed as well.
void NoDash(ArtCanvas& c) {
  cairo_set_dash(c.cr(), nullptr, 0, 0);
}

// A wobbly line of handwriting.
void Scribble(ArtCanvas& c, double x, double y, double len, uint32_t seed, const Rgb& col,
              double width, double amp = 7) {
  // The seed comes in by value, so the caller's number doesn't move on: two calls with the same
  // seed wobble in the same way for as long as both lines run.
  cairo_t* cr = c.cr();
  cairo_new_path(cr);
  cairo_move_to(cr, x, y);
  double a = amp;
  for (double t = 4; t <= len; t += 4) {
    // A new height is drawn at each multiple of 24, about the width of a letter, so the writing
    // has taller and shorter parts. For Rand between 0 and 1 it lies between 0.4 and 1.3 times
    // amp.
    if (static_cast<int>(t) % 24 == 0) a = amp * (0.4 + Rand(seed) * 0.9);
    // The first sine makes a wave about every 20 units, only some five points long, which gives
    // the pointed look. The second term only lifts the line, so it stays between 1.4 a above y and
    // a below it.
    cairo_line_to(cr, x + t, y + std::sin(t * 0.32) * a - std::fabs(std::sin(t * 0.11)) * a * 0.4);
  }
  Stroke(c, col, width);
}

// A thick band drawn with an ink edge: rope, string, strap.
void Band(ArtCanvas& c, const Rgb& col, double width) {
  // Strokes the path the caller has just laid, so a path must be there. The ink line is 7 wider
  // than the band and shows 3.5 on either side; the preserving stroke keeps the path for the
  // coloured one.
  cairo_t* cr = c.cr();
  c.SetColor(kInk);
  cairo_set_line_width(cr, width + 7);
  cairo_stroke_preserve(cr);
  Stroke(c, col, width);
}

// Point on a cubic Bezier.
void Bez(const double p[8], double t, double& x, double& y) {
  // p holds the start, two control points and the end as x, y pairs, the order in which cairo
  // takes them. t = 0 gives the start and t = 1 the end, returned through x and y.
  const double u = 1 - t;
  x = u * u * u * p[0] + 3 * u * u * t * p[2] + 3 * u * t * t * p[4] + t * t * t * p[6];
  y = u * u * u * p[1] + 3 * u * u * t * p[3] + 3 * u * t * t * p[5] + t * t * t * p[7];
}

void StickFigure(ArtCanvas& c, double x, double y, double s, const Rgb& col, double lean = 0) {
  // x, y is the ground between the feet and s is nearly the full height, as the head's top is at
  // 0.99 s. lean moves the head, shoulders and one hand sideways while the feet stay.
  c.Ellipse(x + lean * s * 0.3, y - s * 0.85, s * 0.14, s * 0.14);
  c.Fill(col);
  const double w = s * 0.07;
  Line(c, x + lean * s * 0.25, y - s * 0.7, x, y - s * 0.3, col, w);
  Line(c, x, y - s * 0.3, x - s * 0.18, y, col, w);
  Line(c, x, y - s * 0.3, x + s * 0.18, y, col, w);
  Line(c, x - s * 0.22, y - s * 0.45, x + s * 0.22 + lean * s * 0.2, y - s * 0.6, col, w);
}

void AnchorMark(ArtCanvas& c, double x, double y, double s, const Rgb& col) {
  cairo_t* cr = c.cr();
  // The mark is sized by s about x, y, line widths included, and reaches from 0.94 s above the
  // point to 0.7 s below it.
  c.Ellipse(x, y - s * 0.8, s * 0.14, s * 0.14);
  Stroke(c, col, s * 0.08);
  Line(c, x, y - s * 0.66, x, y + s * 0.7, col, s * 0.1);
  Line(c, x - s * 0.35, y - s * 0.45, x + s * 0.35, y - s * 0.45, col, s * 0.1);
  cairo_new_path(cr);
  // Running the angle downwards takes the arc through the bottom, where the anchor's arms are.
  // cairo_arc with the same two angles would go round over the top.
  cairo_arc_negative(cr, x, y + s * 0.1, s * 0.6, M_PI * 0.95, M_PI * 0.05);
  Stroke(c, col, s * 0.1);
  for (double sx : {-1.0, 1.0}) {
    const double tx = x + sx * s * 0.6, ty = y + s * 0.12;
    // sx turns the same fluke to the left or to the right end of the arc.
    Polygon(c, {tx - sx * s * 0.02, ty - s * 0.22, tx + sx * s * 0.12, ty + s * 0.06,
                tx - sx * s * 0.16, ty + s * 0.02});
    c.Fill(col);
  }
}

// A small lighthouse; lit adds a warm lantern.
void TinyLighthouse(ArtCanvas& c, double x, double y, double s, bool lit) {
  // x, y is the middle of the foot and the whole tower is 1.18 s high, so s = 70 gives about 83.
  // The outlines don't scale with s, and lit changes only the lantern's colour: a glow is the
  // caller's job.
  Polygon(c,
          {x - s * 0.22, y, x + s * 0.22, y, x + s * 0.14, y - s * 0.8, x - s * 0.14, y - s * 0.8});
  c.FillStroke(kCream, kInk, 3);
  Polygon(c, {x - s * 0.19, y - s * 0.3, x + s * 0.19, y - s * 0.3, x + s * 0.17, y - s * 0.5,
              x - s * 0.17, y - s * 0.5});
  c.FillStroke(kCoral, kInk, 2.5);
  c.RoundedRect(x - s * 0.12, y - s * 1.0, s * 0.24, s * 0.2, 3);
  c.FillStroke(lit ? kSun : kStone, kInk, 3);
  Polygon(c, {x - s * 0.17, y - s * 1.0, x + s * 0.17, y - s * 1.0, x, y - s * 1.18});
  c.FillStroke(kCoral, kInk, 3);
}

// --- 0: the stopped wristwatch ---
void Watch(ArtCanvas& c) {
  cairo_t* cr = c.cr();
  const double x = kCx, y = kCy;
  Shadow(c, x, y + 345, 150, 24);
  const Rgb leather = kWood;
  for (double top : {y - 330.0, y + 110.0}) {
    // Each strap piece is 220 long and its inner end lies 110 from the centre. The case, 175 in
    // radius and painted later, hides both ends.
    c.RoundedRect(x - 74, top, 148, 220, 40);
    c.FillStroke(leather, kInk, kLine);
    c.RoundedRect(x - 56, top + 14, 112, 192, 30);
    Dash(c, 10, 8);
    Stroke(c, kSand.WithAlpha(0.7), 3);
    // The dashes must be off again before the strap holes are outlined.
    NoDash(c);
  }
  for (int i = 0; i < 3; ++i) {
    c.Ellipse(x, y + 215 + i * 40, 9, 9);
    c.FillStroke(leather.Darker(0.55), kInk, 3);
  }
  c.RoundedRect(x + 158, y - 26, 40, 52, 12);
  c.FillStroke(kGold, kInk, 5);
  for (int i = 0; i < 3; ++i)
    Line(c, x + 172 + i * 10, y - 18, x + 172 + i * 10, y + 18, kGoldDark, 3);
  c.Ellipse(x, y, 175, 175);
  c.FillStroke(kGold, kInk, kLine);
  c.Ellipse(x, y, 158, 158);
  c.FillStroke(kGoldDark, kInk, 3);
  c.Ellipse(x, y, 142, 142);
  c.FillStroke(kCream, kInk, 4);
  for (int i = 0; i < 60; ++i) {
    // Sixty marks, 6 degrees apart. Taking the sine for x and minus the cosine for y puts mark 0
    // at the top and runs clockwise.
    const double a = i * M_PI / 30;
    const bool hour = i % 5 == 0, quarter = i % 15 == 0;
    // The quarter is tested first because each multiple of 15 is also a multiple of 5. All marks
    // end at 132; a quarter starts at 104, an hour at 114 and a minute at 126.
    const double r0 = quarter ? 104 : hour ? 114 : 126;
    Line(c, x + std::sin(a) * r0, y - std::cos(a) * r0, x + std::sin(a) * 132,
         y - std::cos(a) * 132, kInk,
         quarter ? 9
         : hour  ? 6
                 : 2.5);
  }
  // Stopped at three minutes past three.
  const double hourA = (3 + 3 / 60.0) / 12 * 2 * M_PI, minA = 3 / 60.0 * 2 * M_PI;
  // The hour hand moves with the minutes: 3.05 of 12 hours is 91.5 degrees, a little past the
  // three. The minute hand is at 18 degrees. Both have a short tail on the far side of the centre.
  Line(c, x - std::sin(hourA) * 16, y + std::cos(hourA) * 16, x + std::sin(hourA) * 74,
       y - std::cos(hourA) * 74, kInk, 14);
  Line(c, x - std::sin(minA) * 20, y + std::cos(minA) * 20, x + std::sin(minA) * 112,
       y - std::cos(minA) * 112, kInk, 9);
  // Second 33 is 198 degrees, so the hand points down and slightly left, away from the other two.
  const double secA = 33 / 60.0 * 2 * M_PI;
  Line(c, x - std::sin(secA) * 24, y + std::cos(secA) * 24, x + std::sin(secA) * 118,
       y - std::cos(secA) * 118, kCoral, 4);
  c.Ellipse(x, y, 13, 13);
  c.FillStroke(kCoral, kInk, 3);
  // Glass sheen and a grain of sand or two.
  cairo_new_path(cr);
  cairo_arc(cr, x, y, 120, M_PI * 1.1, M_PI * 1.45);
  Stroke(c, kLagoon.WithAlpha(0.45), 10);
  for (const auto& g : {std::pair{x - 40, y + 300}, {x + 30, y + 262}, {x - 10, y - 250}}) {
    c.Ellipse(g.first, g.second, 5, 4);
    c.Fill(kSand.Darker(0.85));
  }
}

// --- 1: the wet boarding ticket ---
void Ticket(ArtCanvas& c) {
  cairo_t* cr = c.cr();
  Shadow(c, kCx, kCy + 215, 270, 26);
  cairo_save(cr);
  Turn(c, kCx, kCy, -9);
  const double w = 560, h = 310, x0 = kCx - w / 2, y0 = kCy - h / 2, r = 22, nr = 20;
  // The tear line stands at 0.72 of the width, about 403 from the left, which leaves a stub of
  // about 157. The notches, the dashes and the bars on the stub are all placed from nx.
  const double nx = x0 + w * 0.72;
  // Lays the ticket's outline without painting it. It is called for the fill, the clip and the
  // final stroke, so the three always match.
  auto body = [&] {
    cairo_new_path(cr);
    cairo_move_to(cr, x0 + r, y0);
    cairo_line_to(cr, nx - nr, y0);
    // The falling angle takes this half circle downwards, into the ticket. At the bottom edge the
    // matching call runs from 0 to pi and so cuts upwards.
    cairo_arc_negative(cr, nx, y0, nr, M_PI, 0);
    cairo_line_to(cr, x0 + w - r, y0);
    cairo_arc(cr, x0 + w - r, y0 + r, r, -M_PI / 2, 0);
    cairo_line_to(cr, x0 + w, y0 + h - r);
    cairo_arc(cr, x0 + w - r, y0 + h - r, r, 0, M_PI / 2);
    cairo_line_to(cr, nx + nr, y0 + h);
    cairo_arc_negative(cr, nx, y0 + h, nr, 0, M_PI);
    cairo_line_to(cr, x0 + r, y0 + h);
    cairo_arc(cr, x0 + r, y0 + h - r, r, M_PI / 2, M_PI);
    cairo_line_to(cr, x0, y0 + r);
    cairo_arc(cr, x0 + r, y0 + r, r, M_PI, 1.5 * M_PI);
    cairo_close_path(cr);
  };
  body();
  c.Fill(kCream);
  cairo_save(cr);
  body();
  cairo_clip(cr);
  // The blue strip is a plain rectangle; the clip gives it the ticket's rounded corners and the
  // notch.
  cairo_rectangle(cr, x0, y0, w, 74);
  c.Fill(kSea);
  for (int i = 0; i < 6; ++i)
    Line(c, x0 + 30 + i * 46, y0 + 60, x0 + 52 + i * 46, y0 + 60, kLagoon, 4);
  // The gull emblem.
  c.Ellipse(x0 + 90, y0 + 160, 52, 52);
  c.FillStroke(kLagoon.Lighter(0.4), kSea, 4);
  cairo_new_path(cr);
  cairo_move_to(cr, x0 + 58, y0 + 160);
  cairo_curve_to(cr, x0 + 70, y0 + 138, x0 + 84, y0 + 140, x0 + 90, y0 + 162);
  cairo_curve_to(cr, x0 + 96, y0 + 140, x0 + 110, y0 + 138, x0 + 122, y0 + 160);
  Stroke(c, kInk, 6);
  // Ink run by the sea; one line, a name, still clear.
  uint32_t seed = 3;
  Scribble(c, x0 + 170, y0 + 120, 190, seed, kInk.WithAlpha(0.85), 7, 6);
  for (int i = 0; i < 3; ++i) {
    // Each smeared line is a wide pale stroke with a thin one over it, and both get the same seed,
    // so they wobble together. The lines get shorter downwards: 200, 160 and 120.
    Scribble(c, x0 + 170, y0 + 172 + i * 40, 200 - i * 40, seed, kSea.WithAlpha(0.28), 16, 5);
    Scribble(c, x0 + 172, y0 + 176 + i * 40, 180 - i * 40, seed, kInk.WithAlpha(0.2), 6, 5);
  }
  for (int i = 0; i < 7; ++i)
    Line(c, nx + 28 + i * 15, y0 + 110, nx + 28 + i * 15, y0 + 250, kInk.WithAlpha(0.6),
         i % 3 == 0 ? 7 : 3);
  const double stain[] = {x0 + 330, y0 + 190, x0 + 470, y0 + 150, x0 + 560,
                          y0 + 230, x0 + 520, y0 + 320, x0 + 380, y0 + 330};
  c.Blob(stain, 5);
  c.Fill(kLagoon.WithAlpha(0.3));
  cairo_restore(cr);
  Line(c, nx, y0 + nr + 6, nx, y0 + h - nr - 6, kInk.WithAlpha(0.6), 4);
  cairo_set_dash(cr, nullptr, 0, 0);
  Dash(c, 2, 12);
  Line(c, nx, y0 + nr + 8, nx, y0 + h - nr - 8, kCream, 3);
  NoDash(c);
  // The outline comes after the clip is lifted; inside the clip its outer half would be cut away.
  body();
  Stroke(c, kInk, kLine);
  cairo_restore(cr);
  Drop(c, kCx + 200, kCy - 220, 30);
  Drop(c, kCx - 230, kCy + 230, 24);
  Drop(c, kCx + 250, kCy + 270, 18);
}

// --- 2: the captain's logbook ---
void Logbook(ArtCanvas& c) {
  cairo_t* cr = c.cr();
  Shadow(c, kCx + 10, kCy + 275, 230, 26);
  cairo_save(cr);
  Turn(c, kCx, kCy, -6);
  const double w = 380, h = 500, x0 = kCx - w / 2, y0 = kCy - h / 2;
  // The pages are painted before the cover and shifted by 16 and 14, so that they show along its
  // right and lower edges.
  c.RoundedRect(x0 + 16, y0 + 14, w, h, 18);
  c.FillStroke(kCream, kInk, kLine);
  for (int i = 1; i < 4; ++i)
    Line(c, x0 + w + 4 + i * 0.0, y0 + 40 + i * 4, x0 + w + 4, y0 + h - 20, kSand.Darker(0.8), 2);
  c.RoundedRect(x0, y0, w, h, 22);
  c.VerticalGradient(y0, kDeepSea.Lighter(0.15), y0 + h, kDeepSea.Darker(0.85));
  cairo_fill_preserve(cr);
  Stroke(c, kInk, kLine);
  c.RoundedRect(x0, y0, 58, h, 22);
  c.FillStroke(kDeepSea.Darker(0.7), kInk, 5);
  for (double by : {0.18, 0.5, 0.82}) Line(c, x0 + 8, y0 + h * by, x0 + 52, y0 + h * by, kGold, 6);
  c.RoundedRect(x0 + 84, y0 + 34, w - 116, h - 68, 14);
  Stroke(c, kGold.WithAlpha(0.8), 3);
  // The anchor is centred on the cover without the spine: 58 + (380 - 58) / 2 = 219 from the left
  // edge.
  AnchorMark(c, x0 + 58 + (w - 58) / 2, y0 + h * 0.46, 110, kGold);
  // Brass corners.
  for (double cy : {y0, y0 + h}) {
    // s points from the corner into the cover, down at the top and up at the bottom, so one set of
    // offsets serves both corners. The comparison is exact because cy is a copy of y0.
    const double s = cy == y0 ? 1 : -1;
    Polygon(c, {x0 + w, cy + s * 70, x0 + w, cy + s * 18, x0 + w - 18, cy, x0 + w - 70, cy});
    c.FillStroke(kGold, kInk, 4);
  }
  // A coral ribbon.
  Polygon(c, {x0 + 250, y0 + h - 6, x0 + 278, y0 + h - 6, x0 + 282, y0 + h + 70, x0 + 266,
              y0 + h + 56, x0 + 250, y0 + h + 72});
  c.FillStroke(kCoral, kInk, 4);
  // Sea water stains.
  const double stain[] = {x0 + 250, y0 + 380, x0 + 340, y0 + 350,
                          x0 + 370, y0 + 440, x0 + 290, y0 + 480};
  c.Blob(stain, 4);
  c.Fill(kLagoon.WithAlpha(0.18));
  cairo_restore(cr);
  Drop(c, kCx - 240, kCy - 180, 26);
  Drop(c, kCx + 240, kCy + 150, 20);
}

// --- 3: the dark lighthouse ---
void DarkLighthouse(ArtCanvas& c) {
  cairo_t* cr = c.cr();
  // base is the ground line: door, moss, bricks and ivy are measured from it, while the gallery,
  // lantern and cap are measured from kCy.
  const double x = kCx, base = kCy + 240;
  const double hill[] = {90,  base + 90, 220, base - 20, 350, base - 40,
                         480, base - 20, 610, base + 90, 350, base + 130};
  c.Blob(hill, 6, 0.6);
  c.FillStroke(Muted(kPalm, 0.3), kInk, kLine);
  // The tower's outline, 210 wide at the ground and 136 at the top. It is laid anew for the fill,
  // the clip and the stroke.
  auto tower = [&] {
    Polygon(c, {x - 105, base, x + 105, base, x + 68, kCy - 170, x - 68, kCy - 170});
  };
  tower();
  c.Fill(Muted(kCream, 0.35));
  cairo_save(cr);
  tower();
  cairo_clip(cr);
  for (double sy : {kCy - 90.0, kCy + 70.0}) {
    // The bands are wider than the tower and are cut to its sloping sides by the clip. The moss is
    // painted inside the same clip and lies over them.
    cairo_rectangle(cr, x - 120, sy, 240, 70);
    c.Fill(Muted(kCoral, 0.55));
  }
  // Moss and ivy.
  const double moss[] = {x - 110, base, x - 90, base - 140, x - 50, base - 80, x - 30, base - 10};
  c.Blob(moss, 4);
  c.Fill(kJungle.WithAlpha(0.7));
  cairo_restore(cr);
  tower();
  Stroke(c, kInk, kLine);
  Polyline(c, {x + 40, kCy - 120, x + 20, kCy - 70, x + 38, kCy - 30, x + 12, kCy + 20});
  Stroke(c, kInk, 3);
  Polyline(c, {x - 50, kCy + 110, x - 30, kCy + 150, x - 48, kCy + 190});
  Stroke(c, kInk, 3);
  cairo_new_path(cr);
  cairo_move_to(cr, x - 30, base);
  cairo_line_to(cr, x - 30, base - 60);
  // cairo_arc always runs towards larger angles, so going from pi to 0 passes over the top and
  // makes the door's arch.
  cairo_arc(cr, x, base - 60, 30, M_PI, 0);
  cairo_line_to(cr, x + 30, base);
  cairo_close_path(cr);
  c.FillStroke(kNight.Lighter(0.15), kInk, 5);
  // Gallery, dead lantern and a broken cap.
  c.RoundedRect(x - 98, kCy - 196, 196, 36, 10);
  c.FillStroke(Muted(kStone, 0.2), kInk, kLine);
  c.RoundedRect(x - 62, kCy - 300, 124, 104, 8);
  c.FillStroke(Mix(kNight, kStone, 0.35), kInk, kLine);
  for (double mx : {x - 20.0, x + 20.0}) Line(c, mx, kCy - 298, mx, kCy - 198, kInk, 4);
  const double lensMoss[] = {x - 60, kCy - 200, x - 40, kCy - 250,
                             x - 5,  kCy - 230, x + 10, kCy - 198};
  c.Blob(lensMoss, 4);
  c.FillStroke(kPalm, kInk, 3);
  c.Ellipse(x + 40, kCy - 210, 18, 12);
  c.FillStroke(kPalm, kInk, 3);
  // The uneven points along the top make the cap look broken; only its lower edge is straight.
  Polygon(c, {x - 78, kCy - 300, x + 78, kCy - 300, x + 40, kCy - 350, x + 20, kCy - 330, x + 6,
              kCy - 372, x - 10, kCy - 350, x - 40, kCy - 360});
  c.FillStroke(Muted(kCoral, 0.6).Darker(0.8), kInk, kLine);
  // Fallen bricks.
  for (const auto& b :
       {std::pair{x + 150, base + 10}, {x + 190, base + 30}, {x - 170, base + 30}}) {
    c.RoundedRect(b.first - 22, b.second - 12, 44, 24, 6);
    c.FillStroke(Muted(kStone, 0.2).Lighter(0.2), kInk, 4);
  }
  // Ivy leaves.
  uint32_t seed = 9;
  for (int i = 0; i < 8; ++i) {
    // The leaves climb 34 at a time and drift left with the narrowing wall, every second one
    // pushed 14 to the right. The last is at x + 32, base - 258.
    const double ly = base - 20 - i * 34, lx = x + 60 - i * 6 + (i % 2) * 14;
    c.Ellipse(lx, ly, 12, 8 + Rand(seed) * 3);
    c.FillStroke(kJungle, kInk, 2.5);
  }
}

// --- 4: the empty lifeboat ---
void Lifeboat(ArtCanvas& c) {
  cairo_t* cr = c.cr();
  // The boat, rocks and water use fixed coordinates instead of kCx and kCy. The hull is
  // symmetrical about x = 350, so a card with another centre needs new numbers here.
  const double rocksBack[] = {420, 560, 520, 450, 640, 490, 650, 620, 500, 640};
  c.Blob(rocksBack, 5, 0.5);
  c.FillStroke(kStone, kInk, kLine);
  const double hull[] = {60,  360, 200, 312, 350, 302, 500, 312,
                         640, 360, 560, 545, 350, 595, 140, 545};
  c.Blob(hull, 8, 0.45);
  c.FillStroke(kCoral, kInk, kLine);
  // Cream rub rail and rope loops.
  cairo_new_path(cr);
  cairo_move_to(cr, 96, 450);
  cairo_curve_to(cr, 230, 520, 470, 520, 604, 450);
  Stroke(c, kCream, 12);
  for (int i = 0; i < 6; ++i) {
    const double rx = 165 + i * 74;
    cairo_new_path(cr);
    // The loops follow the sag of the rail: the middle pair is centred at y = 512 and the outer
    // pair at 500. The falling angle draws the lower half of each circle.
    cairo_arc_negative(cr, rx, 515 - std::fabs(i - 2.5) * 6, 30, M_PI * 0.95, M_PI * 0.05);
    Stroke(c, kDriftwood, 5);
  }
  const double inner[] = {100, 364, 220, 330, 350, 322, 480, 330,
                          600, 364, 480, 440, 350, 455, 220, 440};
  c.Blob(inner, 8, 0.45);
  c.FillStroke(kWood, kInk, 5);
  cairo_save(cr);
  // The benches are longer than the boat is wide, from 300 to 470, and this clip cuts them to the
  // inside. The jackets come after the restore and are drawn whole.
  c.Blob(inner, 8, 0.45);
  cairo_clip(cr);
  // Thwarts, and the life jackets stowed on them; one place is bare.
  for (double tx : {240.0, 350.0, 460.0}) {
    Polygon(c, {tx - 20, 300, tx + 14, 300, tx + 26, 470, tx - 8, 470});
    c.FillStroke(kDriftwood, kInk, 3);
  }
  cairo_restore(cr);
  const double vests[] = {185, 295, 405, 515};
  for (int i = 0; i < 4; ++i) {
    const double vx = vests[i], vy = 392;
    c.RoundedRect(vx - 36, vy - 40, 72, 80, 16);
    // The third place is the bare one. Its shape is filled dark, laid a second time for the dashed
    // outline, and the continue skips the jacket.
    if (i == 2) {
      c.Fill(kWood.Darker(0.8));
      c.RoundedRect(vx - 36, vy - 40, 72, 80, 16);
      Dash(c, 10, 8);
      Stroke(c, kCream.WithAlpha(0.8), 4);
      NoDash(c);
      continue;
    }
    c.FillStroke(kSunset, kInk, 5);
    cairo_new_path(cr);
    // From 0 to pi is the lower half of a circle centred on the jacket's top edge, which makes the
    // neck opening.
    cairo_arc(cr, vx, vy - 40, 15, 0, M_PI);
    c.FillStroke(kWood, kInk, 4);
    Line(c, vx, vy - 24, vx, vy + 40, kInk, 3);
    Line(c, vx - 34, vy + 8, vx + 34, vy + 8, kCream, 7);
  }
  const double rocksFront[] = {30, 650, 120, 570, 260, 590, 330, 690, 150, 730};
  c.Blob(rocksFront, 5, 0.5);
  c.FillStroke(kStone.Lighter(0.1), kInk, kLine);
  // Sea lapping at the rocks.
  for (int i = 0; i < 3; ++i) {
    cairo_new_path(cr);
    for (double wx = 300; wx <= 620; wx += 4) {
      // Adding i to the sine shifts each wave a little, so that the three lines don't run in step.
      const double wy = 670 + i * 34 + std::sin(wx / 28 + i) * 7;
      // wx starts at exactly 300, so the comparison holds once, on the first step, and begins the
      // line there.
      if (wx == 300)
        cairo_move_to(cr, wx + i * 20, wy);
      else
        cairo_line_to(cr, wx + i * 20, wy);
    }
    Stroke(c, kSea.WithAlpha(0.6), 6);
  }
}

// --- 5: the passenger list ---
void PassengerList(ArtCanvas& c) {
  cairo_t* cr = c.cr();
  Shadow(c, kCx, kCy + 300, 220, 24);
  c.RoundedRect(kCx - 210, kCy - 270, 420, 560, 26);
  c.FillStroke(kWood, kInk, kLine);
  cairo_save(cr);
  // Only the paper and its rows are turned. The board lies before the turn and the metal clip
  // after the restore, so both stay straight.
  Turn(c, kCx, kCy, 2);
  c.RoundedRect(kCx - 178, kCy - 215, 356, 478, 10);
  c.FillStroke(kCream, kInk, 4);
  const double stain[] = {kCx - 170, kCy - 200, kCx - 60,  kCy - 210,
                          kCx - 40,  kCy - 120, kCx - 150, kCy - 90};
  c.Blob(stain, 4);
  c.Fill(kLagoon.WithAlpha(0.25));
  uint32_t seed = 21;
  for (int i = 0; i < 7; ++i) {
    const double ry = kCy - 150 + i * 58;
    // The last of the seven rows is the special one: it gets the yellow band, darker writing and
    // an empty dashed ring instead of a mark.
    const bool mine = i == 6;
    if (mine) {
      c.RoundedRect(kCx - 165, ry - 24, 330, 48, 16);
      c.Fill(kSun.WithAlpha(0.45));
    }
    c.Ellipse(kCx - 140, ry, 7, 7);
    c.Fill(kInk.WithAlpha(0.7));
    Scribble(c, kCx - 115, ry, 150 + Rand(seed) * 40, seed, kInk.WithAlpha(mine ? 0.95 : 0.7), 5,
             6);
    if (mine) {
      c.Ellipse(kCx + 125, ry, 18, 14);
      Dash(c, 6, 6);
      Stroke(c, kInk.WithAlpha(0.6), 3);
      NoDash(c);
      continue;
    }
    cairo_new_path(cr);
    for (double t = 0; t <= 44; t += 2) {
      // The mark is two full waves, 44 wide and 7 high to either side of the row's line.
      const double wx = kCx + 104 + t, wy = ry + std::sin(t / 44 * 4 * M_PI) * 7;
      if (t == 0)
        cairo_move_to(cr, wx, wy);
      else
        cairo_line_to(cr, wx, wy);
    }
    Stroke(c, kSea, 5);
  }
  cairo_restore(cr);
  c.RoundedRect(kCx - 90, kCy - 298, 180, 74, 18);
  c.FillStroke(kStone.Lighter(0.35), kInk, kLine);
  c.Ellipse(kCx, kCy - 280, 14, 10);
  c.FillStroke(kWood, kInk, 3);
  Drop(c, kCx + 250, kCy - 200, 26);
}

// --- 6: the cairns ---
void Cairns(ArtCanvas& c) {
  Shadow(c, kCx, kCy + 250, 290, 36, 0.14);
  const double mound[] = {70, kCy + 250, 350, kCy + 185, 630, kCy + 250, 350, kCy + 305};
  c.Blob(mound, 4, 0.6);
  c.FillStroke(kSand.Darker(0.92), kInk, kLine);
  struct Tower {
    // Centre of the pile.
    double x;
    // Number of stones, counted from the ground up.
    int stones;
    // Width of the lowest stone; the ones above are worked out from it.
    double w;
  };
  const Tower towers[] = {{172, 4, 160}, {350, 6, 200}, {530, 3, 160}};
  // One seed runs through all the piles. An extra Rand call, or another order of the piles,
  // therefore changes each stone drawn afterwards.
  uint32_t seed = 4;
  for (const Tower& t : towers) {
    double y = kCy + 235, w = t.w;
    for (int i = 0; i < t.stones; ++i) {
      // Height follows from width. The tilt turns the stone about its own centre by up to 6
      // degrees either way, for Rand between 0 and 1.
      const double h = w * 0.42, tilt = (Rand(seed) - 0.5) * 12;
      const double shade = 0.85 + Rand(seed) * 0.3;
      // The stone's colour lies up to halfway between grey and driftwood. shade runs from 0.85 to
      // 1.15, so Lighter gets a value from 0 to 0.3.
      const Rgb col = Mix(kStone, kDriftwood, Rand(seed) * 0.5).Lighter(shade - 0.85);
      cairo_save(c.cr());
      Turn(c, t.x, y - h / 2, tilt);
      c.Ellipse(t.x, y - h / 2, w / 2, h / 2);
      c.FillStroke(col, kInk, 5);
      c.Ellipse(t.x - w * 0.12, y - h * 0.7, w * 0.2, h * 0.12);
      c.Fill(col.Lighter(0.3));
      for (int k = 0; k < 3; ++k)
        Line(c, t.x - 20 + k * 18, y - h * 0.66, t.x - 27 + k * 18, y - h * 0.28,
             kInk.WithAlpha(0.75), 3.5);
      // Each stone's turn is undone before the next, or the tilts would add up and the pile would
      // swing away.
      cairo_restore(c.cr());
      // Rising by 0.88 of the height makes the stones overlap a little. In the first pile the
      // lowest is 160 wide and 67.2 high, so the next starts about 59 higher and is 134.4 wide.
      y -= h * 0.88;
      w *= 0.84;
    }
  }
}

// --- 7: the cave painting ---
void CavePainting(ArtCanvas& c) {
  cairo_t* cr = c.cr();
  const double rock[] = {kCx - 265, kCy - 220, kCx - 80,  kCy - 290, kCx + 140, kCy - 275,
                         kCx + 270, kCy - 180, kCx + 260, kCy + 150, kCx + 150, kCy + 280,
                         kCx - 120, kCy + 290, kCx - 275, kCy + 170};
  c.Blob(rock, 8, 0.5);
  c.FillStroke(Mix(kStone, kSand, 0.45), kInk, kLine);
  cairo_save(cr);
  // The shaded corner reaches 300 to the right, past the rock's points at 270, so it is clipped to
  // the rock. The clip is lifted again before the figures.
  c.Blob(rock, 8, 0.5);
  cairo_clip(cr);
  const double dark[] = {kCx + 120, kCy + 140, kCx + 300, kCy + 80,
                         kCx + 300, kCy + 300, kCx + 60,  kCy + 300};
  c.Blob(dark, 4);
  c.Fill(kInk.WithAlpha(0.1));
  cairo_restore(cr);
  const Rgb ochre = kRust, yellow = kSunset.Darker(0.9);
  // The light.
  const double lx = kCx + 150, ly = kCy - 170;
  c.Ellipse(lx, ly, 44, 44);
  c.Fill(yellow);
  for (int i = 0; i < 8; ++i) {
    // Eight rays, 45 degrees apart, start at 60 and so leave a gap round the disc of radius 44.
    const double a = i * M_PI / 4;
    Line(c, lx + std::cos(a) * 60, ly + std::sin(a) * 60, lx + std::cos(a) * 88,
         ly + std::sin(a) * 88, yellow, 7);
  }
  // The sea and the ship.
  for (int i = 0; i < 3; ++i) {
    cairo_new_path(cr);
    for (double wx = kCx - 40; wx <= kCx + 240; wx += 4) {
      const double wy = kCy + 20 + i * 44 + std::sin(wx / 18) * 6;
      // The loop starts from the same expression, so this is exactly true on the first step and
      // only there.
      if (wx == kCx - 40)
        cairo_move_to(cr, wx, wy);
      else
        cairo_line_to(cr, wx, wy);
    }
    Stroke(c, ochre.WithAlpha(0.8), 6);
  }
  const double sx = kCx + 150, sy = kCy - 10;
  // The hull is painted after the waves and covers part of the top one, so the ship sits in the
  // water and not on it.
  Polygon(c, {sx - 90, sy, sx + 90, sy, sx + 60, sy + 40, sx - 60, sy + 40});
  c.Fill(ochre);
  Line(c, sx, sy, sx, sy - 110, ochre, 7);
  Polygon(c, {sx + 6, sy - 104, sx + 66, sy - 14, sx + 6, sy - 14});
  c.Fill(ochre);
  Polygon(c, {sx - 6, sy - 84, sx - 50, sy - 14, sx - 6, sy - 14});
  c.Fill(ochre);
  // The beach, a line of people walking out to sea, and one left behind.
  cairo_new_path(cr);
  cairo_move_to(cr, kCx - 250, kCy + 190);
  cairo_curve_to(cr, kCx - 160, kCy + 140, kCx - 90, kCy + 120, kCx - 40, kCy + 60);
  Stroke(c, yellow, 7);
  for (int i = 0; i < 4; ++i)
    StickFigure(c, kCx - 110 + i * 46, kCy + 80 - i * 22, 96 - i * 12, ochre, 0.5);
  // The one who stays is larger, 120 against 96 down to 60 for the walkers, and stands upright.
  // The walkers shrink and rise step by step, which reads as distance, and lean towards the sea.
  StickFigure(c, kCx - 185, kCy + 185, 120, ochre);
  for (double fx : {-210.0, -160.0}) {
    c.Ellipse(kCx + fx, kCy + 222, 11, 6);
    c.Fill(ochre.WithAlpha(0.7));
  }
  // Old marks: a spiral and rows of dots, days counted.
  cairo_new_path(cr);
  for (double t = 0; t <= 4 * M_PI; t += 0.1)
    cairo_line_to(cr, kCx - 170 + std::cos(t) * (4 + t * 4.5),
                  kCy - 170 + std::sin(t) * (4 + t * 4.5));
  Stroke(c, kCoral.Darker(0.85), 6);
  // Two rows of six dots, 26 apart.
  for (int row = 0; row < 2; ++row)
    for (int k = 0; k < 6; ++k) {
      c.Ellipse(kCx - 60 + k * 26, kCy - 215 + row * 30, 7, 7);
      c.Fill(ochre.WithAlpha(0.75));
    }
  Polyline(c, {kCx - 250, kCy - 40, kCx - 200, kCy - 10, kCx - 210, kCy + 30});
  Stroke(c, kInk.WithAlpha(0.5), 3);
}

// --- 8: the old sea chart ---
void SeaChart(ArtCanvas& c) {
  cairo_t* cr = c.cr();
  Shadow(c, kCx, kCy + 300, 250, 24);
  cairo_save(cr);
  Turn(c, kCx, kCy, 4);
  const double x0 = kCx - 230, x1 = kCx + 230, y0 = kCy - 240, y1 = kCy + 250;
  auto sheet = [&] {
    // The corners and edge points are off the straight by a few units, which gives the sheet a
    // worn edge. The lambda lays this outline once for the paper and once for the clip.
    Polygon(c, {x0,       y0,     x1,     y0,       x1 + 6, y0 + 120, x1 - 4,
                y0 + 260, x1 + 4, y1,     x0 + 300, y1 + 8, x0 + 150, y1 - 6,
                x0,       y1,     x0 - 6, y0 + 300, x0 + 4, y0 + 140});
  };
  sheet();
  c.FillStroke(kOldPaper, kInk, kLine);
  cairo_save(cr);
  sheet();
  cairo_clip(cr);
  for (int i = 1; i < 5; ++i) {
    // Four lines each way divide the 460 by 490 sheet into fifths, 92 and 98 apart.
    Line(c, x0 + i * 92, y0, x0 + i * 92, y1, kWood.WithAlpha(0.18), 2);
    Line(c, x0, y0 + i * 98, x1, y0 + i * 98, kWood.WithAlpha(0.18), 2);
  }
  for (int i = 0; i < 16; ++i)
    Line(c, x1 - 90, y0 + 90, x1 - 90 + std::cos(i * M_PI / 8) * 600,
         y0 + 90 + std::sin(i * M_PI / 8) * 600, kWood.WithAlpha(0.12), 2);
  uint32_t seed = 8;
  for (int i = 0; i < 14; ++i) {
    const double wx = x0 + 30 + Rand(seed) * 380, wy = y0 + 40 + Rand(seed) * 420;
    // Waves closer than 130 to the middle are left out to keep the island clear, so fewer than
    // fourteen may appear. Both random numbers are drawn before the test, so a skipped wave
    // doesn't shift the later ones.
    if (std::hypot(wx - kCx, wy - kCy) < 130) continue;
    cairo_new_path(cr);
    cairo_arc(cr, wx, wy, 10, M_PI * 1.1, M_PI * 1.9);
    // The second arc continues the same path. The first ends 9.5 right of wx and the second starts
    // 8.5 right of it at the same height, so the line joining them is only about 1 long.
    cairo_arc(cr, wx + 18, wy, 10, M_PI * 1.1, M_PI * 1.9);
    Stroke(c, kSea.WithAlpha(0.55), 3);
  }
  const double blot[] = {x0 + 20,  y1 - 120, x0 + 110, y1 - 140,
                         x0 + 130, y1 - 40,  x0 + 30,  y1 - 20};
  c.Blob(blot, 4);
  c.Fill(kWood.WithAlpha(0.15));
  cairo_restore(cr);
  // The island, ringed, and the route to it.
  const double isle[] = {kCx - 80, kCy + 10, kCx - 30, kCy - 60, kCx + 50, kCy - 50,
                         kCx + 90, kCy + 20, kCx + 30, kCy + 70, kCx - 50, kCy + 60};
  c.Blob(isle, 6, 0.6);
  c.FillStroke(kSand.Darker(0.9), kInk, 5);
  const double green[] = {kCx - 40, kCy - 5,  kCx - 10, kCy - 40, kCx + 40,
                          kCy - 25, kCx + 30, kCy + 25, kCx - 20, kCy + 30};
  c.Blob(green, 5, 0.6);
  c.Fill(Muted(kPalm, 0.3));
  c.Ellipse(kCx + 5, kCy + 5, 130, 120);
  Stroke(c, kCoral, 5);
  for (int i = 0; i < 3; ++i) {
    c.Ellipse(kCx - 30 + i * 30, kCy + 150, 9, 9);
    c.FillStroke(kCoral, kInk, 3);
  }
  cairo_new_path(cr);
  cairo_move_to(cr, x0 + 50, y1 - 60);
  // The route ends just outside the left side of the coral ring.
  cairo_curve_to(cr, x0 + 80, y1 - 200, kCx - 200, kCy - 40, kCx - 130, kCy - 20);
  Dash(c, 12, 12);
  Stroke(c, kInk.WithAlpha(0.8), 5);
  NoDash(c);
  // Compass rose.
  const double rx = x1 - 90, ry = y0 + 90;
  // The thin rays under the island start from this same point, but are written there with their
  // own copy of x1 - 90 and y0 + 90. Move both together.
  for (int i = 0; i < 4; ++i) {
    // a is the direction of the tip, with i = 0 pointing up and painted coral. b and d lie 45
    // degrees to either side and give the narrow shoulders, 14 from the centre against 58 for the
    // tip.
    const double a = i * M_PI / 2 - M_PI / 2, b = a + M_PI / 4, d = a - M_PI / 4;
    Polygon(c, {rx + std::cos(a) * 58, ry + std::sin(a) * 58, rx + std::cos(b) * 14,
                ry + std::sin(b) * 14, rx, ry, rx + std::cos(d) * 14, ry + std::sin(d) * 14});
    c.FillStroke(i == 0 ? kCoral : kCream, kInk, 3);
  }
  cairo_restore(cr);
  // Rolled ends.
  for (double ey : {y0 - 14, y1 - 16}) {
    // The rolls come after the restore, so they are level while the sheet is turned by 4 degrees.
    // They stand out 24 beyond the sheet's width on both sides.
    c.RoundedRect(x0 - 24, ey, 508, 36, 18);
    c.VerticalGradient(ey, kOldPaper.Lighter(0.3), ey + 36, kOldPaper.Darker(0.8));
    cairo_fill_preserve(cr);
    Stroke(c, kInk, kLine);
  }
}

// --- 9: the rusty radio ---
void Radio(ArtCanvas& c) {
  cairo_t* cr = c.cr();
  Shadow(c, kCx, kCy + 250, 170, 24);
  const double x0 = kCx - 130, y0 = kCy - 170, w = 260, h = 410;
  const Rgb olive = Mix(kJungle, kStone, 0.45);
  // Aerial and knob go down to y0 + 10 and y0 + 8; the case is painted after them and hides those
  // ends.
  c.RoundedRect(x0 + 40, y0 - 190, 26, 200, 13);
  c.FillStroke(kStone.Darker(0.8), kInk, 5);
  c.Ellipse(x0 + 53, y0 - 194, 20, 20);
  c.FillStroke(kInk.Lighter(0.2), kInk, 4);
  c.RoundedRect(x0 + w - 80, y0 - 36, 44, 44, 10);
  c.FillStroke(kStone, kInk, 5);
  c.RoundedRect(x0, y0, w, h, 48);
  c.FillStroke(olive, kInk, kLine);
  cairo_save(cr);
  // The rust patches start outside the case and are cut to its rounded outline here. The light
  // strip on the left edge comes last and covers the rust below it.
  c.RoundedRect(x0, y0, w, h, 48);
  cairo_clip(cr);
  const double rust1[] = {x0 - 10, y0 + 250, x0 + 70, y0 + 280,
                          x0 + 60, y0 + 380, x0 - 10, y0 + 400};
  c.Blob(rust1, 4);
  c.Fill(kRust.WithAlpha(0.75));
  const double rust2[] = {x0 + 190, y0 - 10, x0 + 270, y0 + 20,
                          x0 + 250, y0 + 80, x0 + 200, y0 + 50};
  c.Blob(rust2, 4);
  c.Fill(kRust.WithAlpha(0.6));
  cairo_rectangle(cr, x0, y0, 22, h);
  c.Fill(olive.Lighter(0.2));
  cairo_restore(cr);
  c.RoundedRect(x0 + 40, y0 + 40, w - 80, 90, 14);
  c.FillStroke(Mix(kLagoon, kPalm, 0.35), kInk, 5);
  cairo_new_path(cr);
  for (double t = 0; t <= w - 110; t += 4) {
    // Two sines of different speed are multiplied, so the trace swells and fades unevenly but
    // stays within 24 of the middle line.
    const double amp = 24 * std::fabs(std::sin(t / 22)) * (0.5 + 0.5 * std::sin(t / 9));
    // The sign changes at each step of 4, which turns the swelling into a zigzag like a sound
    // trace.
    cairo_line_to(cr, x0 + 55 + t, y0 + 85 + (static_cast<int>(t / 4) % 2 ? amp : -amp));
  }
  Stroke(c, kInk.WithAlpha(0.8), 3);
  c.RoundedRect(x0 + 40, y0 + 160, w - 80, 130, 20);
  c.FillStroke(olive.Darker(0.7), kInk, 5);
  for (int i = 0; i < 5; ++i)
    Line(c, x0 + 65, y0 + 182 + i * 22, x0 + w - 65, y0 + 182 + i * 22, kInk.WithAlpha(0.8), 7);
  for (int i = 0; i < 3; ++i) {
    c.Ellipse(x0 + 70 + i * 60, y0 + 340, 18, 18);
    c.FillStroke(i == 1 ? kCoral : kStone.Lighter(0.3), kInk, 4);
  }
  // The voice coming through.
  for (int i = 0; i < 3; ++i) {
    cairo_new_path(cr);
    // The arcs open to the right here and to the left in the second call, whose angles are
    // mirrored about the vertical. The radii are 50, 88 and 126, and the outer ones are fainter.
    cairo_arc(cr, x0 + w + 10, y0 + 220, 50 + i * 38, -M_PI * 0.28, M_PI * 0.28);
    Stroke(c, kCoral.WithAlpha(0.9 - i * 0.22), 7);
    cairo_new_path(cr);
    cairo_arc(cr, x0 - 10, y0 + 220, 50 + i * 38, M_PI * 0.72, M_PI * 1.28);
    Stroke(c, kCoral.WithAlpha(0.9 - i * 0.22), 7);
  }
}

// --- 10: the observatory pass ---
void Badge(ArtCanvas& c) {
  cairo_t* cr = c.cr();
  Shadow(c, kCx, kCy + 300, 190, 22);
  // Both halves of the strap start at the fixed height 40 and run to the metal clip, which is
  // painted later and covers their lower ends.
  cairo_new_path(cr);
  cairo_move_to(cr, kCx - 150, 40);
  cairo_line_to(cr, kCx - 12, kCy - 240);
  Band(c, kCoral, 26);
  cairo_new_path(cr);
  cairo_move_to(cr, kCx + 150, 40);
  cairo_line_to(cr, kCx + 12, kCy - 240);
  Band(c, kCoral, 26);
  c.RoundedRect(kCx - 30, kCy - 262, 60, 56, 12);
  c.FillStroke(kStone.Lighter(0.3), kInk, 5);
  cairo_save(cr);
  // The pass is turned about a point on the metal clip and not about its own middle, so it seems
  // to hang from there.
  Turn(c, kCx, kCy - 220, 3);
  const double x0 = kCx - 175, y0 = kCy - 215, w = 350, h = 470;
  c.RoundedRect(x0, y0, w, h, 28);
  c.FillStroke(Mix(kCream, kOldPaper, 0.5), kInk, kLine);
  cairo_save(cr);
  c.RoundedRect(x0, y0, w, h, 28);
  // The clip rounds the corners of the blue header and cuts off the waves. It is lifted before the
  // slot and the lighthouse are drawn.
  cairo_clip(cr);
  cairo_rectangle(cr, x0, y0, w, 110);
  c.Fill(Muted(kSea, 0.3));
  for (int i = 0; i < 2; ++i) {
    cairo_new_path(cr);
    for (double t = 0; t <= w; t += 4) {
      const double yy = y0 + 80 + i * 14 + std::sin(t / 20) * 5;
      if (t == 0)
        cairo_move_to(cr, x0 + t, yy);
      else
        cairo_line_to(cr, x0 + t, yy);
    }
    Stroke(c, kLagoon.WithAlpha(0.7), 4);
  }
  cairo_restore(cr);
  c.RoundedRect(kCx - 40, y0 + 22, 80, 18, 9);
  c.FillStroke(kSand.Darker(0.8), kInk, 3);
  TinyLighthouse(c, x0 + w - 50, y0 + 100, 70, false);
  // Faded photo of a face.
  const double px = x0 + 35, py = y0 + 150;
  c.RoundedRect(px, py, 140, 170, 10);
  c.FillStroke(kSepia.Lighter(0.35), kInk, 4);
  cairo_save(cr);
  c.RoundedRect(px, py, 140, 170, 10);
  // The shoulders are an ellipse centred below the photo's lower edge, at 200 where the photo ends
  // at 170, so they have to be cut by the frame.
  cairo_clip(cr);
  c.Ellipse(px + 70, py + 200, 70, 60);
  c.Fill(kSepia.Darker(0.8));
  c.Ellipse(px + 70, py + 80, 36, 42);
  c.Fill(kSepia.Darker(0.85));
  cairo_restore(cr);
  uint32_t seed = 10;
  for (int i = 0; i < 3; ++i)
    Scribble(c, px + 165, py + 30 + i * 45, 105 - i * 20, seed, kInk.WithAlpha(0.55), 5, 4);
  for (int i = 0; i < 14; ++i)
    Line(c, x0 + 40 + i * 20, y0 + 370, x0 + 40 + i * 20, y0 + 430, kInk.WithAlpha(0.55),
         i % 3 == 0 ? 8 : 4);
  cairo_restore(cr);
}

// --- 11: the researcher's letter ---
void Letter(ArtCanvas& c) {
  cairo_t* cr = c.cr();
  Shadow(c, kCx, kCy + 230, 250, 26);
  cairo_save(cr);
  Turn(c, kCx, kCy, -6);
  const double x0 = kCx - 240, y0 = kCy - 40, w = 480, h = 300;
  const Rgb env = Mix(kSand, kCream, 0.3);
  c.RoundedRect(x0, y0, w, h, 16);
  c.FillStroke(env.Darker(0.9), kInk, kLine);
  cairo_save(cr);
  // The two turns add up about the same centre: -6 for the envelope and 5 for the sheet leave the
  // letter only 1 degree off level.
  Turn(c, kCx, kCy, 5);
  c.RoundedRect(kCx - 195, kCy - 290, 390, 420, 10);
  c.FillStroke(kCream, kInk, 5);
  uint32_t seed = 11;
  for (int i = 0; i < 6; ++i)
    Scribble(c, kCx - 160, kCy - 230 + i * 44, 300 - (i == 5 ? 170 : Rand(seed) * 50), seed,
             kInk.WithAlpha(0.7), 5, 6);
  cairo_restore(cr);
  // The front of the envelope is painted over the letter. Its upper edge dips from y0 + 40 at the
  // sides to y0 + 170 in the middle, the level of the sheet's lower edge, and the seal covers that
  // lowest point.
  Polygon(c, {x0, y0 + 40, kCx, y0 + 170, x0 + w, y0 + 40, x0 + w, y0 + h - 16, x0 + w - 16, y0 + h,
              x0 + 16, y0 + h, x0, y0 + h - 16});
  c.FillStroke(env, kInk, kLine);
  Line(c, x0 + 10, y0 + h - 10, kCx - 60, y0 + 150, kInk.WithAlpha(0.45), 4);
  Line(c, x0 + w - 10, y0 + h - 10, kCx + 60, y0 + 150, kInk.WithAlpha(0.45), 4);
  // Wax seal with a heart.
  const double seal[] = {kCx - 46, y0 + 160, kCx - 20, y0 + 126, kCx + 30, y0 + 130,
                         kCx + 50, y0 + 168, kCx + 26, y0 + 210, kCx - 30, y0 + 206};
  c.Blob(seal, 6, 0.6);
  c.FillStroke(kCoral.Darker(0.9), kInk, 5);
  cairo_new_path(cr);
  const double hx = kCx + 2, hy = y0 + 176;
  cairo_move_to(cr, hx, hy + 18);
  // The heart is two mirrored curves, from the lower tip up to the dip and back down again.
  cairo_curve_to(cr, hx - 30, hy - 2, hx - 16, hy - 26, hx, hy - 10);
  cairo_curve_to(cr, hx + 16, hy - 26, hx + 30, hy - 2, hx, hy + 18);
  c.FillStroke(kCoral.Lighter(0.25), kCoral.Darker(0.7), 3);
  // A stamp with a palm, never posted.
  const double sx = x0 + w - 110, sy = y0 + h - 120;
  c.RoundedRect(sx, sy, 80, 94, 4);
  c.FillStroke(kLagoon.Lighter(0.3), kInk, 4);
  c.RoundedRect(sx + 6, sy + 6, 68, 82, 2);
  Dash(c, 4, 5);
  Stroke(c, kCream, 3);
  NoDash(c);
  Line(c, sx + 40, sy + 80, sx + 46, sy + 30, kWood, 5);
  for (int i = 0; i < 4; ++i) {
    // Negative angles point up, so the four leaves fan out over the trunk, from 0.1 pi on the
    // right to 0.91 pi on the left.
    const double a = -M_PI * (0.1 + 0.27 * i);
    Line(c, sx + 46, sy + 30, sx + 46 + std::cos(a) * 26, sy + 34 + std::sin(a) * 18, kJungle, 6);
  }
  cairo_restore(cr);
}

// --- 12: the shell necklace ---
void ScallopShell(ArtCanvas& c, double x, double y, double s, const Rgb& col) {
  cairo_t* cr = c.cr();
  cairo_new_path(cr);
  cairo_move_to(cr, x - s * 0.18, y - s * 0.4);
  // The same count sets the bulges of the edge and the grooves inside, so that they line up.
  const int ribs = 6;
  for (int i = 0; i <= ribs; ++i) {
    // The angle runs from 1.05 pi on the left, through straight down at i = 3, to -0.05 pi on the
    // right. The fan therefore opens downwards from the hinge at the top.
    const double a = M_PI * (1.05 - 1.1 * i / ribs);
    const double ex = x + std::cos(a) * s * 0.65, ey = y + 0.1 * s - std::sin(-a) * s * 0.6;
    if (i == 0)
      cairo_line_to(cr, ex, ey);
    else {
      // am is the angle halfway between two ribs. Both control points lie there and further out,
      // 0.78 s against 0.65 s, so each section bulges like the edge of a scallop.
      const double am = M_PI * (1.05 - 1.1 * (i - 0.5) / ribs);
      cairo_curve_to(cr, x + std::cos(am) * s * 0.78, y + 0.1 * s + std::sin(am) * s * 0.74,
                     x + std::cos(am) * s * 0.78, y + 0.1 * s + std::sin(am) * s * 0.74, ex, ey);
    }
  }
  cairo_line_to(cr, x + s * 0.18, y - s * 0.4);
  cairo_close_path(cr);
  c.FillStroke(col, kInk, 4);
  for (int i = 1; i < ribs; ++i) {
    const double a = M_PI * (1.05 - 1.1 * i / ribs);
    Line(c, x, y - s * 0.36, x + std::cos(a) * s * 0.58, y + 0.1 * s + std::sin(a) * s * 0.55,
         col.Darker(0.7), 3);
  }
  c.RoundedRect(x - s * 0.3, y - s * 0.5, s * 0.6, s * 0.2, s * 0.06);
  c.FillStroke(col.Darker(0.9), kInk, 3);
}

// The body comes to a point at the top, 0.5 s above y. Three slanting lines, each shorter and
// lower than the last, stand for the windings.
void SpiralShell(ArtCanvas& c, double x, double y, double s, const Rgb& col) {
  const double pts[] = {
      x,           y - s * 0.5,  x + s * 0.28, y - s * 0.1, x + s * 0.2, y + s * 0.45,
      x - s * 0.2, y + s * 0.45, x - s * 0.28, y - s * 0.1};
  c.Blob(pts, 5, 0.5);
  c.FillStroke(col, kInk, 4);
  for (int i = 0; i < 3; ++i)
    Line(c, x - s * (0.24 - i * 0.04), y - s * (0.05 - i * 0.17), x + s * (0.24 - i * 0.04),
         y - s * (0.17 - i * 0.17), col.Darker(0.7), 3);
}

// The string is stroked as one cubic curve and the shells are placed by evaluating the same eight
// numbers with Bez, so changing p moves the string and all that hangs on it.
void Necklace(ArtCanvas& c) {
  cairo_t* cr = c.cr();
  const double p[] = {140, 110, 100, 780, 600, 780, 560, 110};
  cairo_new_path(cr);
  cairo_move_to(cr, p[0], p[1]);
  cairo_curve_to(cr, p[2], p[3], p[4], p[5], p[6], p[7]);
  Band(c, kDriftwood, 5);
  const Rgb cols[] = {kCoral.Lighter(0.35), kSand, kSunset.Lighter(0.3), kCream};
  for (int i = 0; i < 11; ++i) {
    // Eleven places run from t = 0.16 to 0.84, which keeps the ends of the string free. i = 5
    // gives 0.5, the middle of the curve.
    const double t = 0.16 + i * 0.068;
    double x, y;
    Bez(p, t, x, y);
    // The middle place must be tested first, because 5 is odd and would otherwise get a bead. Even
    // places get a small shell and the other odd ones a bead.
    if (i == 5) {
      ScallopShell(c, x, y + 62, 190, kCoral.Lighter(0.4));
    } else if (i % 2 == 0) {
      // The shift of 36 hangs the shell from the string: its tip is 40 above its centre and so
      // reaches 4 over the line. The large shell's 62 brings its hinge across the string.
      SpiralShell(c, x, y + 36, 80, cols[i % 4]);
    } else {
      c.Ellipse(x, y, 19, 19);
      c.FillStroke(i % 4 == 1 ? kSea : kLagoon, kInk, 4);
    }
  }
  Shadow(c, kCx, 830, 200, 20, 0.12);
}

// --- 13: the purple flower ---
void Flower(ArtCanvas& c) {
  cairo_t* cr = c.cr();
  c.Ellipse(kCx, kCy + 270, 230, 56);
  c.FillStroke(kLagoon, kInk, kLine);
  c.Ellipse(kCx, kCy + 270, 150, 32);
  Stroke(c, kCream.WithAlpha(0.7), 4);
  c.Ellipse(kCx - 40, kCy + 264, 60, 12);
  Stroke(c, kCream.WithAlpha(0.5), 3);
  cairo_new_path(cr);
  cairo_move_to(cr, kCx - 10, kCy + 250);
  cairo_curve_to(cr, kCx - 40, kCy + 120, kCx + 30, kCy - 20, kCx, kCy - 110);
  Band(c, kPalm, 10);
  cairo_new_path(cr);
  cairo_move_to(cr, kCx - 20, kCy + 120);
  cairo_curve_to(cr, kCx - 80, kCy + 60, kCx - 110, kCy + 20, kCx - 140, kCy - 20);
  Band(c, kPalm, 7);
  const double leaf1[] = {kCx - 20,  kCy + 170, kCx + 90, kCy + 90,
                          kCx + 170, kCy + 110, kCx + 60, kCy + 170};
  c.Blob(leaf1, 4, 0.5);
  c.FillStroke(kPalm, kInk, 5);
  Line(c, kCx - 10, kCy + 168, kCx + 150, kCy + 112, kJungle, 3);
  const double leaf2[] = {kCx - 30,  kCy + 60, kCx - 140, kCy + 10,
                          kCx - 200, kCy + 50, kCx - 90,  kCy + 90};
  c.Blob(leaf2, 4, 0.5);
  c.FillStroke(kPalm, kInk, 5);
  Line(c, kCx - 36, kCy + 64, kCx - 180, kCy + 46, kJungle, 3);
  // Bud.
  c.Ellipse(kCx - 145, kCy - 40, 26, 36);
  // The bud covers the open end of the side stem.
  c.FillStroke(kViolet.Darker(0.85), kInk, 5);
  // Bloom.
  const double fx = kCx, fy = kCy - 140;
  for (int i = 0; i < 6; ++i) {
    const double a = i * M_PI / 3 - M_PI / 2;
    cairo_save(cr);
    // Turn takes degrees, hence the conversion. Each petal is drawn lying to the right of the
    // centre and then turned into place, the first one upwards; the restore stops the turns from
    // adding up.
    Turn(c, fx, fy, a * 180 / M_PI);
    c.Ellipse(fx + 78, fy, 80, 50);
    c.FillStroke(kViolet, kInk, 5);
    c.Ellipse(fx + 88, fy - 8, 40, 18);
    c.Fill(kViolet.Lighter(0.3));
    cairo_restore(cr);
  }
  // The petals all reach the centre and overlap there; this disc hides their inner ends.
  c.Ellipse(fx, fy, 42, 42);
  c.FillStroke(kSun, kInk, 5);
  for (int i = 0; i < 6; ++i) {
    const double a = i * M_PI / 3;
    c.Ellipse(fx + std::cos(a) * 20, fy + std::sin(a) * 20, 5, 5);
    c.Fill(kSunset.Darker(0.85));
  }
  // Its scent, drifting like a memory.
  for (int i = 0; i < 3; ++i) {
    cairo_new_path(cr);
    // Each wisp stands 50 further right than the one before and starts 20 lower.
    const double sx = kCx + 120 + i * 50;
    cairo_move_to(cr, sx, kCy - 190 + i * 20);
    cairo_curve_to(cr, sx + 40, kCy - 230, sx - 10, kCy - 280, sx + 30, kCy - 320 + i * 10);
    Stroke(c, kViolet.WithAlpha(0.6), 5);
  }
}

// --- 14: the water-stained diary ---
void Diary(ArtCanvas& c) {
  cairo_t* cr = c.cr();
  Shadow(c, kCx, kCy + 235, 280, 26);
  cairo_save(cr);
  Turn(c, kCx, kCy, -4);
  c.RoundedRect(kCx - 280, kCy - 200, 560, 410, 22);
  c.FillStroke(kCoral.Darker(0.7), kInk, kLine);
  for (double side : {-1.0, 1.0}) {
    // Both pages use the same outline, 258 wide. The left one starts that far left of the middle,
    // the right one at the middle.
    const double ox = side < 0 ? kCx - 258 : kCx;
    cairo_new_path(cr);
    cairo_move_to(cr, ox, kCy - 170);
    cairo_curve_to(cr, ox + 80, kCy - 195, ox + 170, kCy - 195, ox + 258, kCy - 175);
    cairo_line_to(cr, ox + 258, kCy + 185);
    cairo_curve_to(cr, ox + 170, kCy + 170, ox + 80, kCy + 170, ox, kCy + 190);
    cairo_close_path(cr);
    c.FillStroke(kCream, kInk, 5);
  }
  // The fold's shadow goes from clear to 0.18 and back to clear over 80 units. The rectangle
  // filled with it has the same width, so no edge shows.
  cairo_pattern_t* p = cairo_pattern_create_linear(kCx - 40, 0, kCx + 40, 0);
  cairo_pattern_add_color_stop_rgba(p, 0, kInk.r, kInk.g, kInk.b, 0);
  cairo_pattern_add_color_stop_rgba(p, 0.5, kInk.r, kInk.g, kInk.b, 0.18);
  cairo_pattern_add_color_stop_rgba(p, 1, kInk.r, kInk.g, kInk.b, 0);
  cairo_rectangle(cr, kCx - 40, kCy - 190, 80, 380);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  uint32_t seed = 14;
  for (int i = 0; i < 7; ++i) {
    const double ly = kCy - 130 + i * 44;
    // The last line on the left page is 100 long instead of 190, and the fifth on the right 90
    // instead of 200, where a paragraph ends. The seed never changes here, so the lines share one
    // wobble.
    Scribble(c, kCx - 230, ly, 190 - (i == 6 ? 90 : 0), seed, kInk.WithAlpha(0.75), 4, 5);
    Scribble(c, kCx + 30, ly, 200 - (i == 4 ? 110 : 0), seed, kInk.WithAlpha(0.6), 4, 5);
  }
  // Blots and runs where water fell.
  const double blot1[] = {kCx + 60, kCy - 60,  kCx + 170, kCy - 110, kCx + 230,
                          kCy - 20, kCx + 170, kCy + 70,  kCx + 80,  kCy + 40};
  c.Blob(blot1, 5, 0.6);
  c.Fill(kSea.WithAlpha(0.25));
  const double blot2[] = {kCx - 210, kCy + 60,  kCx - 120, kCy + 40,
                          kCx - 100, kCy + 130, kCx - 190, kCy + 150};
  c.Blob(blot2, 4, 0.6);
  c.Fill(kSea.WithAlpha(0.2));
  for (int i = 0; i < 5; ++i) {
    const double rx = kCx + 90 + i * 30;
    // The runs of ink get longer to the right: their lower ends go down by 14 from one to the
    // next.
    Line(c, rx, kCy - 40 + (i % 2) * 20, rx + 2, kCy + 60 + i * 14, kInk.WithAlpha(0.22), 7);
  }
  Polygon(c, {kCx - 10, kCy + 170, kCx + 16, kCy + 170, kCx + 20, kCy + 260, kCx + 3, kCy + 244,
              kCx - 14, kCy + 262});
  c.FillStroke(kSunset, kInk, 4);
  cairo_restore(cr);
  Drop(c, kCx + 150, kCy - 270, 34);
  Drop(c, kCx + 60, kCy - 330, 20);
}

// --- 15: the broken compass ---
void Compass(ArtCanvas& c) {
  cairo_t* cr = c.cr();
  const double x = kCx, y = kCy + 40;
  Shadow(c, x, y + 230, 200, 26);
  // The lighthouse it points to.
  const double lx = kW - 150, ly = 250;
  Glow(c, lx, ly - 110, 90, kSun.WithAlpha(0.7));
  TinyLighthouse(c, lx, ly, 125, true);
  // The direction from the compass to a point 60 above the lighthouse's foot. Dotted line and
  // needle both use it, so they follow if the lighthouse is moved.
  const double na = std::atan2(ly - 60 - y, lx - x);
  cairo_new_path(cr);
  // The line starts at 215, just outside the case of radius 205.
  cairo_move_to(cr, x + std::cos(na) * 215, y + std::sin(na) * 215);
  cairo_line_to(cr, lx - 30, ly - 40);
  Dash(c, 3, 16);
  Stroke(c, kCoral, 6);
  NoDash(c);
  c.Ellipse(x, y - 222, 30, 30);
  // A ring without a filled middle needs two strokes: 16 wide in ink, then 8 wide in gold, which
  // leaves 4 of ink on both edges.
  Stroke(c, kInk, 16);
  c.Ellipse(x, y - 222, 30, 30);
  Stroke(c, kGold, 8);
  c.RoundedRect(x - 22, y - 212, 44, 30, 8);
  c.FillStroke(kGold, kInk, 5);
  c.Ellipse(x, y, 205, 205);
  c.FillStroke(kGold, kInk, kLine);
  c.Ellipse(x, y, 184, 184);
  c.FillStroke(kGoldDark, kInk, 4);
  c.Ellipse(x, y, 168, 168);
  c.FillStroke(kCream, kInk, 4);
  for (int i = 0; i < 36; ++i) {
    const double a = i * M_PI / 18;
    // There are 36 marks, 10 degrees apart. Each ninth falls on a quarter and starts further in,
    // at 138 instead of 152.
    const double r0 = i % 9 == 0 ? 138 : 152;
    Line(c, x + std::cos(a) * r0, y + std::sin(a) * r0, x + std::cos(a) * 162,
         y + std::sin(a) * 162, kInk.WithAlpha(0.8), i % 9 == 0 ? 6 : 3);
  }
  for (int i = 0; i < 8; ++i) {
    const double a = i * M_PI / 4 - M_PI / 2, len = i % 2 ? 70 : 120;
    // b is at right angles to the point's direction, and s is half the width of its foot. The four
    // main points are 120 long, the four between them 70.
    const double b = a + M_PI / 2, s = i % 2 ? 10 : 18;
    Polygon(c, {x + std::cos(a) * len, y + std::sin(a) * len, x + std::cos(b) * s,
                y + std::sin(b) * s, x - std::cos(b) * s, y - std::sin(b) * s});
    c.FillStroke(i % 2 ? kSand : kLagoon.Lighter(0.3), kInk.WithAlpha(0.5), 2);
  }
  c.Ellipse(x, y - 118, 12, 12);
  c.Fill(kCoral);
  // The needle, towards the lighthouse.
  const double ca = std::cos(na), sa = std::sin(na);
  // px, py is the needle's direction turned by 90 degrees. Both halves share the base of 18 to
  // either side, so they meet without a gap; the coral half points to the lighthouse.
  const double px = -sa, py = ca;
  Polygon(c, {x + ca * 140, y + sa * 140, x + px * 18, y + py * 18, x - px * 18, y - py * 18});
  c.FillStroke(kCoral, kInk, 4);
  Polygon(c, {x - ca * 120, y - sa * 120, x + px * 18, y + py * 18, x - px * 18, y - py * 18});
  c.FillStroke(kStone.Lighter(0.3), kInk, 4);
  c.Ellipse(x, y, 14, 14);
  c.FillStroke(kGold, kInk, 4);
  // Shattered glass.
  const double hx = x - 60, hy = y + 70;
  Polygon(c, {hx, hy, hx - 70, hy + 40, hx - 40, hy + 95, hx + 20, hy + 80});
  c.Fill(kLagoon.WithAlpha(0.35));
  const double cracks[][2] = {{-110, -40}, {-70, 60},  {40, 90},
                              {110, -30},  {30, -150}, {-40, -120}};
  for (const auto& k : cracks) {
    // Each row of cracks is an offset from the point of impact. The middle of the line is pushed
    // aside by 8 and -6 to bend it: for 40, 90 it passes through 28, 39.
    Polyline(c, {hx, hy, hx + k[0] * 0.5 + 8, hy + k[1] * 0.5 - 6, hx + k[0], hy + k[1]});
    Stroke(c, kInk.WithAlpha(0.75), 3);
  }
  c.Ellipse(hx + 10, hy - 10, 40, 30);
  Stroke(c, kInk.WithAlpha(0.45), 2.5);
  cairo_new_path(cr);
  cairo_arc(cr, x, y, 140, M_PI * 1.1, M_PI * 1.4);
  Stroke(c, kCream.WithAlpha(0.8), 9);
}

// --- 16: the observatory records ---
void Records(ArtCanvas& c) {
  cairo_t* cr = c.cr();
  Shadow(c, kCx, kCy + 290, 230, 24);
  const double x0 = kCx - 215, y0 = kCy - 250, w = 430, h = 530;
  c.RoundedRect(x0, y0, w, h, 20);
  c.FillStroke(Muted(kSea, 0.25), kInk, kLine);
  c.RoundedRect(x0 + 18, y0 + 30, w - 36, h - 48, 10);
  c.FillStroke(kCream, kInk, 4);
  cairo_save(cr);
  // The ruled lines are drawn across the whole cover and cut to the sheet by this clip.
  c.RoundedRect(x0 + 18, y0 + 30, w - 36, h - 48, 10);
  cairo_clip(cr);
  for (int i = 0; i < 14; ++i)
    Line(c, x0, y0 + 70 + i * 34, x0 + w, y0 + 70 + i * 34, kLagoon.WithAlpha(0.5), 2);
  Line(c, x0 + 80, y0 + 30, x0 + 80, y0 + h, kCoral.WithAlpha(0.5), 3);
  cairo_restore(cr);
  // Tallies: so many came, so many left.
  for (int row = 0; row < 3; ++row)
    for (int g = 0; g < (row == 2 ? 2 : 3); ++g) {
      const double gx = x0 + 100 + g * 95, gy = y0 + 80 + row * 68;
      // Four strokes and the slanting one after them make a five. Three groups in the first two
      // rows and two in the third come to 40.
      for (int k = 0; k < 4; ++k) Line(c, gx + k * 16, gy, gx + k * 16 - 3, gy + 46, kInk, 5);
      Line(c, gx - 10, gy + 36, gx + 60, gy + 8, kInk, 5);
    }
  // A single stroke where the third group of the last row would begin, which brings the tally to
  // 41. Its numbers repeat the loop's spacing, 95 across and 68 down, and must change with it.
  Line(c, x0 + 100 + 2 * 95, y0 + 80 + 2 * 68, x0 + 97 + 2 * 95, y0 + 126 + 2 * 68, kInk, 5);
  // A falling line to one.
  const double gx0 = x0 + 70, gy0 = y0 + 470;
  Line(c, gx0, gy0 - 200, gx0, gy0, kInk, 4);
  Line(c, gx0, gy0, gx0 + 300, gy0, kInk, 4);
  // Heights above the axis. They have to stay below 200, the height of the upright line; the curve
  // peaks at 170 and ends at 16.
  const double vals[] = {60, 150, 130, 170, 120, 90, 70, 40, 16};
  cairo_new_path(cr);
  for (int i = 0; i < 9; ++i) cairo_line_to(cr, gx0 + 14 + i * 34, gy0 - vals[i]);
  Stroke(c, kCoral, 6);
  for (int i = 0; i < 9; ++i) {
    c.Ellipse(gx0 + 14 + i * 34, gy0 - vals[i], 7, 7);
    c.FillStroke(kCoral, kInk, 3);
  }
  // Binding rings.
  for (int i = 0; i < 9; ++i) {
    const double rx = x0 + 40 + i * 44;
    // The rings stand half above the cover and half on the sheet, so they are painted after both.
    c.RoundedRect(rx - 8, y0 - 26, 16, 66, 8);
    c.FillStroke(kStone.Lighter(0.4), kInk, 4);
  }
  // A pencil.
  cairo_save(cr);
  Turn(c, x0 + w - 10, y0 + h - 80, -35);
  const double px = x0 + w - 180, py = y0 + h - 96;
  c.RoundedRect(px, py, 180, 32, 6);
  c.FillStroke(kSun, kInk, 5);
  Polygon(c, {px, py, px - 50, py + 16, px, py + 32});
  c.FillStroke(kSand, kInk, 5);
  Polygon(c, {px - 32, py + 10, px - 50, py + 16, px - 32, py + 22});
  c.Fill(kInk);
  c.RoundedRect(px + 180, py, 36, 32, 8);
  c.FillStroke(kCoral, kInk, 5);
  cairo_restore(cr);
}

// --- 17: the hidden stairs ---
void Stairs(ArtCanvas& c) {
  cairo_t* cr = c.cr();
  const double fx0 = kCx - 260, fy0 = kCy - 110, fw = 520, fh = 400;
  const double floorPts[] = {fx0,           fy0 + 30,      fx0 + 80, fy0,
                             fx0 + fw - 60, fy0 + 10,      fx0 + fw, fy0 + 60,
                             fx0 + fw - 20, fy0 + fh - 20, fx0 + 40, fy0 + fh};
  c.Blob(floorPts, 6, 0.25);
  c.FillStroke(kDriftwood, kInk, kLine);
  cairo_save(cr);
  c.Blob(floorPts, 6, 0.25);
  cairo_clip(cr);
  for (int i = 1; i < 6; ++i) Line(c, fx0, fy0 + i * 70, fx0 + fw, fy0 + i * 70 + 10, kWood, 4);
  cairo_restore(cr);
  // The opening and the stone steps down.
  const double hx0 = kCx - 150, hy0 = kCy - 40, hw = 300, hh = 260;
  // The opening is slightly narrower at the top, as if seen from the front. The outline is used
  // for the dark fill, the clip and the last stroke.
  auto hole = [&] {
    Polygon(c, {hx0 + 20, hy0, hx0 + hw - 20, hy0, hx0 + hw, hy0 + hh, hx0, hy0 + hh});
  };
  hole();
  c.Fill(kNight);
  cairo_save(cr);
  hole();
  cairo_clip(cr);
  for (int i = 0; i < 6; ++i) {
    // Each step is 32 narrower than the one before, from 260 down to 100, and its colour moves
    // towards night from 0.15 to 0.8. Together they make the stairs lead down.
    const double sy = hy0 + 30 + i * 42, inset = 20 + i * 16;
    const Rgb col = Mix(kStone, kNight, 0.15 + i * 0.13);
    c.RoundedRect(hx0 + inset, sy, hw - 2 * inset, 30, 4);
    c.FillStroke(col, kInk, 3);
  }
  // Painted inside the clip, so the candlelight falls on the steps but not on the floor. The
  // centre is the same point as cx, cy of the candle below.
  Glow(c, kCx + 20, hy0 + hh - 20, 170, kSun.WithAlpha(0.75));
  cairo_restore(cr);
  hole();
  Stroke(c, kInk, kLine);
  // A candle still burning on the lowest step.
  const double cx = kCx + 20, cy = hy0 + hh - 20;
  c.RoundedRect(cx - 14, cy - 50, 28, 52, 6);
  c.FillStroke(kCream, kInk, 4);
  const double wax[] = {cx - 20, cy - 2, cx + 20, cy - 2, cx + 24, cy + 6, cx - 26, cy + 8};
  c.Blob(wax, 4);
  c.FillStroke(kCream.Darker(0.92), kInk, 3);
  // The candle has a small glow of its own, laid before the flame so that the flame keeps its
  // edge.
  Glow(c, cx, cy - 74, 50, kSun.WithAlpha(0.9));
  const double flame[] = {cx, cy - 100, cx + 12, cy - 70, cx, cy - 56, cx - 12, cy - 70};
  c.Blob(flame, 4, 0.6);
  c.FillStroke(kSun, kInk, 3);
  c.Ellipse(cx, cy - 68, 4, 8);
  c.Fill(kCoral);
  // The trapdoor, thrown open.
  const double dx0 = hx0 + 20, dw = hw - 40;
  // The lower edge is exactly the top side of the opening, as if hinged there. The far edge is 14
  // wider on both sides, so the door seems to lean towards the viewer.
  Polygon(c, {dx0, hy0, dx0 + dw, hy0, dx0 + dw + 14, hy0 - 180, dx0 - 14, hy0 - 180});
  c.FillStroke(kWood, kInk, kLine);
  for (int i = 1; i < 4; ++i) {
    const double t = i / 4.0;
    // The seams divide the upper and the lower edge in the same proportion, so they spread with
    // the door's shape.
    Line(c, dx0 + dw * t, hy0 - 4, dx0 - 14 + (dw + 28) * t, hy0 - 176, kInk.WithAlpha(0.5), 3);
  }
  for (double by : {hy0 - 40, hy0 - 140}) {
    c.RoundedRect(dx0 - 6, by - 9, dw + 12, 18, 4);
    c.FillStroke(kStone, kInk, 4);
  }
  c.Ellipse(kCx, hy0 - 90, 22, 22);
  Stroke(c, kInk, 10);
  c.Ellipse(kCx, hy0 - 90, 22, 22);
  Stroke(c, kStone.Lighter(0.3), 5);
}

// --- 18: the wall of names ---
void NameWall(ArtCanvas& c) {
  cairo_t* cr = c.cr();
  const double x0 = kCx - 245, x1 = kCx + 245, y0 = kCy - 270, y1 = kCy + 260;
  auto wall = [&] {
    cairo_new_path(cr);
    cairo_move_to(cr, x0, y1);
    cairo_line_to(cr, x0, y0 + 200);
    // The control points lie at y0 - 40, but the curve rises only three quarters of the way to
    // them, so the arch peaks at y0 + 20.
    cairo_curve_to(cr, x0, y0 - 40, x1, y0 - 40, x1, y0 + 200);
    cairo_line_to(cr, x1, y1);
    cairo_close_path(cr);
  };
  wall();
  c.Fill(Mix(kStone, kInk, 0.35));
  // The wall is filled dark and then clipped; the gaps of 8 between the stones let that colour
  // show as joints.
  cairo_save(cr);
  wall();
  cairo_clip(cr);
  uint32_t seed = 18;
  for (int row = 0; row < 10; ++row) {
    // Every second row is shifted by 50 so that the joints don't line up.
    const double by = y0 + 8 + row * 54, off = (row % 2) * 50;
    // Starting at -1 fills the left end of the shifted rows, whose first full stone would only
    // begin at 54. Stones that stick out at the sides are cut by the clip.
    for (int col = -1; col < 5; ++col) {
      const double bx = x0 + off + col * 104;
      const double tint = Rand(seed) * 0.25;
      c.RoundedRect(bx + 4, by + 4, 96, 46, 10);
      c.FillStroke(Mix(kStone, kSand, tint).Lighter(0.1), kInk, 3);
      Scribble(c, bx + 16, by + 24, 44 + Rand(seed) * 20, seed, kInk.WithAlpha(0.6), 3, 5);
      Line(c, bx + 76, by + 20, bx + 86, by + 30, kInk.WithAlpha(0.5), 3);
    }
  }
  // The glow is still inside the clip, so the candle lights the stones and not the space beside
  // the wall.
  Glow(c, x0 + 40, y1 - 20, 280, kSun.WithAlpha(0.45));
  cairo_restore(cr);
  wall();
  Stroke(c, kInk, kLine);
  // Floor and a candle stub.
  c.RoundedRect(x0 - 30, y1 - 10, x1 - x0 + 60, 40, 16);
  c.FillStroke(kDriftwood, kInk, kLine);
  c.RoundedRect(x0 + 50, y1 - 60, 26, 52, 6);
  c.FillStroke(kCream, kInk, 4);
  Glow(c, x0 + 63, y1 - 84, 44, kSun.WithAlpha(0.9));
  const double flame[] = {x0 + 63, y1 - 108, x0 + 74, y1 - 80, x0 + 63, y1 - 66, x0 + 52, y1 - 80};
  c.Blob(flame, 4, 0.6);
  c.FillStroke(kSun, kInk, 3);
}

// --- 19: the keeper's keys ---
void Key(ArtCanvas& c, double x, double y, double len, double deg, const Rgb& col) {
  cairo_save(c.cr());
  // x, y is the point the key hangs from, and it swings about that point by deg. The key is laid
  // out straight down from there.
  Turn(c, x, y, deg);
  c.RoundedRect(x - 9, y + 40, 18, len - 40, 8);
  c.FillStroke(col, kInk, 5);
  // The bit is measured back from the key's tip and begins 70 above it.
  Polygon(c, {x + 6, y + len - 70, x + 42, y + len - 70, x + 42, y + len - 48, x + 28, y + len - 48,
              x + 28, y + len - 30, x + 42, y + len - 30, x + 42, y + len - 8, x + 6, y + len - 8});
  c.FillStroke(col, kInk, 5);
  // The round head comes after the shaft and covers its upper end. Its hole is painted in a light
  // colour and isn't a real opening, so nothing behind it shows.
  c.Ellipse(x, y + 28, 34, 34);
  c.FillStroke(col, kInk, 5);
  c.Ellipse(x, y + 22, 14, 14);
  c.FillStroke(Mix(kCream, kSun, 0.3), kInk, 4);
  c.Ellipse(x - 10, y + len * 0.55, 7, 12);
  c.Fill(kRust.WithAlpha(0.7));
  cairo_restore(c.cr());
}

void Keys(ArtCanvas& c) {
  cairo_t* cr = c.cr();
  const double rx = kCx, ry = kCy - 150;
  Line(c, rx, ry - 170, rx, ry - 95, kInk, 6);
  c.Ellipse(rx, ry - 178, 14, 14);
  c.FillStroke(kStone, kInk, 4);
  // Tag on a string.
  cairo_new_path(cr);
  cairo_move_to(cr, rx + 60, ry + 60);
  cairo_curve_to(cr, rx + 100, ry + 120, rx + 140, ry + 110, rx + 170, ry + 150);
  Stroke(c, kInk, 4);
  cairo_save(cr);
  // The tag turns about the end of the string, the same point that tx and ty hold, so the two stay
  // joined at any angle.
  Turn(c, rx + 170, ry + 150, -20);
  const double tx = rx + 170, ty = ry + 150;
  Polygon(c,
          {tx - 45, ty + 10, tx, ty - 10, tx + 45, ty + 10, tx + 45, ty + 170, tx - 45, ty + 170});
  c.FillStroke(kOldPaper, kInk, 5);
  c.Ellipse(tx, ty + 12, 8, 8);
  c.FillStroke(kSand, kInk, 3);
  TinyLighthouse(c, tx, ty + 150, 100, true);
  cairo_restore(cr);
  const Rgb rust = Mix(kWood, kSunset, 0.3), brass = Mix(kGoldDark, kWood, 0.3);
  // The order is from back to front: the brass key lies below, the longest one on top. Their
  // hanging points are near the bottom of the ring.
  Key(c, rx - 40, ry + 70, 300, 22, brass);
  Key(c, rx + 35, ry + 75, 260, -16, rust.Lighter(0.1));
  Key(c, rx, ry + 85, 380, 2, rust);
  // The ring over them.
  c.Ellipse(rx, ry, 100, 100);
  // The ring has a radius of 100 and is drawn last, so it runs across the heads of the keys at
  // about the height of their holes.
  Stroke(c, kInk, 20);
  c.Ellipse(rx, ry, 100, 100);
  Stroke(c, Mix(kStone, kWood, 0.4), 12);
  cairo_new_path(cr);
  cairo_arc(cr, rx, ry, 100, M_PI * 1.15, M_PI * 1.5);
  Stroke(c, kCream.WithAlpha(0.5), 4);
}

// --- 20: the light, lit again ---
void LitLighthouse(ArtCanvas& c) {
  cairo_t* cr = c.cr();
  const double x = kCx - 70, r = 260, horizon = kCy + 80;
  // The round view that holds the scene. It is laid for the sky, for the clip and again for the
  // frame.
  auto window = [&] { c.Ellipse(kCx, kCy, r, r); };
  Glow(c, kCx, kCy, r + 90, kSun.WithAlpha(0.6));
  window();
  c.VerticalGradient(kCy - r, kNight, kCy + r, kDeepSea);
  cairo_fill(cr);
  cairo_save(cr);
  window();
  cairo_clip(cr);
  uint32_t seed = 20;
  for (int i = 0; i < 30; ++i) {
    // The stars are spread over a square that ends 60 below the centre. The horizon is at 80, so
    // none falls into the sea; those outside the circle are cut by the clip.
    const double sx = kCx - r + Rand(seed) * 2 * r, sy = kCy - r + Rand(seed) * (r + 60);
    c.Ellipse(sx, sy, 2.5, 2.5);
    c.Fill(kCream.WithAlpha(0.7));
  }
  cairo_rectangle(cr, kCx - r, horizon, 2 * r, r);
  c.VerticalGradient(horizon, kSea.Darker(0.7), kCy + r, kDeepSea.Darker(0.8));
  cairo_fill(cr);
  Line(c, kCx - r, horizon, kCx + r, horizon, kLagoon.WithAlpha(0.6), 3);
  const double ly = kCy - 150;
  // Beams.
  Polygon(c, {x, ly, kCx + r + 40, horizon - 130, kCx + r + 40, horizon - 10});
  c.Fill(kSun.WithAlpha(0.4));
  Polygon(c, {x, ly, kCx - r - 40, ly - 100, kCx - r - 40, ly + 10});
  c.Fill(kSun.WithAlpha(0.3));
  // The path of light on the water, and the ones waving at its end.
  const double px = kCx + 150;
  cairo_pattern_t* p = cairo_pattern_create_linear(0, horizon, 0, kCy + r);
  // The reflection is strongest at the horizon and fades to 0.25 towards the viewer, while its
  // shape widens from 28 to 220.
  cairo_pattern_add_color_stop_rgba(p, 0, kSun.r, kSun.g, kSun.b, 0.9);
  cairo_pattern_add_color_stop_rgba(p, 1, kSun.r, kSun.g, kSun.b, 0.25);
  Polygon(c, {px - 14, horizon, px + 14, horizon, px + 110, kCy + r, px - 110, kCy + r});
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  for (int i = 0; i < 7; ++i) {
    const double wy = horizon + 16 + i * 24, half = 14 + i * 12;
    // Each ripple is two dashes with a gap, pushed left and right in turn. For i = 0 the dashes
    // run from px - 20 to px - 8.8 and from px - 1.8 to px + 8.
    const double shift = (i % 2 ? 1 : -1) * (6 + i * 3);
    Line(c, px - half + shift, wy, px - half * 0.2 + shift, wy, kCream.WithAlpha(0.8), 4);
    Line(c, px + half * 0.3 + shift, wy, px + half + shift, wy, kCream.WithAlpha(0.6), 4);
  }
  for (int i = 0; i < 3; ++i) {
    // Three tiny figures stand on the horizon, centred on the path of light; the slanting line on
    // each is a raised arm.
    const double fx = px - 24 + i * 24, fy = horizon + 1;
    c.Ellipse(fx, fy - 34, 7, 7);
    c.Fill(kCream);
    Line(c, fx, fy - 26, fx, fy - 6, kCream, 6);
    Line(c, fx, fy - 22, fx + 10, fy - 40, kCream, 4);
  }
  // Rock and tower.
  const double rock[] = {x - 200,  kCy + r, x - 120,   kCy + 100, x,
                         kCy + 70, x + 100, kCy + 110, x + 130,   kCy + r};
  c.Blob(rock, 5, 0.5);
  c.FillStroke(kStone.Darker(0.7), kInk, kLine);
  auto tower = [&] {
    Polygon(c, {x - 62, kCy + 90, x + 62, kCy + 90, x + 40, ly + 40, x - 40, ly + 40});
  };
  tower();
  c.Fill(kCream);
  cairo_save(cr);
  tower();
  cairo_clip(cr);
  for (double sy : {kCy - 60.0, kCy + 30.0}) {
    cairo_rectangle(cr, x - 80, sy, 160, 40);
    c.Fill(kCoral);
  }
  cairo_restore(cr);
  tower();
  Stroke(c, kInk, kLine);
  c.RoundedRect(x - 58, ly + 26, 116, 22, 8);
  c.FillStroke(kDeepSea, kInk, 5);
  // The light is laid over the tower but under the lantern, so the lantern keeps its sharp
  // outline.
  Glow(c, x, ly, 90, kSun);
  c.RoundedRect(x - 36, ly - 30, 72, 58, 8);
  c.FillStroke(kSun, kInk, 5);
  Line(c, x, ly - 28, x, ly + 26, kInk.WithAlpha(0.6), 4);
  Polygon(c, {x - 48, ly - 30, x + 48, ly - 30, x, ly - 76});
  c.FillStroke(kCoral, kInk, 5);
  cairo_restore(cr);
  // The frame is stroked after the clip is lifted. It covers the cut edges of rock, sea and beams
  // and keeps its full width.
  window();
  Stroke(c, kInk, kLine);
  c.Ellipse(kCx, kCy, r + 16, r + 16);
  Stroke(c, kDriftwood.WithAlpha(0.6), 4);
}

// --- 21: my name ---
void MyName(ArtCanvas& c) {
  cairo_t* cr = c.cr();
  Glow(c, kCx, kCy, 330, kSun.WithAlpha(0.8));
  const double stone[] = {kCx - 240, kCy - 190, kCx, kCy - 215, kCx + 245, kCy - 185,
                          kCx + 255, kCy + 150, kCx, kCy + 180, kCx - 250, kCy + 155};
  c.Blob(stone, 6, 0.3);
  c.FillStroke(Mix(kStone, kSand, 0.45), kInk, kLine);
  const double light[] = {kCx - 210, kCy - 170, kCx + 60,  kCy - 190,
                          kCx - 40,  kCy - 130, kCx - 210, kCy - 100};
  c.Blob(light, 4, 0.5);
  c.Fill(kCream.WithAlpha(0.35));
  // Chips in the stone.
  Polyline(c, {kCx + 170, kCy - 170, kCx + 150, kCy - 120, kCx + 175, kCy - 90});
  Stroke(c, kInk.WithAlpha(0.45), 3);
  Polyline(c, {kCx - 210, kCy + 60, kCx - 180, kCy + 90});
  Stroke(c, kInk.WithAlpha(0.45), 3);
  // The carved name: a looping hand, cut deep.
  auto name = [&](double dx, double dy) {
    cairo_new_path(cr);
    const double x0 = kCx - 145 + dx, y0 = kCy - 40 + dy;
    for (double t = 0; t <= 7 * M_PI; t += 0.08) {
      // The height of the letters changes slowly between 14 and 46, so no two loops look quite
      // alike.
      const double a = 30 + 16 * std::sin(t * 0.37 + 1);
      // x moves on by 13 t and swings by 26, more than it gains, so the line steps back near the
      // top of each turn and closes a loop. The 3.5 turns come to about 286 in width.
      cairo_line_to(cr, x0 + 13 * t - 26 * std::sin(t),
                    y0 - a * std::cos(t) + 8 * std::sin(t * 0.5));
    }
  };
  // The light copy, shifted by 3 and 4 and slightly wider, must come first. The dark one over it
  // leaves a bright edge at the lower right, which makes the writing look cut in.
  name(3, 4);
  Stroke(c, kCream.WithAlpha(0.75), 12);
  name(0, 0);
  Stroke(c, kInk.WithAlpha(0.8), 10);
  Line(c, kCx - 190, kCy + 30, kCx + 190, kCy + 30, kInk.WithAlpha(0.5), 5);
  // Not a farewell: a small heart.
  cairo_new_path(cr);
  const double hx = kCx + 150, hy = kCy + 95;
  cairo_move_to(cr, hx, hy + 26);
  cairo_curve_to(cr, hx - 44, hy - 4, hx - 22, hy - 40, hx, hy - 14);
  cairo_curve_to(cr, hx + 22, hy - 40, hx + 44, hy - 4, hx, hy + 26);
  c.FillStroke(kCoral, kInk, 5);
  // A sprout at its foot.
  cairo_new_path(cr);
  cairo_move_to(cr, kCx - 150, kCy + 250);
  cairo_curve_to(cr, kCx - 150, kCy + 220, kCx - 140, kCy + 200, kCx - 130, kCy + 180);
  Band(c, kPalm, 7);
  const double leafL[] = {kCx - 132, kCy + 185, kCx - 200, kCy + 160,
                          kCx - 220, kCy + 200, kCx - 160, kCy + 210};
  c.Blob(leafL, 4, 0.5);
  c.FillStroke(kPalm, kInk, 4);
  const double leafR[] = {kCx - 130, kCy + 180, kCx - 70,  kCy + 140,
                          kCx - 40,  kCy + 170, kCx - 100, kCy + 200};
  c.Blob(leafR, 4, 0.5);
  c.FillStroke(kPalm.Lighter(0.15), kInk, 4);
  // The earth is painted last and covers the lower end of the stem.
  c.Ellipse(kCx - 150, kCy + 258, 50, 14);
  c.FillStroke(kWood, kInk, 4);
}

// --- 22: the last recording ---
void Cassette(ArtCanvas& c) {
  cairo_t* cr = c.cr();
  Shadow(c, kCx, kCy + 220, 260, 24);
  // Tape spilling loose.
  cairo_new_path(cr);
  // The tape starts at kCy + 150, behind the lower part of the case, which is painted later, so it
  // seems to come out from under it.
  cairo_move_to(cr, kCx + 40, kCy + 150);
  cairo_curve_to(cr, kCx + 80, kCy + 260, kCx + 230, kCy + 190, kCx + 200, kCy + 280);
  cairo_curve_to(cr, kCx + 170, kCy + 360, kCx + 60, kCy + 300, kCx + 20, kCy + 340);
  Stroke(c, kInk, 12);
  cairo_new_path(cr);
  // The same path once more for the brown tape over the 12 wide ink line. Both copies have to stay
  // equal.
  cairo_move_to(cr, kCx + 40, kCy + 150);
  cairo_curve_to(cr, kCx + 80, kCy + 260, kCx + 230, kCy + 190, kCx + 200, kCy + 280);
  cairo_curve_to(cr, kCx + 170, kCy + 360, kCx + 60, kCy + 300, kCx + 20, kCy + 340);
  Stroke(c, kWood.Darker(0.7), 6);
  cairo_save(cr);
  Turn(c, kCx, kCy, -7);
  const double x0 = kCx - 265, y0 = kCy - 170, w = 530, h = 340;
  c.RoundedRect(x0, y0, w, h, 30);
  c.FillStroke(kDeepSea.Lighter(0.1), kInk, kLine);
  c.RoundedRect(x0 + 36, y0 + 30, w - 72, 210, 16);
  c.FillStroke(kCream, kInk, 5);
  cairo_rectangle(cr, x0 + 38, y0 + 92, w - 76, 22);
  c.Fill(kCoral);
  uint32_t seed = 22;
  Scribble(c, x0 + 70, y0 + 62, 300, seed, kInk.WithAlpha(0.75), 5, 7);
  c.RoundedRect(kCx - 160, y0 + 130, 320, 92, 46);
  c.FillStroke(kNight.Lighter(0.2), kInk, 5);
  // The left reel is much fuller than the right one, 62 against 34, while the hubs painted over
  // them are equal.
  c.Ellipse(kCx - 100, y0 + 176, 62, 62);
  c.Fill(kWood.Darker(0.6));
  c.Ellipse(kCx + 100, y0 + 176, 34, 34);
  c.Fill(kWood.Darker(0.6));
  for (double sx : {-100.0, 100.0}) {
    const double cx = kCx + sx, cy = y0 + 176;
    c.Ellipse(cx, cy, 28, 28);
    c.FillStroke(kCream, kInk, 4);
    for (int i = 0; i < 6; ++i) {
      const double a = i * M_PI / 3;
      // Six short teeth, 60 degrees apart, point from the hub's ring towards its middle.
      Line(c, cx + std::cos(a) * 8, cy + std::sin(a) * 8, cx + std::cos(a) * 18,
           cy + std::sin(a) * 18, kInk, 4);
    }
  }
  Polygon(c, {x0 + 110, y0 + h, x0 + 140, y0 + h - 70, x0 + w - 140, y0 + h - 70, x0 + w - 110,
              y0 + h});
  c.FillStroke(kDeepSea.Lighter(0.25), kInk, 5);
  for (int i = 0; i < 4; ++i) {
    c.Ellipse(x0 + 190 + i * 50, y0 + h - 35, 10, 10);
    c.FillStroke(kNight, kInk, 3);
  }
  for (double sx : {x0 + 22, x0 + w - 22})
    for (double sy : {y0 + 22, y0 + h - 22}) {
      c.Ellipse(sx, sy, 8, 8);
      c.FillStroke(kStone.Lighter(0.3), kInk, 3);
    }
  cairo_restore(cr);
  // And then only the sound of waves.
  for (int i = 0; i < 3; ++i) {
    cairo_new_path(cr);
    for (double t = 0; t <= 160; t += 4) {
      // Drawn after the restore, so the waves are level. Each one is 30 higher and 20 further
      // right than the last, and fainter: 0.8, 0.6 and 0.4.
      const double yy = kCy - 260 - i * 30 + std::sin(t / 16) * 8;
      if (t == 0)
        cairo_move_to(cr, kCx - 80 + i * 20 + t, yy);
      else
        cairo_line_to(cr, kCx - 80 + i * 20 + t, yy);
    }
    Stroke(c, kSea.WithAlpha(0.8 - i * 0.2), 6);
  }
}

// --- 23: the way home ---
void WayHome(ArtCanvas& c) {
  cairo_t* cr = c.cr();
  const double sy = kCy - 60;
  Glow(c, kCx, sy, 320, kSun.WithAlpha(0.8));
  c.Ellipse(kCx, sy, 165, 165);
  c.FillStroke(kSun, kInk, kLine);
  c.Ellipse(kCx, sy, 130, 130);
  c.Fill(kSun.Lighter(0.3));
  // Sea.
  auto sea = [&] {
    // The sea's outline: three full waves along the top and a rounded body below. Its x values are
    // fixed numbers, symmetrical about 350, and don't follow kCx.
    cairo_new_path(cr);
    cairo_move_to(cr, 90, kCy + 100);
    for (double wx = 90; wx <= 610; wx += 4)
      cairo_line_to(cr, wx, kCy + 90 + std::sin((wx - 90) / 520 * 6 * M_PI) * 12);
    cairo_curve_to(cr, 650, kCy + 150, 620, kCy + 260, 540, kCy + 270);
    cairo_line_to(cr, 160, kCy + 270);
    cairo_curve_to(cr, 80, kCy + 260, 50, kCy + 150, 90, kCy + 100);
    cairo_close_path(cr);
  };
  sea();
  c.VerticalGradient(kCy + 80, kSea, kCy + 270, kDeepSea);
  cairo_fill(cr);
  for (int i = 0; i < 4; ++i)
    Line(c, kCx - 70 + i * 8, kCy + 130 + i * 32, kCx + 70 - i * 8, kCy + 130 + i * 32,
         kSun.Lighter(0.4).WithAlpha(0.8), 6);
  // The outline is laid again for the stroke and finished before the boat, so the hull covers the
  // waterline and seems to float in it.
  sea();
  Stroke(c, kInk, kLine);
  // A paper boat heading home.
  const double bx = kCx, by = kCy + 100;
  Polygon(c, {bx - 100, by - 40, bx, by - 270, bx + 100, by - 40});
  c.FillStroke(kCream, kInk, kLine);
  Line(c, bx, by - 262, bx, by - 40, kSand.Darker(0.85), 4);
  // The hull's lower edge is at kCy + 130, about 40 below the middle of the waves.
  Polygon(c, {bx - 210, by - 50, bx + 210, by - 50, bx + 140, by + 30, bx - 140, by + 30});
  c.FillStroke(kCream.Darker(0.95), kInk, kLine);
  Polygon(c, {bx - 110, by - 50, bx, by + 28, bx + 110, by - 50});
  c.FillStroke(kSand, kInk, 4);
  // Gulls.
  for (const auto& g : {std::pair{kCx - 190, kCy - 230}, {kCx + 180, kCy - 280}}) {
    cairo_new_path(cr);
    cairo_move_to(cr, g.first - 28, g.second);
    cairo_curve_to(cr, g.first - 18, g.second - 16, g.first - 6, g.second - 14, g.first, g.second);
    cairo_curve_to(cr, g.first + 6, g.second - 14, g.first + 18, g.second - 16, g.first + 28,
                   g.second);
    Stroke(c, kInk, 6);
  }
}

using Draw = void (*)(ArtCanvas&);
// The position in this table is the clue id, so the order must not change. There has to be exactly
// one entry for each of kCount: a missing one would be a null pointer, an extra one doesn't
// compile.
constexpr Draw kObjects[EventCardClues::kCount] = {
    Watch,    Ticket,       Logbook,       DarkLighthouse, Lifeboat, PassengerList,
    Cairns,   CavePainting, SeaChart,      Radio,          Badge,    Letter,
    Necklace, Flower,       Diary,         Compass,        Records,  Stairs,
    NameWall, Keys,         LitLighthouse, MyName,         Cassette, WayHome};
}  // namespace

namespace EventCardClues {
// Ids outside the table are ignored and the canvas stays as it was; the check is what keeps the
// index within the array.
void DrawObject(ArtCanvas& c, int id) {
  if (id >= 0 && id < kCount) kObjects[id](c);
}
}  // namespace EventCardClues
