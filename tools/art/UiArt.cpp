/*
 * Paints the interface sprites and writes the interface's sprite sheets. The painters are plain
 * functions on an ArtCanvas. UiArt::Write registers them under sprite names, and a sheet runs them
 * when it is written. Several are reused with other colours, a pressed flag or another canvas
 * size, so most positions come from the canvas or belong to one fixed frame size. Sprites that
 * replace or cover each other on screen are added untrimmed to keep their frames equal. The
 * writing stops at the first sheet or helper that fails.
 */
#include "tools/art/UiArt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>

#include "tools/art/CardFrameArt.h"
#include "tools/art/CollectionArt.h"
#include "tools/art/CreditArt.h"
#include "tools/art/GaugeIcons.h"
#include "tools/art/Palette.h"
#include "tools/art/RealEndingArt.h"
#include "tools/art/SpriteSheet.h"
#include "tools/art/UiArtCommon.h"
#include "tools/art/UiArtScreens.h"

using namespace Palette;
using namespace UiArtDraw;
using GaugeIcons::DrawGauge;
using GaugeIcons::Gauge;
using GaugeIcons::GaugeColor;
using GaugeIcons::GaugePath;
using GaugeIcons::kGaugeFrame;
using GaugeIcons::kGaugeOutline;

namespace {
const Rgb kSkin = Rgb::Hex(0xF2C49B);

// --- round buttons ---

// A round button face with a drop shadow; returns nothing, leaves the centre at (s/2, s/2 - 4).
void RoundFace(ArtCanvas& c, const Rgb& top, const Rgb& bottom) {
  // For a 150 px button this gives a centre of (75, 71) and a radius of 66. The face ends at y =
  // 137 and its shadow, 7 px lower, at 144, so both fit. Only the width is read, so the canvas has
  // to be square.
  const double s = c.width(), cx = s / 2, cy = s / 2 - 4, r = s / 2 - 9;
  c.Ellipse(cx, cy + 7, r, r);
  c.Fill(kInk.WithAlpha(0.25));
  c.Ellipse(cx, cy, r, r);
  c.VerticalGradient(cy - r, top, cy + r, bottom);
  // Filling keeps the path, so the outline below follows exactly the same circle.
  cairo_fill_preserve(c.cr());
  c.SetColor(kInk);
  cairo_set_line_width(c.cr(), kLine);
  cairo_stroke(c.cr());
  // Top light: a lighter crescent.
  cairo_save(c.cr());
  // The clip is 6 px inside the face, so the wide light ellipse can't spill onto the outline.
  c.Ellipse(cx, cy, r - 6, r - 6);
  cairo_clip(c.cr());
  c.Ellipse(cx, cy - r * 0.55, r * 0.75, r * 0.38);
  c.Fill(top.Lighter(0.3).WithAlpha(0.55));
  cairo_restore(c.cr());
}

// A slash across a muted icon: ink under coral.
void Slash(ArtCanvas& c) {
  cairo_t* cr = c.cr();
  const double s = c.width();
  // Two strokes along the same line, 20 px and then 10 px wide, leave 5 px of ink on either side
  // of the coral.
  for (int pass = 0; pass < 2; ++pass) {
    cairo_new_path(cr);
    cairo_move_to(cr, s * 0.27, s * 0.23);
    cairo_line_to(cr, s * 0.73, s * 0.70);
    c.SetColor(pass == 0 ? kInk : kCoral);
    cairo_set_line_width(cr, pass == 0 ? 20 : 10);
    cairo_stroke(cr);
  }
}

// The shapes are laid out on a 150 px grid and scaled to the canvas. The outer save and restore
// also undo the line caps set along the way.
void MusicNote(ArtCanvas& c, const Rgb& col) {
  cairo_t* cr = c.cr();
  const double s = c.width() / 150.0;
  cairo_save(cr);
  cairo_scale(cr, s, s);
  auto head = [&](double x, double y) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, -0.45);
    // Under this scale the unit circle becomes a 15 x 11 ellipse. The path keeps its shape when
    // the transform is restored, so the fill afterwards still paints the tilted ellipse.
    cairo_scale(cr, 15, 11);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    c.SetColor(col);
    cairo_fill(cr);
  };
  head(52, 98);
  head(100, 88);
  cairo_set_line_width(cr, 7);
  c.SetColor(col);
  // Flat ends stop the stems exactly at their end points. Their tops at y = 44 and 34 lie inside
  // the beam, so no end sticks out above it.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  cairo_new_path(cr);
  cairo_move_to(cr, 63, 96);
  cairo_line_to(cr, 63, 44);
  cairo_move_to(cr, 111, 86);
  cairo_line_to(cr, 111, 34);
  cairo_stroke(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_new_path(cr);
  // The beam reaches half a stem width past both stems: 63 - 3.5 = 59.5 and 111 + 3.5 = 114.5. Its
  // sides therefore line up with the 7 px strokes.
  cairo_move_to(cr, 59.5, 40);
  cairo_line_to(cr, 114.5, 28);
  cairo_line_to(cr, 114.5, 44);
  cairo_line_to(cr, 59.5, 56);
  cairo_close_path(cr);
  cairo_fill(cr);
  cairo_restore(cr);
}

// A little house: the way back to the title.
void House(ArtCanvas& c, const Rgb& col) {
  cairo_t* cr = c.cr();
  // Here the points are multiplied by the scale instead of changing the context, so the line width
  // needs the same factor.
  const double s = c.width() / 150.0;
  cairo_new_path(cr);
  cairo_move_to(cr, 75 * s, 34 * s);  // the roof's ridge
  cairo_line_to(cr, 118 * s, 72 * s);
  cairo_line_to(cr, 106 * s, 72 * s);
  cairo_line_to(cr, 106 * s, 110 * s);
  cairo_line_to(cr, 86 * s, 110 * s);
  // The outline steps up from y = 110 to 86 between x = 86 and 64, which leaves the doorway open
  // as part of the one path.
  cairo_line_to(cr, 86 * s, 86 * s);
  cairo_line_to(cr, 64 * s, 86 * s);
  cairo_line_to(cr, 64 * s, 110 * s);
  cairo_line_to(cr, 44 * s, 110 * s);
  cairo_line_to(cr, 44 * s, 72 * s);
  cairo_line_to(cr, 32 * s, 72 * s);
  cairo_close_path(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  c.SetColor(kInk);
  cairo_set_line_width(cr, 8 * s);
  // The stroke comes first, and the fill then covers its inner half. Of the 8 px line, 4 px of ink
  // stay visible around the house.
  cairo_stroke_preserve(cr);
  c.SetColor(col);
  cairo_fill(cr);
}

// Uses fixed points for a 150 px button and doesn't scale with the canvas. The waves flag picks
// what stands to the right of the body: two sound arcs or a cross.
void Speaker(ArtCanvas& c, const Rgb& col, bool waves) {
  cairo_t* cr = c.cr();
  c.SetColor(col);
  cairo_new_path(cr);
  cairo_move_to(cr, 30, 56);
  cairo_line_to(cr, 50, 56);
  cairo_line_to(cr, 76, 34);
  cairo_line_to(cr, 76, 108);
  cairo_line_to(cr, 50, 86);
  cairo_line_to(cr, 30, 86);
  cairo_close_path(cr);
  cairo_set_line_width(cr, 8);
  // The body is filled and then stroked in the same colour, which makes it 4 px larger all round.
  cairo_fill_preserve(cr);
  cairo_stroke(cr);
  cairo_set_line_width(cr, 8);
  if (waves) {
    for (int i = 0; i < 2; ++i) {
      cairo_new_path(cr);
      // The arcs share the centre (78, 71) with radii 18 and 35, and open about 43 degrees above
      // and below the horizontal.
      cairo_arc(cr, 78, 71, 18 + i * 17, -0.75, 0.75);
      cairo_stroke(cr);
    }
  } else {
    cairo_new_path(cr);
    cairo_move_to(cr, 92, 58);
    cairo_line_to(cr, 118, 84);
    cairo_move_to(cr, 118, 58);
    cairo_line_to(cr, 92, 84);
    cairo_stroke(cr);
  }
}

// Face colours of the sound toggles, top and bottom of the gradient. The music and the effects
// buttons share them, so on and off look alike on both.
const Rgb kOnTop = kSea.Lighter(0.2), kOnBottom = kSea.Darker(0.85);
const Rgb kOffTop = kSand.Darker(0.92), kOffBottom = kDriftwood.Lighter(0.3);

// --- avatar tabs ---

void TabFace(ArtCanvas& c, bool pressed) {
  // On the 180 px tab the face is 156 x 150. Pressing moves it from y = 10 to 18 and drops the
  // outer shadow. AddTab shifts the icon by the same 8 px, so a change to one offset needs the
  // other changed too.
  const double s = c.width();
  const double x = 12, w = s - 24, r = 40;
  const double y = pressed ? 18 : 10, h = s - 30;
  if (!pressed) RectShadow(c, x, y, w, h, r, 9, 0.25);
  c.RoundedRect(x, y, w, h, r);
  if (pressed)
    c.VerticalGradient(y, kSand.Darker(0.82), y + h, kSand.Darker(0.92));
  else
    c.VerticalGradient(y, kCream, y + h, kSand);
  cairo_fill_preserve(c.cr());
  c.SetColor(kInk);
  cairo_set_line_width(c.cr(), kLine);
  cairo_stroke(c.cr());
  if (pressed) {
    // Inset: a shadow under the top edge.
    cairo_save(c.cr());
    c.RoundedRect(x, y, w, h, r);
    cairo_clip(c.cr());
    // This shape ends 14 px below the face's top edge and overshoots it on the other sides. The
    // clip leaves just the band under the edge.
    c.RoundedRect(x - 10, y - 30, w + 20, 44, r);
    c.Fill(kInk.WithAlpha(0.18));
    cairo_restore(c.cr());
  }
}

// Drawn for the fixed 180 px tab, like the other tab icons, with the parts centred on x = 90.
void IconFace(ArtCanvas& c) {
  cairo_t* cr = c.cr();
  c.Ellipse(90, 85, 44, 48);
  c.FillStroke(kSkin, kInk, 5);
  c.Ellipse(46, 88, 8, 12);
  c.FillStroke(kSkin, kInk, 4);
  c.Ellipse(134, 88, 8, 12);
  c.FillStroke(kSkin, kInk, 4);
  // The head is filled once more, slightly smaller, to hide the inner halves of the ears. The
  // outer part of the head's outline stays.
  c.Ellipse(90, 85, 42, 46);
  c.Fill(kSkin);
  c.Ellipse(74, 80, 5, 7);
  c.Fill(kInk);
  c.Ellipse(106, 80, 5, 7);
  c.Fill(kInk);
  c.Ellipse(66, 100, 8, 5);
  c.Fill(kCoral.WithAlpha(0.45));
  c.Ellipse(114, 100, 8, 5);
  c.Fill(kCoral.WithAlpha(0.45));
  cairo_new_path(cr);
  // With y pointing down, angles from 0.35 to pi - 0.35 run through the lower half of the circle,
  // which makes the mouth a smile.
  cairo_arc(cr, 90, 98, 14, 0.35, M_PI - 0.35);
  c.SetColor(kInk);
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
}

void IconHair(ArtCanvas& c) {
  cairo_t* cr = c.cr();
  // Twelve points form one closed band. They run over the crown and down the right side, then back
  // up around the opening for the face and down the left side.
  const double pts[] = {90, 36, 128, 50, 142, 90,  138, 136, 116, 132, 114, 88,
                        90, 74, 66,  88, 64,  132, 42,  136, 38,  90,  52,  50};
  c.Blob(pts, 12, 0.5);
  // The gradient spans the highest and lowest points of the outline, y = 36 to 136, so both end
  // colours are used in full.
  c.GradientFillStroke(36, kWood.Lighter(0.2), 136, kWood.Darker(0.85), kInk, 5);
  // Strands and a shine.
  cairo_set_line_width(cr, 4);
  cairo_new_path(cr);
  cairo_move_to(cr, 90, 44);
  cairo_curve_to(cr, 84, 56, 80, 66, 70, 76);
  cairo_move_to(cr, 104, 48);
  cairo_curve_to(cr, 114, 62, 120, 80, 124, 110);
  cairo_stroke(cr);
  c.Ellipse(70, 56, 12, 5);
  c.Fill(kWood.Lighter(0.45));
}

// The outline mirrors around x = 90, so moving a point on one side means moving its partner to 180
// - x: 28 pairs with 152 and 50 with 130.
void IconTop(ArtCanvas& c) {
  cairo_t* cr = c.cr();
  cairo_new_path(cr);
  cairo_move_to(cr, 72, 42);
  cairo_curve_to(cr, 78, 56, 102, 56, 108, 42);
  cairo_line_to(cr, 130, 50);
  cairo_line_to(cr, 152, 80);
  cairo_line_to(cr, 134, 96);
  cairo_line_to(cr, 124, 86);
  cairo_line_to(cr, 126, 142);
  cairo_line_to(cr, 54, 142);
  cairo_line_to(cr, 56, 86);
  cairo_line_to(cr, 46, 96);
  cairo_line_to(cr, 28, 80);
  cairo_line_to(cr, 50, 50);
  cairo_close_path(cr);
  c.GradientFillStroke(40, kCoral.Lighter(0.15), 142, kCoral.Darker(0.9), kInk, 5);
  // A stripe across the chest.
  c.RoundedRect(56, 92, 68, 12, 3);
  c.Fill(kCream.WithAlpha(0.85));
}

// The two legs part at (90, 88). The waistband line at y = 62 runs from 49 to 131, because the
// sides have already widened a little there.
void IconBottom(ArtCanvas& c) {
  cairo_t* cr = c.cr();
  cairo_new_path(cr);
  cairo_move_to(cr, 50, 46);
  cairo_line_to(cr, 130, 46);
  cairo_line_to(cr, 140, 134);
  cairo_line_to(cr, 98, 136);
  cairo_line_to(cr, 90, 88);
  cairo_line_to(cr, 82, 136);
  cairo_line_to(cr, 40, 134);
  cairo_close_path(cr);
  c.GradientFillStroke(46, kSea.Lighter(0.15), 136, kSea.Darker(0.85), kInk, 5);
  cairo_set_line_width(cr, 4);
  cairo_new_path(cr);
  cairo_move_to(cr, 49, 62);
  cairo_line_to(cr, 131, 62);
  cairo_stroke(cr);
  // A drawstring.
  c.SetColor(kCream);
  cairo_new_path(cr);
  cairo_move_to(cr, 86, 62);
  cairo_line_to(cr, 80, 76);
  cairo_move_to(cr, 94, 62);
  cairo_line_to(cr, 100, 76);
  cairo_stroke(cr);
}

// The single outline goes from the straps over the neckline and waist to the hem, so the gradient
// runs through the whole garment without a break.
void IconWhole(ArtCanvas& c) {
  cairo_t* cr = c.cr();
  cairo_new_path(cr);
  cairo_move_to(cr, 66, 34);
  cairo_line_to(cr, 72, 34);
  cairo_curve_to(cr, 76, 50, 104, 50, 108, 34);
  cairo_line_to(cr, 114, 34);
  cairo_line_to(cr, 110, 76);
  cairo_curve_to(cr, 126, 100, 140, 124, 146, 144);
  cairo_curve_to(cr, 110, 152, 70, 152, 34, 144);
  cairo_curve_to(cr, 40, 124, 54, 100, 70, 76);
  cairo_close_path(cr);
  c.GradientFillStroke(34, kLagoon.Lighter(0.15), 150, kSea, kInk, 5);
  // Belt and a flower print.
  c.RoundedRect(68, 72, 44, 10, 4);
  c.FillStroke(kSun, kInk, 3);
  for (int i = 0; i < 3; ++i) {
    // The flowers stand at x = 64, 90 and 116, and the middle one hangs 10 px lower.
    const double fx = 64 + i * 26, fy = 118 + (i % 2) * 10;
    for (int p = 0; p < 5; ++p) {
      // Five petals, 72 degrees apart and 5 px from the middle. With a radius of 4 they overlap
      // into one flower, and the dot goes on last to cover where they meet.
      const double a = p * 2 * M_PI / 5;
      c.Ellipse(fx + std::cos(a) * 5, fy + std::sin(a) * 5, 4, 4);
      c.Fill(kCream);
    }
    c.Ellipse(fx, fy, 3, 3);
    c.Fill(kSun);
  }
}

// Adds the tab twice, as name and as name_prs. The painter runs later, so the lambda copies the
// pressed flag and the icon's function pointer. Both frames are untrimmed, so the states can swap
// without a jump.
void AddTab(SpriteSheet& sheet, const char* name, void (*icon)(ArtCanvas&)) {
  const int s = 180;
  for (int pressed = 0; pressed < 2; ++pressed) {
    std::string n = name;
    if (pressed) n += "_prs";
    sheet.Add(
        n, s, s,
        [=](ArtCanvas& c) {
          TabFace(c, pressed);
          cairo_save(c.cr());
          cairo_translate(c.cr(), 0, pressed ? 6 : -2);
          if (pressed) {
            // Shrink a touch around the centre.
            cairo_translate(c.cr(), 90, 90);
            // Scaling works from the origin, so the centre (90, 90) is moved there first and back
            // afterwards. Without that the icon would slide towards the top left corner.
            cairo_scale(c.cr(), 0.94, 0.94);
            cairo_translate(c.cr(), -90, -90);
          }
          icon(c);
          cairo_restore(c.cr());
        },
        0.5, 0.5, false);
  }
}

// --- gauges ---

// How far the low-gauge halo reaches beyond the outline; its frame grows by as much each side.
constexpr int kGaugeHaloReach = 16;

// What the fill visibly adds to the empty icon, as the game shows it: the fill laid over the
// empty icon on the plank's wood, the pixels that change clearly and are not the outline's or
// the details' ink (a soft edge of ink darkens where the two icons overlap). The game maps a
// gauge's value onto these rows.
void GaugeFillShows(ArtCanvas& c, Gauge g, const Rgb& col) {
  // Lower limit for a visible change. For example, channel differences of 20, 20 and 10 add up to
  // 50 and count, while 15, 15 and 15 give 45 and don't.
  constexpr int kChange = 48;    // of 765, summed over the three channels
  constexpr int kFromInk = 200;  // likewise
  // The two icons are drawn on separate transparent canvases, so they can be laid over each other
  // below with the wood underneath.
  ArtCanvas empty(c.width(), c.height()), fill(c.width(), c.height());
  DrawGauge(empty, g, false, col);
  DrawGauge(fill, g, true, col);
  // Pending drawing has to reach the pixel memory before the raw pointers below are read or
  // written.
  for (ArtCanvas* a : {&empty, &fill, &c}) cairo_surface_flush(a->surface());
  // One stride serves all three images, because they have the same size and format.
  const int stride = cairo_image_surface_get_stride(c.surface());
  const unsigned char* e = cairo_image_surface_get_data(empty.surface());
  const unsigned char* f = cairo_image_surface_get_data(fill.surface());
  unsigned char* out = cairo_image_surface_get_data(c.surface());
  // Premultiplied ARGB over an opaque colour, channel by channel.
  const auto over = [](const unsigned char* px, const std::array<int, 3>& under) {
    // The bytes lie as blue, green, red, alpha, so px[2] is red. The colour is already multiplied
    // by its alpha, so just the background is weighted. A red of 100 at alpha 128 over 200 gives
    // 100 + 200 * 127 / 255 = 199.
    const int a = px[3];
    return std::array<int, 3>{px[2] + under[0] * (255 - a) / 255,
                              px[1] + under[1] * (255 - a) / 255,
                              px[0] + under[2] * (255 - a) / 255};
  };
  const auto channels = [](const Rgb& rgb) {
    return std::array<int, 3>{static_cast<int>(rgb.r * 255), static_cast<int>(rgb.g * 255),
                              static_cast<int>(rgb.b * 255)};
  };
  const std::array<int, 3> wood = channels(kDriftwood), ink = channels(kInk);
  const auto distance = [](const std::array<int, 3>& p, const std::array<int, 3>& q) {
    return std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]);
  };
  for (int y = 0; y < c.height(); ++y)
    for (int x = 0; x < c.width(); ++x) {
      const int at = y * stride + x * 4;
      const std::array<int, 3> before = over(e + at, wood);
      // The fill goes over the result of the empty icon, not straight over the wood, so the two
      // differ by the fill alone.
      const std::array<int, 3> after = over(f + at, before);
      // Both tests have to pass: the pixel changes clearly, and its new colour is far enough from
      // ink.
      const bool shows = distance(after, before) >= kChange && distance(after, ink) >= kFromInk;
      // A pixel that shows becomes opaque white and any other one transparent. The row sum is then
      // 255 times the number of such pixels: 40 of them give 10200.
      for (int i = 0; i < 4; ++i) out[at + i] = shows ? 255 : 0;
    }
  // Cairo doesn't notice direct writes to the pixels, so it has to be told before the surface is
  // used again.
  cairo_surface_mark_dirty(c.surface());
}

// A soft white band around the outside of the outline, tinted by the game when the gauge runs
// low. Strokes of growing width stack to a glow that fades outwards.
void GaugeHalo(ArtCanvas& c, Gauge g) {
  cairo_t* cr = c.cr();
  // Shifts the icon's path into the middle of the larger frame, leaving the halo's reach free on
  // all sides.
  cairo_translate(cr, kGaugeHaloReach, kGaugeHaloReach);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  const int bands = 10;
  for (int i = bands; i >= 1; --i) {
    GaugePath(c, g);
    c.SetColor(Rgb::Hex(0xFFFFFF, 0.13));
    // A stroke lies half on each side of the path, hence the factor 2. At i = 10 it reaches 16 px
    // past the outline, right to the frame's margin, and at i = 1 just 1.6 px. Near the outline
    // all ten layers add up to an opacity of about 0.75, and the outer rim has one layer of 0.13.
    cairo_set_line_width(cr, kGaugeOutline + 2.0 * kGaugeHaloReach * i / bands);
    cairo_stroke(cr);
  }
  GaugePath(c, g);
  // Erases the icon's inside and its outline from the glow, so the halo doesn't tint the icon it
  // is shown with.
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, kGaugeOutline);
  cairo_stroke(cr);
  // The operator stays set in the context, so it goes back to normal for whatever is drawn next.
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
}

// Registers three sprites for each gauge: the empty icon, its _fill and its _halo, plus a row
// measurement for the fill. The lambdas copy the table entry, since the table is gone by the time
// the sheet is written.
void AddGauges(SpriteSheet& sheet) {
  struct G {
    const char* name;
    Gauge g;
    Rgb col;
  };
  const G gauges[] = {{"icon_food", Gauge::kFood, GaugeColor(Gauge::kFood)},
                      {"icon_mental", Gauge::kMental, GaugeColor(Gauge::kMental)},
                      {"icon_talk", Gauge::kTalk, GaugeColor(Gauge::kTalk)},
                      {"icon_health", Gauge::kHealth, GaugeColor(Gauge::kHealth)}};
  for (const G& g : gauges) {
    // Untrimmed, so the fill and the halo line up with the empty icon pixel for pixel.
    sheet.Add(
        g.name, kGaugeFrame, kGaugeFrame, [=](ArtCanvas& c) { DrawGauge(c, g.g, false, g.col); },
        0.5, 0.5, false);
    const std::string fill = std::string(g.name) + "_fill";
    sheet.Add(
        fill, kGaugeFrame, kGaugeFrame, [=](ArtCanvas& c) { DrawGauge(c, g.g, true, g.col); }, 0.5,
        0.5, false);
    // The measurement belongs to the fill sprite. That sprite is untrimmed, so the line has
    // kGaugeFrame values, including zeros for rows where nothing shows.
    sheet.AddRows(fill, [=](ArtCanvas& c) { GaugeFillShows(c, g.g, g.col); });
    // The frame is 32 px larger than the icon's, 16 on each side. With both pivots in the middle,
    // the halo and the icon match when placed at the same point.
    const int halo = kGaugeFrame + 2 * kGaugeHaloReach;
    sheet.Add(
        std::string(g.name) + "_halo", halo, halo, [=](ArtCanvas& c) { GaugeHalo(c, g.g); }, 0.5,
        0.5, false);
  }
}

// --- wide buttons and panels ---

void WideButton(ArtCanvas& c, const Rgb& top, const Rgb& bottom, const Rgb& lip, bool pressed) {
  const double w = c.width(), h = c.height();
  // At a height of 150 the face is 126 px high. The lip lies at y = 18 to 144, and the raised face
  // at 6 to 132 leaves 12 px of it in view.
  const double x = 6, lipH = 12, faceH = h - 12 - lipH;
  RectShadow(c, x, 6 + lipH, w - 12, faceH, faceH / 2, 4, 0.2);
  c.RoundedRect(x, 6 + lipH, w - 12, faceH, faceH / 2);
  c.FillStroke(lip, kInk, kLine);
  // Pressed, the face moves down by the lip's height and covers it completely. Shadow and lip stay
  // where they are, so the button seems to sink.
  const double y = pressed ? 6 + lipH : 6;
  Pill(c, x, y, w - 12, faceH, pressed ? top.Darker(0.9) : top,
       pressed ? bottom.Darker(0.9) : bottom, kLine);
  // Top light.
  c.RoundedRect(x + faceH * 0.35, y + 12, w - 12 - faceH * 0.7, faceH * 0.2, faceH * 0.1);
  c.Fill(top.Lighter(0.4).WithAlpha(pressed ? 0.25 : 0.6));
}

void CloseButton(ArtCanvas& c) {
  RoundFace(c, kCoral.Lighter(0.15), kCoral.Darker(0.85));
  cairo_t* cr = c.cr();
  // The centre repeats RoundFace's formula so that the cross sits in the middle of the face.
  // Change both together.
  const double s = c.width(), cx = s / 2, cy = s / 2 - 4, d = s * 0.17;
  for (int pass = 0; pass < 2; ++pass) {
    cairo_new_path(cr);
    // Both bars of the cross are in one path and stroked together, so the cream pass has no ink
    // edge where they cross.
    cairo_move_to(cr, cx - d, cy - d);
    cairo_line_to(cr, cx + d, cy + d);
    cairo_move_to(cr, cx + d, cy - d);
    cairo_line_to(cr, cx - d, cy + d);
    c.SetColor(pass == 0 ? kInk : kCream);
    cairo_set_line_width(cr, pass == 0 ? 19 : 10);
    cairo_stroke(cr);
  }
}

void PanelBottom(ArtCanvas& c) {
  cairo_t* cr = c.cr();
  const double w = c.width(), h = c.height();
  const double top = 56, tabW = 280, tabX = (w - tabW) / 2;
  // The body extends 30 px past both sides and well below the canvas, so of its outline just the
  // top edge with its corners is seen.
  auto body = [&] { c.RoundedRect(-30, top, w + 60, h + 60, 64); };
  auto tab = [&] { c.RoundedRect(tabX, 10, tabW, top + 60, 40); };
  // A soft shadow above, then the outline under both shapes and the fill over.
  for (int i = 0; i < 3; ++i) {
    // Three faint copies rise 4 px at a time, with tops at y = 50, 46 and 42. Where they overlap
    // they add up, so the shadow fades upwards.
    c.RoundedRect(-30, top - 6 - i * 4, w + 60, h + 60, 64);
    c.Fill(kInk.WithAlpha(0.05));
  }
  for (const auto& shape : std::array<std::function<void()>, 2>{body, tab}) {
    shape();
    c.SetColor(kInk);
    // The doubled line is half covered by the fills, which leaves kLine outside the shapes. Both
    // outlines must come before both fills, or a line would run across the place where the tab
    // meets the body.
    cairo_set_line_width(cr, kLine * 2);
    cairo_stroke(cr);
  }
  for (const auto& shape : std::array<std::function<void()>, 2>{body, tab}) {
    shape();
    // Body and tab use the same gradient over the whole canvas height, so their colours agree
    // where they overlap.
    c.VerticalGradient(0, kCream, h, kSand);
    cairo_fill(cr);
  }
  // Grip and a faint wave pattern.
  c.RoundedRect(w / 2 - 60, 28, 120, 14, 7);
  c.Fill(kDriftwood.WithAlpha(0.7));
  for (int row = 0; row < 4; ++row)
    WaveLine(c, -10, w + 10, top + 120 + row * 70, 8, 160, row * 1.3, kDriftwood.WithAlpha(0.10),
             5);
  // Inner top light.
  cairo_new_path(cr);
  cairo_move_to(cr, 60, top + 14);
  cairo_line_to(cr, w - 60, top + 14);
  c.SetColor(Rgb{1, 1, 1, 0.35});
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
}

// The pull tab over the top of panel_bottom, in the panel's colours (its gradient, from the
// panel's top) and outline, with a chevron: up while the panel is down, down while it is up.
// Centred on the panel's top edge it covers the panel's own tab and overlaps the body a little,
// casting a soft shadow on it.
void SettingBar(ArtCanvas& c, bool pointsUp) {
  cairo_t* cr = c.cr();
  const double w = c.width();
  // On the 300 px canvas the tab is 280 px wide, like the tab in PanelBottom. panelH has to match
  // the height panel_bottom is added with, or the two gradients drift apart.
  const double x = 10, y = 10, tabW = w - 2 * x, tabH = 68, panelH = 420;
  RectShadow(c, x, y, tabW, tabH, tabH / 2, 6, 0.18);
  // The outline is doubled under the fill, as on the panel, so it lies just outside the shape.
  c.RoundedRect(x, y, tabW, tabH, tabH / 2);
  c.SetColor(kInk);
  cairo_set_line_width(cr, kLine * 2);
  cairo_stroke(cr);
  c.RoundedRect(x, y, tabW, tabH, tabH / 2);
  // The gradient spans the panel's height although the tab ends at y = 78, so the tab takes just
  // its upper, creamier part.
  c.VerticalGradient(0, kCream, panelH, kSand);
  cairo_fill(cr);
  // Top light, then the chevron: ink under driftwood.
  cairo_new_path(cr);
  cairo_move_to(cr, x + 44, y + 11);
  cairo_line_to(cr, x + tabW - 44, y + 11);
  c.SetColor(Rgb{1, 1, 1, 0.35});
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  // dir mirrors the chevron around cy, which is 45 here. Pointing up, the tip is at y = 32 and the
  // arms end at 56. Pointing down, they are at 58 and 34.
  const double cx = w / 2, cy = y + tabH / 2 + 1, dir = pointsUp ? 1 : -1;
  for (int pass = 0; pass < 2; ++pass) {
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 28, cy + 11 * dir);
    cairo_line_to(cr, cx, cy - 13 * dir);
    cairo_line_to(cr, cx + 28, cy + 11 * dir);
    c.SetColor(pass == 0 ? kInk : kDriftwood);
    cairo_set_line_width(cr, pass == 0 ? 20 : 10);
    cairo_stroke(cr);
  }
}

void PanelPopup(ArtCanvas& c) {
  cairo_t* cr = c.cr();
  const double w = c.width(), h = c.height();
  // The frame is 30 px shorter than the canvas but starts at y = 10, which leaves 20 px below it
  // for the shadow.
  RectShadow(c, 10, 10, w - 20, h - 30, 64, 14, 0.25);
  c.RoundedRect(10, 10, w - 20, h - 30, 64);
  c.GradientFillStroke(0, kDriftwood.Lighter(0.1), h, kWood, kInk, kLine);
  // Wood grain on the frame.
  cairo_save(cr);
  c.RoundedRect(10, 10, w - 20, h - 30, 64);
  // The grain lines run across the whole canvas width, and the clip trims them to the frame's
  // rounded shape. It also drops the lines that fall below a small panel such as the title card's.
  cairo_clip(cr);
  for (int i = 0; i < 40; ++i)
    WaveLine(c, 0, w, 22 + i * 34.5, 3, 300 + (i % 5) * 40, i * 0.9,
             kWood.Darker(0.8).WithAlpha(0.25), 3);
  cairo_restore(cr);
  // Parchment.
  const double px = 44, py = 44, pw = w - 88, ph = h - 98;
  // The parchment starts 34 px inside the frame and ends 34 px before its lower edge, so the
  // wooden border is equally wide all round. The margins are fixed, so a panel of another size
  // keeps the same border.
  c.RoundedRect(px, py, pw, ph, 40);
  Radial(c, w / 2, h * 0.4, h * 0.75, kCream, kSand.Darker(0.93));
  cairo_fill_preserve(cr);
  c.SetColor(kInk);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  // Stitched inner border.
  c.RoundedRect(px + 22, py + 22, pw - 44, ph - 44, 26);
  const double dash[] = {22, 14};
  cairo_set_dash(cr, dash, 2, 0);
  c.SetColor(kDriftwood.WithAlpha(0.55));
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  // Ends the dashes again, since the pegs' outlines would otherwise be broken up as well.
  cairo_set_dash(cr, nullptr, 0, 0);
  // Pegs in the corners of the frame.
  const double pegs[][2] = {{39, 39}, {w - 39, 39}, {39, h - 59}, {w - 39, h - 59}};
  for (const auto& p : pegs) {
    c.Ellipse(p[0], p[1], 7, 7);
    c.FillStroke(kSand, kInk, 3);
  }
}

void GaugeBarBg(ArtCanvas& c) {
  cairo_t* cr = c.cr();
  const double w = c.width(), h = c.height();
  // The lowest 24 px of the canvas are kept for the shadow.
  const double bottom = h - 24;
  RectShadow(c, -30, -60, w + 60, bottom + 60, 56, 10, 0.22);
  // The board starts 60 px above the canvas and 30 px outside both sides, so it seems to hang from
  // the top of the screen and shows just its lower edge and corners.
  c.RoundedRect(-30, -60, w + 60, bottom + 60, 56);
  c.GradientFillStroke(0, kDriftwood.Lighter(0.15), bottom, kDriftwood.Darker(0.9), kInk, kLine);
  cairo_save(cr);
  c.RoundedRect(-30, -60, w + 60, bottom + 60, 56);
  cairo_clip(cr);
  // Two planks with grain.
  cairo_new_path(cr);
  cairo_move_to(cr, 0, bottom * 0.5);
  cairo_line_to(cr, w, bottom * 0.5);
  c.SetColor(kInk.WithAlpha(0.35));
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  for (int i = 0; i < 8; ++i)
    WaveLine(c, 0, w, 14 + i * 28, 3, 360 + (i % 3) * 80, i * 1.7, kWood.WithAlpha(0.22), 3);
  // Knots.
  const double knots[][2] = {{180, 60}, {820, 170}, {1080, 50}};
  for (const auto& k : knots) {
    c.Ellipse(k[0], k[1], 18, 8);
    c.SetColor(kWood.WithAlpha(0.4));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
  }
  // The clip ends here, so the rope below is drawn across the full width of the canvas.
  cairo_restore(cr);
  // A twisted rope along the lower edge.
  const double ry = bottom - 18;
  cairo_new_path(cr);
  cairo_move_to(cr, 0, ry);
  cairo_line_to(cr, w, ry);
  c.SetColor(kInk);
  cairo_set_line_width(cr, 22);
  cairo_stroke(cr);
  cairo_new_path(cr);
  // The rope's path has to be built again, because the ink stroke used it up. The 14 px of sand
  // over 22 px of ink leave an edge of 4 px above and below.
  cairo_move_to(cr, 0, ry);
  cairo_line_to(cr, w, ry);
  c.SetColor(kSand.Darker(0.95));
  cairo_set_line_width(cr, 14);
  cairo_stroke(cr);
  c.SetColor(kDriftwood);
  cairo_set_line_width(cr, 3);
  // One slanted strand every 16 px, rising from left to right. The loop runs past the right side
  // so that the pattern doesn't stop short there.
  for (double x = 0; x < w + 20; x += 16) {
    cairo_new_path(cr);
    cairo_move_to(cr, x - 6, ry + 6);
    cairo_curve_to(cr, x - 2, ry + 2, x + 2, ry - 2, x + 6, ry - 6);
    cairo_stroke(cr);
  }
}

void SurvivorBadge(ArtCanvas& c) {
  const double w = c.width(), h = c.height();
  RectShadow(c, 6, 6, w - 12, h - 18, (h - 18) / 2, 6, 0.22);
  Pill(c, 6, 6, w - 12, h - 18, kSea.Darker(0.9), kDeepSea, 5);
  const double cy = 6 + (h - 18) / 2;
  // On the 260 x 110 canvas the pill is 92 px high. The disc shares the centre of its round left
  // end, (52, 52), and its radius of 36 leaves a rim of 10 px.
  c.Ellipse(6 + (h - 18) / 2, cy, (h - 18) / 2 - 10, (h - 18) / 2 - 10);
  c.FillStroke(kCream, kInk, 4);
  Person(c, 6 + (h - 18) / 2, cy + 26, 56, kSea, 0);
}
// The sprites the title shows from the in-game set: drawn into both sheets, so the title needs
// no sheet but its own.
void AddSharedWithTitle(SpriteSheet& sheet) {
  sheet.Add(
      "btn_sfx_on", 150, 150,
      [](ArtCanvas& c) {
        RoundFace(c, kOnTop, kOnBottom);
        Speaker(c, kCream, true);
      },
      0.5, 0.5, false);
  sheet.Add(
      "btn_sfx_off", 150, 150,
      [](ArtCanvas& c) {
        RoundFace(c, kOffTop, kOffBottom);
        // The icon is drawn into a group and then faded as a whole. Drawn directly in a
        // translucent colour, the overlap of the speaker's fill and stroke would come out darker.
        cairo_push_group(c.cr());
        Speaker(c, kInk, false);
        cairo_pop_group_to_source(c.cr());
        cairo_paint_with_alpha(c.cr(), 0.45);
      },
      0.5, 0.5, false);
  sheet.Add("btn_keypoint", 150, 150, [](ArtCanvas& c) {
    RoundFace(c, kDeepSea.Lighter(0.2), kDeepSea);
    // (75, 71) is the centre RoundFace leaves on a 150 px button.
    Key(c, 75, 71, 1.05);
  });
  sheet.Add("img_key_bg", 320, 120, [](ArtCanvas& c) {
    RectShadow(c, 6, 8, 308, 98, 49, 6, 0.2);
    Pill(c, 6, 8, 308, 98, kCream, kSand, 5);
    c.RoundedRect(18, 18, 284, 22, 11);
    c.Fill(Rgb{1, 1, 1, 0.35});
  });
}
}  // namespace

namespace UiArt {
// Collects the sprites and writes the sheets. Adding a sprite draws nothing yet, so painting and
// file errors both come up in the Write calls. These are joined so that the first false ends the
// work, and sheets written before it stay on disk.
bool Write(const std::filesystem::path& dir) {
  SpriteSheet ui("ui_ingame");
  // Sound toggles: untrimmed so on/off swap in place.
  ui.Add(
      "btn_sound_on", 150, 150,
      [](ArtCanvas& c) {
        RoundFace(c, kOnTop, kOnBottom);
        MusicNote(c, kCream);
      },
      0.5, 0.5, false);
  ui.Add(
      "btn_sound_off", 150, 150,
      [](ArtCanvas& c) {
        RoundFace(c, kOffTop, kOffBottom);
        cairo_push_group(c.cr());
        MusicNote(c, kInk);
        cairo_pop_group_to_source(c.cr());
        cairo_paint_with_alpha(c.cr(), 0.45);
        // The slash comes after the group has been painted, so it keeps its full strength over the
        // faded note.
        Slash(c);
      },
      0.5, 0.5, false);
  AddSharedWithTitle(ui);
  ui.Add(
      "btn_home", 150, 150,
      [](ArtCanvas& c) {
        RoundFace(c, kSunset.Lighter(0.1), kCoral);
        House(c, kCream);
      },
      0.5, 0.5, false);
  AddTab(ui, "btn_face", IconFace);
  AddTab(ui, "btn_hair", IconHair);
  AddTab(ui, "btn_top", IconTop);
  AddTab(ui, "btn_bot", IconBottom);
  AddTab(ui, "btn_wholebodyclothes", IconWhole);
  AddGauges(ui);
  // The advice marks at their largest-but-one size; the HUD scales them by half and by 1.5.
  ui.Add("img_advice_dot", 72, 72, [](ArtCanvas& c) {
    c.Ellipse(36, 36, 28, 28);
    // The gradient runs exactly from the dot's top to its bottom, 36 - 28 = 8 to 36 + 28 = 64.
    c.VerticalGradient(8, Rgb{1, 1, 1}, 64, Rgb::Hex(0xE4E4E4));
    cairo_fill_preserve(c.cr());
    c.SetColor(kInk.WithAlpha(0.55));
    cairo_set_line_width(c.cr(), 5);
    cairo_stroke(c.cr());
  });
  for (int dirIndex = 0; dirIndex < 2; ++dirIndex) {
    ui.Add(dirIndex == 0 ? "img_advice_arrow_up" : "img_advice_arrow_down", 80, 80,
           [dirIndex](ArtCanvas& c) {
             cairo_t* cr = c.cr();
             cairo_save(cr);
             if (dirIndex == 1) {
               // Flips the arrow inside its 80 px frame by turning y into 80 - y: the tip moves
               // from 12 to 68 and the base from 56 to 24. One set of points thus serves both
               // directions.
               cairo_translate(cr, 0, 80);
               cairo_scale(cr, 1, -1);
             }
             cairo_new_path(cr);
             cairo_move_to(cr, 40, 12);
             cairo_line_to(cr, 70, 56);
             cairo_line_to(cr, 10, 56);
             cairo_close_path(cr);
             cairo_restore(cr);
             cairo_set_line_width(cr, 14);
             c.SetColor(kInk.WithAlpha(0.5));
             // The path is kept through both strokes until the fill. The 6 px white line over the
             // 14 px ink one leaves a soft dark rim of 4 px around the arrow.
             cairo_stroke_preserve(cr);
             cairo_set_line_width(cr, 6);
             c.SetColor(Rgb{1, 1, 1});
             cairo_stroke_preserve(cr);
             cairo_fill(cr);
           });
  }
  // The title's sheet is small, so the title shows before the large sheets are read.
  SpriteSheet title("ui_title");
  UiArtScreens::AddTitle(title);
  // The shared sprites go into both sheets under the same names, drawn by the same painters, so a
  // change to them reaches both.
  AddSharedWithTitle(title);
  // The title card's board: the pop-up's panel at the card's size.
  title.Add("img_title_card", 514, 722, PanelPopup);
  for (int pressed = 0; pressed < 2; ++pressed) {
    title.Add(
        pressed ? "btn_primary_prs" : "btn_primary", 560, 150,
        [pressed](ArtCanvas& c) {
          // Normal and pressed states differ in the flag alone and are untrimmed, so their frames
          // match when the game swaps them.
          WideButton(c, kSunset.Lighter(0.1), kCoral, kCoral.Darker(0.72), pressed);
        },
        0.5, 0.5, false);
    title.Add(
        pressed ? "btn_secondary_prs" : "btn_secondary", 560, 150,
        [pressed](ArtCanvas& c) { WideButton(c, kCream, kSand, kDriftwood, pressed); }, 0.5, 0.5,
        false);
  }
  ui.Add("btn_close", 110, 110, CloseButton);
  // The height of 420 is repeated as panelH in SettingBar, so change both together.
  ui.Add("panel_bottom", 1242, 420, PanelBottom, 0.5, 0.5, false);
  ui.Add(
      "btn_setting_bar", 300, 90, [](ArtCanvas& c) { SettingBar(c, true); }, 0.5, 0.5, false);
  ui.Add(
      "btn_setting_bar_down", 300, 90, [](ArtCanvas& c) { SettingBar(c, false); }, 0.5, 0.5, false);
  // Untrimmed: the frame is the card's size plus the fall-off, centred on the card.
  ui.Add("panel_popup", 1000, 1400, PanelPopup);
  ui.Add("img_gauge_bar_bg", 1242, 260, GaugeBarBg, 0.5, 0.5, false);
  ui.Add("img_survivor_badge", 260, 110, SurvivorBadge);
  // The painters for these two sheets run here. If the first fails, the title sheet isn't
  // attempted.
  if (!ui.Write(dir) || !title.Write(dir)) return false;

  SpriteSheet screens("ui_screens");
  UiArtScreens::AddScreens(screens);
  if (!screens.Write(dir) || !CollectionArt::Write(dir)) return false;
  SpriteSheet endings("ui_endings");
  // The endings are registered now but written last, after the real ending and the credits have
  // succeeded, and their result becomes the function's own.
  UiArtScreens::AddEndings(endings);
  if (!RealEndingArt::Write(dir) || !CreditArt::Write(dir)) return false;
  return endings.Write(dir);
}
}  // namespace UiArt
