// The tutorial cards (swipe left, swipe right, the four gauges) and the default background.
#include <array>
#include <cmath>

#include "tools/art/GaugeIcons.h"
#include "tools/art/Palette.h"
#include "tools/art/SceneCardKit.h"
#include "tools/art/SceneCardScenes.h"

using namespace Palette;
using namespace SceneKit;

namespace {
const Rgb kSkin = Mix(kSunset, kCream, 0.55);

// Sky, calm sea and sand: the friendly ground under the tutorial pictures.
void CalmBeach(ArtCanvas& c, const Rgb& skyTop, const Rgb& skyLow, const Rgb& sea, double hz,
               uint32_t seed) {
  // The sky reaches 2 px below the horizon, so the sea painted from hz overlaps it and no seam
  // shows. The layers go from back to front: sky, sea, foam, sand, then grain over the sand.
  GradRect(c, -10, hz + 2, skyTop, skyLow);
  Sea(c, hz, 600, sea, sea.Lighter(0.35), kCream, 0.3, seed);
  // The edge points run from x = -20 to 720, past both sides of the 700 px card, so the ends of
  // the shoreline fall outside the picture.
  const Pt foam[] = {{-20, 590}, {230, 575}, {480, 590}, {720, 570}};
  Foam(c, foam, 4);
  const Pt sand[] = {{-20, 608}, {230, 592}, {480, 606}, {720, 588}};
  Ground(c, sand, 4, kSand, kSand.Darker(0.87));
  // The sea uses seed and the grain seed + 1, so a scene takes up two neighbouring seeds. The
  // callers stay ten apart (201, 211, 221).
  Grain(c, seed + 1, 90, 630, H, kSunset.WithAlpha(0.14));
}

// A small playing card with a tiny scene on it, centred at the origin.
void MiniCard(ArtCanvas& c, double w, double h, const Rgb& sky, const Rgb& ground) {
  // The shadow is the card's own shape moved by (8, 12). It has to come first, since the cream
  // card then covers all but its right and lower rim.
  c.RoundedRect(-w / 2 + 8, -h / 2 + 12, w, h, 26);
  c.Fill(kInk.WithAlpha(0.2));
  c.RoundedRect(-w / 2, -h / 2, w, h, 26);
  c.FillStroke(kCream, kInk, kLine);
  cairo_t* cr = c.cr();
  cairo_save(cr);
  // The picture lies 16 px inside the card, 198 x 288 for a 230 x 320 card. Clipping to it lets
  // the paint below flood the sky and lets the hill run far past the edges.
  c.RoundedRect(-w / 2 + 16, -h / 2 + 16, w - 32, h - 32, 16);
  cairo_clip(cr);
  c.VerticalGradient(-h / 2, sky, 0, sky.Lighter(0.4));
  cairo_paint(cr);
  c.Ellipse(w * 0.18, -h * 0.25, 26, 26);
  c.FillStroke(kSun, kInk, 4);
  // Five x, y pairs. The outer ones lie at -w, w and h, well outside the clip, so the picture
  // shows just the hill's upper edge.
  const double hill[] = {-w, h * 0.05, -w * 0.1, -h * 0.08, w * 0.4, 0, w, h * 0.1, 0, h};
  c.Blob(hill, 5, 0.5);
  c.GradientFillStroke(-h * 0.1, ground, h / 2, ground.Darker(0.8), kInk, 4);
  // A little islander's silhouette in the middle.
  c.Ellipse(0, h * 0.02, 22, 22);
  c.FillStroke(kSkin, kInk, 4);
  // At h = 320 the head ends at y = 28.4 and the body starts at 30.4. Their 4 px outlines meet
  // there, so no ground shows between them.
  c.RoundedRect(-30, h * 0.02 + 24, 60, 90, 24);
  c.FillStroke(kCoral, kInk, 4);
  cairo_restore(cr);
  // The frame is traced again after the restore. Inside the clip the outer half of its 4 px line
  // would be cut off, and the scene would have painted over an earlier one.
  c.RoundedRect(-w / 2 + 16, -h / 2 + 16, w - 32, h - 32, 16);
  c.SetColor(kInk);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
}

// A hand pointing to the left with its fingertip at the origin.
void Hand(ArtCanvas& c, const Rgb& sleeve) {
  cairo_t* cr = c.cr();
  // Sleeve and cuff come first, because the palm, which reaches x = 122, must cover the end of the
  // cuff that starts at x = 108.
  c.RoundedRect(120, -10, 90, 100, 20);
  c.FillStroke(sleeve, kInk, kLine);
  c.RoundedRect(108, -4, 22, 88, 10);
  c.FillStroke(sleeve.Lighter(0.3), kInk, 5);
  // Curled fingers under the pointing one.
  for (int i = 0; i < 3; ++i) {
    // The fingers are 26 px high but step down by 20, so each overlaps the one before by 6 px. The
    // palm drawn next hides their right ends.
    c.RoundedRect(36 + i * 6, 22 + i * 20, 60, 26, 13);
    c.FillStroke(kSkin, kInk, 5);
  }
  const double palm[] = {50, -8, 112, -14, 122, 40, 108, 86, 60, 90};
  c.Blob(palm, 5, 0.45);
  c.FillStroke(kSkin, kInk, kLine);
  // The pointing finger is a pill whose left end sits at x = 0. That makes the origin the point a
  // caller places and turns the hand around.
  c.RoundedRect(0, -12, 110, 30, 15);
  c.FillStroke(kSkin, kInk, kLine);
  c.Ellipse(12, 3, 7, 8);
  c.Fill(kSkin.Lighter(0.35));
  // Thumb on top.
  const double thumb[] = {62, -6, 80, -34, 102, -30, 104, -6};
  c.Blob(thumb, 4, 0.5);
  c.FillStroke(kSkin, kInk, 5);
  cairo_new_path(cr);
  cairo_move_to(cr, 84, 30);
  cairo_curve_to(cr, 92, 40, 92, 52, 88, 62);
  c.SetColor(kSkin.Darker(0.8));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
}

// A thick curved arrow from right to left, arching over (cx, cy).
void CurvedArrow(ArtCanvas& c, double cx, double cy, double span, const Rgb& fill) {
  cairo_t* cr = c.cr();
  // The shaft stops 60 px short of the left end to leave room for the head. With cx = 330 and span
  // = 430 it runs from x0 = 545 to x1 = 175, and the head's tip lands at x = 105.
  const double x0 = cx + span / 2, x1 = cx - span / 2 + 60, lift = 70;
  cairo_new_path(cr);
  cairo_move_to(cr, x0, cy + 40);
  cairo_curve_to(cr, x0 - span * 0.15, cy - lift, x1 + span * 0.2, cy - lift, x1, cy - 10);
  c.SetColor(kInk);
  cairo_set_line_width(cr, 46);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // The path is kept for a second, narrower stroke: 34 over 46 leaves 6 px of ink on both sides.
  // The head is drawn after the shaft and covers its left end.
  cairo_stroke_preserve(cr);
  c.SetColor(fill);
  cairo_set_line_width(cr, 34);
  cairo_stroke(cr);
  // Head.
  cairo_new_path(cr);
  cairo_move_to(cr, x1 - 70, cy + 20);
  cairo_line_to(cr, x1 + 10, cy - 70);
  cairo_line_to(cr, x1 + 30, cy + 40);
  cairo_close_path(cr);
  c.FillStroke(fill, kInk, kLine);
  // Highlight along the shaft.
  cairo_new_path(cr);
  cairo_move_to(cr, x0 - 20, cy - 8);
  cairo_curve_to(cr, x0 - span * 0.2, cy - lift + 4, x1 + span * 0.3, cy - lift + 4, x1 + 70,
                 cy - 38);
  c.SetColor(fill.Lighter(0.35));
  cairo_set_line_width(cr, 8);
  cairo_stroke(cr);
}

// Paints the swipe to the left in layers: the dashed start position, the motion lines, the tilted
// card, the arrow and the hand on top. The order matters because the later parts cover the earlier
// ones. The right-hand lesson reuses it through a mirrored context, so directions here are always
// written for the left.
void SwipeLesson(ArtCanvas& c, const Rgb& arrow, const Rgb& sleeve, const Rgb& cardSky,
                 const Rgb& cardGround) {
  cairo_t* cr = c.cr();
  // Where the card started: a dashed outline.
  c.RoundedRect(400 - 115, 300 - 160, 230, 320, 26);
  const double dash[] = {18, 14};
  cairo_set_dash(cr, dash, 2, 0);
  c.SetColor(kInk.WithAlpha(0.35));
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  // The dash pattern stays in the cairo context, so without this reset the motion lines and all
  // later outlines would be dashed too.
  cairo_set_dash(cr, nullptr, 0, 0);
  // Motion lines behind the moving card.
  for (int i = 0; i < 3; ++i) {
    cairo_new_path(cr);
    cairo_move_to(cr, 430 + i * 14, 250 + i * 60);
    cairo_line_to(cr, 530 + i * 14, 262 + i * 60);
    c.SetColor(kInk.WithAlpha(0.45));
    cairo_set_line_width(cr, 7);
    cairo_stroke(cr);
  }
  cairo_save(cr);
  // The card has moved from a centre at (400, 300) to (270, 320), 130 px to the left. The negative
  // angle tips it counter-clockwise, as y points down.
  cairo_translate(cr, 270, 320);
  cairo_rotate(cr, -0.24);
  MiniCard(c, 230, 320, cardSky, cardGround);
  cairo_restore(cr);
  CurvedArrow(c, 330, 110, 430, arrow);
  cairo_save(cr);
  cairo_translate(cr, 330, 400);
  cairo_rotate(cr, -0.12);
  // Line widths scale along with the shapes, so the hand's outlines also come out 1.3 times as
  // thick.
  cairo_scale(cr, 1.3, 1.3);
  Hand(c, sleeve);
  cairo_restore(cr);
}

// A ring of radius r centred at the origin, the ground of a gauge icon.
void Ring(ArtCanvas& c, double r, const Rgb& col) {
  c.Ellipse(4, 8, r, r);
  c.Fill(kInk.WithAlpha(0.18));
  c.Ellipse(0, 0, r, r);
  c.FillStroke(col, kInk, kLine);
  // The inner disc is 14 px smaller in radius, which leaves a coloured band: for r = 76 the cream
  // starts at 62.
  c.Ellipse(0, 0, r - 14, r - 14);
  c.FillStroke(kCream, kInk, 4);
}

// A small gauge bar under each icon, filled to a share.
void Bar(ArtCanvas& c, double x, double y, double share, const Rgb& col) {
  c.RoundedRect(x - 50, y - 10, 100, 20, 10);
  c.FillStroke(kCream.Darker(0.92), kInk, 4);
  // The fill sits 4 px inside the 100 x 20 track, so a full share is 92 px wide and 0.5 gives 46.
  // The share is expected between 0 and 1, as nothing clamps it.
  c.RoundedRect(x - 46, y - 6, 92 * share, 12, 6);
  c.Fill(col);
}
}  // namespace

namespace SceneCards {
void TutorialLeft(ArtCanvas& c) {
  CalmBeach(c, kDaySkyTop, kHaze, kSea, 470, 201);
  Cloud(c, 590, 260, 0.55, kCream);
  Palm(c, 680, 920, 360, -40, 0.85, kLeaf, kTrunk);
  Starfish(c, 80, 920, 30, 0.2, kCoral);
  SwipeLesson(c, kCoral, kSea, Mix(kLagoon, kSea, 0.2), kPalm);
}

void TutorialRight(ArtCanvas& c) {
  CalmBeach(c, Mix(kSun, kCream, 0.55), Mix(kCoral, kCream, 0.6), kSea.Lighter(0.15), 470, 211);
  Cloud(c, 110, 260, 0.55, kCream);
  Palm(c, 20, 920, 360, 40, 0.85, kLeaf, kTrunk);
  Shell(c, 620, 920, 1.2, kCoral.Lighter(0.35));
  cairo_t* cr = c.cr();
  cairo_save(cr);
  // Moving by W and flipping x turns each x into W - x: the card's centre goes from 270 to 430 and
  // the arrow points right. The restore keeps the flip from leaking into later drawing.
  cairo_translate(cr, W, 0);
  cairo_scale(cr, -1, 1);
  SwipeLesson(c, kPalm, kCoral, Mix(kSun, kCoral, 0.3), kSea);
  cairo_restore(cr);
}

// The one source of the icon positions: TutorialGauges draws from it, and callers can place things
// over the same spots. The x values mirror around the card's middle (103 + 597 = 268 + 432 = 700),
// and the outer pair hangs 20 px lower.
std::array<TutorialGaugeSpot, 4> TutorialGaugeSpots() {
  constexpr double xs[] = {103, 268, 432, 597}, ys[] = {200, 180, 180, 200};
  std::array<TutorialGaugeSpot, 4> spots;
  for (int i = 0; i < 4; ++i) spots[i] = {GaugeIcons::kAll[i], xs[i], ys[i], 0.66};
  return spots;
}

void TutorialGauges(ArtCanvas& c) {
  CalmBeach(c, kDaySkyTop, kHaze, kSea, 470, 221);
  cairo_t* cr = c.cr();
  // A soft cream panel behind the row of icons.
  c.RoundedRect(22, 80, W - 44, 300, 50);
  c.FillStroke(kCream.WithAlpha(0.55), kInk.WithAlpha(0.25), 4);
  // One share per spot, in the order of TutorialGaugeSpots. The two lists are matched by position
  // alone, so a change to one needs the same change to the other.
  const double shares[] = {0.7, 0.5, 0.85, 0.6};
  int i = 0;
  for (const TutorialGaugeSpot& spot : TutorialGaugeSpots()) {
    const Rgb col = GaugeIcons::GaugeColor(spot.gauge);
    cairo_save(cr);
    cairo_translate(cr, spot.x, spot.y);
    Ring(c, 76, col);
    cairo_restore(cr);
    // The HUD's own icon, filled, centred in the ring.
    cairo_save(cr);
    // DrawGauge works from the frame's top left corner, while a spot gives the centre. Half the
    // scaled frame is therefore taken off before scaling.
    const double half = GaugeIcons::kGaugeFrame * spot.scale / 2;
    cairo_translate(cr, spot.x - half, spot.y - half);
    cairo_scale(cr, spot.scale, spot.scale);
    GaugeIcons::DrawGauge(c, spot.gauge, true, col);
    cairo_restore(cr);
    Bar(c, spot.x, spot.y + 116, shares[i++], col);
  }
  Palm(c, 660, 930, 380, -60, 0.85, kLeaf, kTrunk);
  Shell(c, 90, 910, 1.1, kCoral.Lighter(0.35));
}

void DefaultBack(ArtCanvas& c) {
  // The horizon is higher than in the tutorial scenes (420 against 470), and the shore moves up
  // with it. The layers still overlap from back to front as in CalmBeach.
  const double hz = 420;
  GradRect(c, -10, hz + 2, Mix(kLagoon, kCream, 0.25), kCream);
  Cloud(c, 180, 170, 0.7, kCream, 4);
  Cloud(c, 540, 240, 0.45, kCream, 4);
  Sea(c, hz, 570, Mix(kSea, kLagoon, 0.3), Mix(kSea, kLagoon, 0.6), kCream, 0.3, 231);
  const Pt foam[] = {{-20, 565}, {230, 552}, {480, 565}, {720, 548}};
  Foam(c, foam, 4, 0.8);
  const Pt sand[] = {{-20, 582}, {230, 568}, {480, 580}, {720, 565}};
  Ground(c, sand, 4, kSand.Lighter(0.2), kSand.Darker(0.92));
  Grain(c, 233, 70, 610, H, kSunset.WithAlpha(0.1));
}
}  // namespace SceneCards
