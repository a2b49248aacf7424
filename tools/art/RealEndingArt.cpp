/*
 * Draws ten story pictures and packs them into one sprite sheet. Each picture is a scene function
 * that paints back to front in units of 700 by 490; Panel scales it up, clips it to a rounded
 * frame, lays round medals with clue objects over it and strokes the border. The scenes are put
 * together from small local pieces such as Sky, Beach and Ship and from the shapes in SceneKit.
 * Nothing is carried from one picture to the next, so within a scene the order of the calls alone
 * decides what covers what.
 */
#include "tools/art/RealEndingArt.h"

#include <cmath>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "tools/art/EventCardClues.h"
#include "tools/art/EventCardKit.h"
#include "tools/art/LighthouseArt.h"
#include "tools/art/Palette.h"
#include "tools/art/SceneCardKit.h"
#include "tools/art/SpriteSheet.h"
#include "tools/art/UiArtCommon.h"

using namespace Palette;
using SceneKit::Mix;
using SceneKit::Pt;

namespace {
// Scenes are drawn at card scale, 700 x 490, and scaled up to the panel.
constexpr double kW = 700, kH = 490;
// 1000 / 700, about 1.43. One factor serves both axes because 490 * 1000 / 700 is exactly kPanelH;
// a change to one of the sizes must keep that ratio, or the scene no longer fits the panel.
constexpr double kScale = RealEndingArt::kPanelW / kW;
constexpr double kCorner = 48;
constexpr Rgb kViolet = Rgb::Hex(0x9B7BC4);

// A clue's object in a round frame at (x, y) of the panel, radius r.
struct Medal {
  // Handed unchanged to EventCardClues::DrawObject, which picks the object by it.
  int clue;
  // In panel pixels, 1000 by 700, not in scene units, because Panel has dropped its scale by the
  // time medals are drawn.
  double x, y, r;
};

// The shadow is the medal's own circle moved 8 pixels down, so it shows as a crescent below. The
// object is clipped 4 pixels short of the edge, which keeps it just clear of the 6-pixel rim
// stroked last.
void DrawMedal(ArtCanvas& c, const Medal& m) {
  cairo_t* cr = c.cr();
  c.Ellipse(m.x, m.y + 8, m.r, m.r);
  c.Fill(kInk.WithAlpha(0.25));
  c.Ellipse(m.x, m.y, m.r, m.r);
  c.VerticalGradient(m.y - m.r, kCream, m.y + m.r, kSand);
  cairo_fill(cr);
  cairo_save(cr);
  c.Ellipse(m.x, m.y, m.r - 4, m.r - 4);
  cairo_clip(cr);
  // Brings the object from its own coordinates into the medal. Read from the last call back: the
  // point (kCx, kCy) moves to the origin, everything shrinks by s, and the origin moves to the
  // medal's centre. 300 units reach the edge, so r = 80 gives s of about 0.27, and a detail 150
  // units off centre lands 40 pixels off.
  const double s = m.r / 300.0;
  cairo_translate(cr, m.x, m.y);
  cairo_scale(cr, s, s);
  cairo_translate(cr, -EventCardKit::kCx, -EventCardKit::kCy);
  EventCardClues::DrawObject(c, m.clue);
  // Drops the clip and the scale together, so the rim is a full kLine wide whatever the medal's
  // radius.
  cairo_restore(cr);
  c.Ellipse(m.x, m.y, m.r, m.r);
  c.SetColor(kInk);
  cairo_set_line_width(cr, kLine);
  cairo_stroke(cr);
}

// The panel: the scene clipped to a rounded frame, the medals over it, an ink border.
void Panel(ArtCanvas& c, void (*scene)(ArtCanvas&), const std::vector<Medal>& medals) {
  cairo_t* cr = c.cr();
  const double w = c.width(), h = c.height();
  // Two nested saves: the outer one guards the rounded clip, the inner one the scale. Restoring
  // the inner one first leaves the medals in panel pixels but still inside the frame.
  cairo_save(cr);
  c.RoundedRect(6, 6, w - 12, h - 12, kCorner);
  cairo_clip(cr);
  cairo_save(cr);
  cairo_scale(cr, kScale, kScale);
  scene(c);
  cairo_restore(cr);
  for (const Medal& m : medals) DrawMedal(c, m);
  cairo_restore(cr);
  // Stroked after the clip is gone, which would otherwise cut away the outer half of the line.
  // With an inset of 6 and a width of 6 the border runs from 3 to 9 pixels inside the edge.
  c.RoundedRect(6, 6, w - 12, h - 12, kCorner);
  c.SetColor(kInk);
  cairo_set_line_width(cr, kLine);
  cairo_stroke(cr);
}

// ---- pieces ----

void Sky(ArtCanvas& c, double hz, std::initializer_list<Rgb> stops) {
  // Spreads the stops evenly from the top down to the horizon hz: three colours land at 0, 0.5 and
  // 1. Two or more are needed, since the offset divides by the count less one.
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, hz);
  int i = 0;
  for (const Rgb& s : stops)
    cairo_pattern_add_color_stop_rgba(p, double(i++) / (stops.size() - 1), s.r, s.g, s.b, s.a);
  cairo_new_path(c.cr());
  // Reaches 2 units below hz, so a sea painted afterwards from hz down leaves no gap at the seam.
  cairo_rectangle(c.cr(), -10, -10, kW + 20, hz + 12);
  cairo_set_source(c.cr(), p);
  cairo_fill(c.cr());
  // The context holds its own reference to the pattern; this gives up the local one.
  cairo_pattern_destroy(p);
}

// The foam follows the shore point for point, 6 units higher, and comes second so that it lies
// over the ground's outline. The points run from -20 to 720 to keep both ends of the curve outside
// the picture.
void Beach(ArtCanvas& c, double y, const Rgb& top, const Rgb& bottom) {
  const Pt shore[] = {{-20, y + 10}, {200, y - 12}, {450, y + 4}, {720, y - 8}};
  SceneKit::Ground(c, shore, 4, top, bottom, 5);
  const Pt foam[] = {{-20, y + 4}, {200, y - 18}, {450, y - 2}, {720, y - 14}};
  SceneKit::Foam(c, foam, 4, 0.7);
}

// A passenger ship, length len, its waterline centre at (x, y), tilted by deg.
void Ship(ArtCanvas& c, double x, double y, double len, double deg, bool lit) {
  cairo_t* cr = c.cr();
  cairo_save(cr);
  // With the origin at the waterline centre, the tilt turns the ship about that point. As y points
  // down, a positive angle dips the right end: 24 in Lifeboat sinks it, -8 in Storm lifts it.
  cairo_translate(cr, x, y);
  cairo_rotate(cr, deg * M_PI / 180);
  // The shape is measured in the half length l and the height unit d, so it keeps its proportions
  // at other sizes. For len = 300, l is 150 and d is 39: the hull rises 39 above the waterline and
  // goes 15.6 below it. Outline widths stay fixed.
  const double l = len / 2, d = len * 0.13;
  EventCardKit::Polygon(c, {-l, -d, l * 1.05, -d, l * 0.8, d * 0.4, -l * 0.85, d * 0.4});
  c.FillStroke(kCream.Darker(0.9), kInk, 4);
  cairo_rectangle(cr, -l * 0.99, -d * 0.2, l * 1.97, d * 0.22);
  c.Fill(kCoral);
  // The upper works stack in multiples of d above the waterline: cabin from 1 to 2.2, next deck
  // from 2.2 to 3.1, funnel from 3.05 to 4.1. The funnel starts slightly inside the deck, so no
  // gap shows at its foot.
  c.RoundedRect(-l * 0.55, -d * 2.2, l * 1.1, d * 1.2, 6);
  c.FillStroke(kCream, kInk, 4);
  c.RoundedRect(-l * 0.3, -d * 3.1, l * 0.55, d * 0.9, 5);
  c.FillStroke(kCream, kInk, 4);
  for (int i = 0; i < 5; ++i) {
    c.Ellipse(-l * 0.42 + i * l * 0.21, -d * 1.6, d * 0.18, d * 0.18);
    c.Fill(lit ? kSun : kLagoon.Darker(0.7));
  }
  c.RoundedRect(l * 0.05, -d * 4.1, d * 0.6, d * 1.05, 3);
  c.FillStroke(kCoral, kInk, 4);
  cairo_restore(cr);
}

// A small boat with its people, at the waterline centre (x, y).
void Boat(ArtCanvas& c, double x, double y, double len, const Rgb& hull, int people,
          const Rgb& person) {
  // The people go first, so the hull hides what falls below its top edge. They spread over the
  // middle of the boat: three stand at -0.4, 0 and 0.4 of l. The max keeps the divisor at 1 or
  // more, so a lone person stands at -0.4 without a division by zero.
  const double l = len / 2;
  for (int i = 0; i < people; ++i)
    UiArtDraw::Person(c, x - l * 0.4 + i * (l * 0.8 / std::max(1, people - 1)), y - len * 0.08,
                      len * 0.42, person, i % 2 ? 1 : 0, 3);
  cairo_t* cr = c.cr();
  cairo_new_path(cr);
  cairo_move_to(cr, x - l, y - len * 0.12);
  cairo_line_to(cr, x + l, y - len * 0.12);
  cairo_curve_to(cr, x + l * 0.8, y + len * 0.06, x + l * 0.6, y + len * 0.1, x + l * 0.4,
                 y + len * 0.1);
  cairo_line_to(cr, x - l * 0.5, y + len * 0.1);
  cairo_curve_to(cr, x - l * 0.75, y + len * 0.08, x - l * 0.9, y, x - l, y - len * 0.12);
  cairo_close_path(cr);
  c.FillStroke(hull, kInk, 4);
}

// A road of light on the water from (x0, y0) at the horizon widening to the bottom.
void LightRoad(ArtCanvas& c, double x0, double y0, double halfTop, double halfBottom,
               double alpha) {
  cairo_t* cr = c.cr();
  // Fades towards the bottom of the picture: an alpha of 0.55 ends at about 0.19. The shape runs
  // 10 units further, which keeps its lower edge out of sight.
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, kH);
  cairo_pattern_add_color_stop_rgba(p, 0, kSun.r, kSun.g, kSun.b, alpha);
  cairo_pattern_add_color_stop_rgba(p, 1, kSun.r, kSun.g, kSun.b, alpha * 0.35);
  EventCardKit::Polygon(
      c, {x0 - halfTop, y0, x0 + halfTop, y0, x0 + halfBottom, kH + 10, x0 - halfBottom, kH + 10});
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

// A stack of stones, each scratched with three lines.
void Cairn(ArtCanvas& c, double x, double y, double s, uint32_t seed) {
  // The pile is laid from the ground up and narrows as it goes: for s = 34 the widths are 34, 26.5
  // and 19, the heights 14.3, 12.2 and 10.2.
  double top = y;
  for (int i = 0; i < 3; ++i) {
    const double w = s * (1.0 - i * 0.22), hh = s * (0.42 - i * 0.06);
    SceneKit::Rock(c, x + (i % 2 ? 2 : -2) * s * 0.05, top - hh * 0.5, w, hh,
                   Mix(kStone, kSand, 0.35 + i * 0.1), 3, seed + i);
    for (int k = -1; k <= 1; ++k)
      EventCardKit::Line(c, x + k * w * 0.12 - 2, top - hh * 0.7, x + k * w * 0.12 + 2,
                         top - hh * 0.3, kInk.WithAlpha(0.6), 2);
    // Climbs by less than the stone's height, so the next one sinks a little into it and no gap
    // opens.
    top -= hh * 0.85;
  }
}

void Islanders(ArtCanvas& c, double y, double h, int n, double x0, double x1, bool waving,
               double line) {
  const Rgb cols[] = {kSea, kCoral, kPalm, kWood, kSunset, kLagoon, kDriftwood};
  for (int i = 0; i < n; ++i) {
    const double x = x0 + (x1 - x0) * (n == 1 ? 0.5 : double(i) / (n - 1));
    UiArtDraw::Person(c, x, y + (i % 2) * 6, h * (0.9 + ((i * 37) % 5) * 0.04), cols[i % 7],
                      waving ? (i % 2 ? 1 : -1) : 0, line);
  }
}

// ---- the panels ----

void Storm(ArtCanvas& c) {
  const double hz = 300;
  Sky(c, hz, {kNight.Darker(0.7), kNight, kDeepSea.Darker(0.8)});
  SceneKit::Cloud(c, 140, 70, 1.3, kNight.Lighter(0.15), 4);
  SceneKit::Cloud(c, 470, 50, 1.1, kNight.Lighter(0.1), 4);
  // The light where no chart shows land.
  SceneKit::Glow(c, 610, hz - 6, 120, kSun, 0.8);
  c.Ellipse(610, hz - 6, 9, 9);
  c.Fill(kSun.Lighter(0.5));
  // Painted after the light, so it covers the part below the horizon and leaves the light resting
  // on the water line.
  SceneKit::Sea(c, hz, kH, kDeepSea.Darker(0.75), kNight, kLagoon, 0.3, 3);
  Ship(c, 300, 360, 300, -8, true);
  // Comes last, so the streaks fall across ship and sea alike.
  SceneKit::Rain(c, 5, 170, 0.3, 34, kLagoon.WithAlpha(0.45), -10, kH);
}

void Lifeboat(ArtCanvas& c) {
  const double hz = 250;
  Sky(c, hz, {kNight, kNight.Lighter(0.1), kDeepSea});
  SceneKit::Stars(c, 9, 24, 0, 0, kW, hz - 40, kCream);
  // kNight is what the moon paints over its shadowed part, so it has to stay close to the sky
  // behind it.
  SceneKit::Moon(c, 580, 80, 30, kCream, kNight, true);
  SceneKit::Sea(c, hz, kH, kDeepSea, kNight, kLagoon, 0.25, 7);
  // The ship going down far off, and the one boat that came away.
  Ship(c, 130, hz + 14, 170, 24, false);
  SceneKit::Glow(c, 380, 390, 130, kSun, 0.35);
  Boat(c, 380, 400, 170, kCoral, 1, kSand);
}

void BeachMorning(ArtCanvas& c) {
  const double hz = 210;
  SceneKit::DaySky(c, hz);
  SceneKit::Cloud(c, 520, 70, 0.8, kCream, 4);
  SceneKit::Sea(c, hz, 330, kSea, kSea.Lighter(0.3), kCream, 0.35, 11);
  Beach(c, 330, kSand, kDriftwood.Lighter(0.3));
  UiArtDraw::Palm(c, 640, 470, 330, -0.18, kDriftwood, kPalm, 5);
  // Bare footprints up from the water.
  for (int i = 0; i < 7; ++i) {
    // Odd marks shift 10 to the right, which makes two staggered tracks between (150, 460) and
    // (306, 352).
    c.Ellipse(150 + i * 26 + (i % 2) * 10, 460 - i * 18, 6, 9);
    c.Fill(kDriftwood.Darker(0.8).WithAlpha(0.6));
  }
  Islanders(c, 405, 110, 5, 300, 560, true, 4);
}

void Campfire(ArtCanvas& c) {
  const double hz = 230;
  Sky(c, hz, {kNight.Lighter(0.2), kCoral.Darker(0.8), kSunset});
  SceneKit::Sea(c, hz, 320, kCoral.Darker(0.6), kDeepSea, kSunset, 0.3, 13);
  Beach(c, 320, SceneKit::kNightSand, kWood.Darker(0.5));
  SceneKit::Glow(c, 350, 400, 190, kSun, 0.6);
  EventCardKit::Polygon(c, {330, 430, 350, 370, 372, 430});
  c.FillStroke(kCoral, kInk, 3);
  EventCardKit::Polygon(c, {342, 430, 352, 395, 362, 430});
  c.Fill(kSun);
  // The groups leave x = 270 to 430 free, so the fire at 350 stays open to view.
  Islanders(c, 440, 100, 3, 180, 270, false, 0);
  Islanders(c, 440, 100, 3, 430, 520, false, 0);
}

void CairnShore(ArtCanvas& c) {
  const double hz = 200;
  Sky(c, hz, {kSunset.Lighter(0.2), kCoral, kSun.Lighter(0.2)});
  SceneKit::Sun(c, 520, hz - 10, 40, kSun.Lighter(0.3), kSun);
  SceneKit::Sea(c, hz, 300, kCoral.Darker(0.75), kSea.Darker(0.8), kSun, 0.3, 17);
  Beach(c, 300, kSand, kDriftwood);
  // Rows go from far to near, with fewer and larger piles each time: nine of size 34 at y = 340,
  // seven of 44 at 395, five of 54 at 450. The later rows may therefore overlap the earlier ones.
  for (int row = 0; row < 3; ++row)
    for (int i = 0; i < 9 - row * 2; ++i)
      Cairn(c, 60 + row * 50 + i * (72 + row * 14), 340 + row * 55, 34 + row * 10,
            static_cast<uint32_t>(row * 20 + i));
}

void Observatory(ArtCanvas& c) {
  const double hz = 260;
  SceneKit::DaySky(c, hz);
  SceneKit::Sea(c, hz, 330, kSea, kSea.Lighter(0.3), kCream, 0.3, 19);
  const Pt hill[] = {{-20, 330}, {180, 250}, {420, 240}, {720, 320}};
  SceneKit::Ground(c, hill, 4, kPalm, kJungle, 5);
  // The ruined station: walls with a broken top and half a dome.
  EventCardKit::Polygon(c, {220, 250, 220, 150, 280, 150, 300, 170, 330, 140, 390, 140, 390, 250});
  c.FillStroke(kStone.Lighter(0.35), kInk, 4);
  cairo_new_path(c.cr());
  // Angles grow clockwise on screen, so this sweeps 126 degrees from the left over the top;
  // closing through the centre leaves the right side open. The path is cleared first because an
  // arc is joined by a line to a point already in it.
  cairo_arc(c.cr(), 350, 140, 40, M_PI, 1.7 * M_PI);
  cairo_line_to(c.cr(), 350, 140);
  cairo_close_path(c.cr());
  c.FillStroke(kStone.Lighter(0.15), kInk, 4);
  for (int i = 0; i < 2; ++i) {
    c.RoundedRect(240 + i * 90, 180, 34, 40, 6);
    c.FillStroke(kInk.Lighter(0.3), kInk, 3);
  }
  SceneKit::Vine(c, 230, 160, 80, 6, kPalm);
  SceneKit::Vine(c, 380, 150, 90, -6, kPalm);
  // The bushes cover the two lower corners of the walls, so they have to follow them.
  SceneKit::Bush(c, 200, 260, 30, kPalm.Lighter(0.1));
  SceneKit::Bush(c, 420, 255, 26, kPalm.Lighter(0.1));
}

void NameWall(ArtCanvas& c) {
  const Rgb wall = Mix(kWood, kNight, 0.55);
  // The sky gradient serves as the wall, with its horizon set to the bottom of the picture.
  Sky(c, kH, {wall.Darker(0.8), wall, wall.Darker(0.7)});
  uint32_t seed = 23;
  for (int row = 0; row < 9; ++row)
    for (int col = 0; col < 6; ++col) {
      // Odd rows shift by 30 so that the lines do not stand in columns. The last row is at y =
      // 312, clear of the framed name that starts at 345.
      const double x = 40 + col * 110 + (row % 2) * 30, y = 40 + row * 34;
      const double len = 50 + EventCardKit::Rand(seed) * 30;
      EventCardKit::Line(c, x, y, x + len, y + 2, kSand.WithAlpha(0.55), 3);
    }
  // The one name still without its farewell, and the warm candles below.
  c.RoundedRect(250, 345, 200, 46, 10);
  c.FillStroke(kSand.WithAlpha(0.25), kSun, 3);
  EventCardKit::Line(c, 270, 368, 430, 368, kSun, 4);
  SceneKit::Rect(c, -10, 400, kW + 20, 100, wall.Darker(0.6));
  for (int i = 0; i < 5; ++i) {
    const double x = 120 + i * 115, y = 440 - (i % 2) * 8;
    SceneKit::Glow(c, x, y - 30, 80, kSun, 0.55);
    c.RoundedRect(x - 9, y - 30, 18, 36, 4);
    c.FillStroke(kCream, kInk, 3);
    EventCardKit::Polygon(c, {x - 5, y - 32, x, y - 50, x + 5, y - 32});
    c.Fill(kSun);
  }
}

void LighthouseLit(ArtCanvas& c) {
  const double hz = 270;
  Sky(c, hz, {kNight, kNight.Lighter(0.12), kDeepSea});
  SceneKit::Stars(c, 29, 40, 0, 0, kW, hz - 30, kCream);
  SceneKit::Sea(c, hz, kH, kDeepSea, kNight, kLagoon, 0.22, 31);
  // The figures placed along this road grow as they come nearer: i = 0 stands at (430, 290), 24
  // tall, and i = 4 at (478, 450), 64 tall. The i * i term bends their line, shrinking the steps
  // to the right from 18 to 6.
  LightRoad(c, 470, hz, 12, 190, 0.55);
  // The ones who went before, on the road, waving.
  for (int i = 0; i < 5; ++i)
    UiArtDraw::Person(c, 430 + i * 20 - i * i * 2, hz + 20 + i * 40, 24 + i * 10,
                      kCream.WithAlpha(0.75), i % 2 ? 1 : -1, 0);
  const Pt island[] = {{-20, 330}, {60, 250}, {170, 240}, {260, 330}};
  SceneKit::Ground(c, island, 4, kJungle, kJungle.Darker(0.5), 5);
  // The beam goes before the tower, which then covers its starting end. It leaves at y = 60, above
  // the gallery at 250 - 170 = 80, and ends past the right edge.
  LighthouseArt::Beam(c, 130, 60, kW + 20, 10, 170, 0.6);
  LighthouseArt::Tower(c, 130, 250, 170, true);
}

void Farewell(ArtCanvas& c) {
  const double hz = 220;
  Sky(c, hz, {kLagoon.Lighter(0.2), kSand, kSunset.Lighter(0.3)});
  // Centred on the horizon, so the sea painted next hides its lower half.
  SceneKit::Sun(c, 350, hz, 46, kSun.Lighter(0.4), kSun);
  SceneKit::Sea(c, hz, 330, kSea.Lighter(0.1), kSea, kCream, 0.35, 37);
  LightRoad(c, 350, hz, 14, 120, 0.5);
  Beach(c, 330, kSand, kDriftwood);
  // The far row is smaller and has line weight 0; the near row is drawn after it, so it stands in
  // front.
  Islanders(c, 380, 80, 8, 60, 640, true, 0);
  Islanders(c, 450, 120, 6, 90, 610, true, 4);
}

void Homeward(ArtCanvas& c) {
  const double hz = 240;
  Sky(c, hz, {kLagoon, SceneKit::kHaze, kSun.Lighter(0.5)});
  SceneKit::Sun(c, 470, hz - 30, 40, kSun.Lighter(0.35), kSun);
  SceneKit::Sea(c, hz, kH, kSea.Lighter(0.15), kSea.Darker(0.85), kCream, 0.35, 41);
  LightRoad(c, 470, hz, 10, 150, 0.4);
  Ship(c, 470, hz + 6, 120, 0, false);
  SceneKit::Bird(c, 200, 90, 1.2, kInk);
  SceneKit::Bird(c, 250, 120, 0.9, kInk);
  Boat(c, 260, 420, 180, kWood, 1, kSunset);
  for (int i = 0; i < 3; ++i)
    SceneKit::Flower(c, 90 + i * 36, 440 + (i % 2) * 14, 9, kViolet, kSun);
}
}  // namespace

namespace RealEndingArt {
bool Write(const std::filesystem::path& dir) {
  SpriteSheet sheet("ui_realending");
  // One row per picture: its name, its scene and its medals as clue, x, y and radius. A medal at y
  // = 580 with r = 80 spans 500 to 660 and so stays inside the frame.
  struct Entry {
    const char* name;
    void (*scene)(ArtCanvas&);
    std::vector<Medal> medals;
  };
  // The clues each part tells of, in round frames at the panel's lower corners.
  const Entry entries[] = {
      {"img_realending_storm", Storm, {{0, 110, 580, 80}, {2, 890, 580, 80}}},
      {"img_realending_lifeboat", Lifeboat, {{22, 890, 580, 80}}},
      {"img_realending_beach", BeachMorning, {{1, 110, 580, 80}, {5, 260, 600, 70}}},
      {"img_realending_radio", Campfire, {{9, 890, 580, 80}}},
      {"img_realending_cairns",
       CairnShore,
       {{8, 110, 120, 80}, {12, 890, 120, 80}, {7, 740, 110, 66}}},
      {"img_realending_observatory", Observatory, {{10, 110, 580, 80}, {11, 890, 580, 80}}},
      {"img_realending_wall", NameWall, {{18, 110, 110, 80}, {21, 890, 110, 80}}},
      {"img_realending_lighthouse", LighthouseLit, {{15, 110, 580, 80}, {19, 890, 580, 80}}},
      {"img_realending_farewell", Farewell, {{23, 890, 110, 80}}},
      {"img_realending_homeward", Homeward, {{14, 890, 580, 80}, {13, 740, 600, 66}}},
  };
  for (const Entry& e : entries) {
    // The lambda copies the scene pointer and the medal list, so drawing does not depend on the
    // table or the loop variable still existing when it runs.
    sheet.Add(e.name, kPanelW, kPanelH,
              [scene = e.scene, medals = e.medals](ArtCanvas& c) { Panel(c, scene, medals); });
  }
  return sheet.Write(dir);
}
}  // namespace RealEndingArt
