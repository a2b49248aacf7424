/*
 * Paints full-size event cards with cairo: three item cards, four game-over cards and the clue
 * cards. Write is the entry point; it hands a drawing function and a picture name to
 * SpriteSheet::WritePicture for each card and stops at the first failure. Each painter lays down
 * its card background first and then works from back to front, so the order of the calls decides
 * what covers what. The painters keep no data between calls; what they share is the canvas's cairo
 * state, so each turn or clip sits between a cairo_save and its cairo_restore.
 */
#include "tools/art/EventCardArt.h"

#include <cmath>
#include <string>
#include <utility>

#include "tools/art/EventCardClues.h"
#include "tools/art/EventCardKit.h"
#include "tools/art/Palette.h"
#include "tools/art/SpriteSheet.h"

using namespace Palette;
using namespace EventCardKit;

namespace {
// These colours are private to this file. The clue drawings have their own kGold with a different
// value, so changing one leaves the other as it was.
constexpr Rgb kGold = Rgb::Hex(0xF2C14E);
constexpr Rgb kGoldDark = Rgb::Hex(0xB9852F);
constexpr Rgb kMint = Rgb::Hex(0x9BE38F);

// --- Items ---
void MagnifyingGlass(ArtCanvas& c) {
  cairo_t* cr = c.cr();
  MagicCard(c, kGold);
  // The handle, rim, glass and studs are all placed from lx, ly and r, so the whole glass can be
  // moved or resized here.
  const double lx = kCx - 65, ly = kCy - 95, r = 145;
  // Handle along the diagonal.
  cairo_save(cr);
  // The handle is laid out as if it hung straight below the lens, and this turn about the lens
  // centre slants all of it by 45 degrees. The restore must come before the rim, or the highlights
  // and studs would turn too.
  Turn(c, lx, ly, -45);
  c.RoundedRect(lx - 34, ly + r + 10, 68, 70, 14);
  c.FillStroke(kGold, kInk, kLine);
  c.RoundedRect(lx - 40, ly + r + 76, 80, 22, 10);
  c.FillStroke(kGoldDark, kInk, 5);
  c.RoundedRect(lx - 36, ly + r + 96, 72, 200, 36);
  c.VerticalGradient(ly + r + 96, kWood.Lighter(0.15), ly + r + 296, kWood.Darker(0.8));
  // Filling with preserve keeps the path, so the next call can stroke the same outline over the
  // gradient.
  cairo_fill_preserve(cr);
  Stroke(c, kInk, kLine);
  Line(c, lx - 14, ly + r + 120, lx - 14, ly + r + 270, kWood.Lighter(0.35), 6);
  c.Ellipse(lx, ly + r + 296, 24, 12);
  c.FillStroke(kGold, kInk, 5);
  cairo_restore(cr);
  // Rim and glass.
  c.Ellipse(lx, ly, r + 26, r + 26);
  c.FillStroke(kGold, kInk, kLine);
  c.Ellipse(lx, ly, r + 8, r + 8);
  Stroke(c, kGoldDark, 5);
  c.Ellipse(lx, ly, r, r);
  // The inner circle sits up and to the left of the lens centre, which puts the bright spot there.
  // It lies about 78 from the centre with radius 10, well inside r = 145, so the gradient covers
  // the whole disc.
  cairo_pattern_t* p = cairo_pattern_create_radial(lx - 50, ly - 60, 10, lx, ly, r);
  cairo_pattern_add_color_stop_rgba(p, 0, kCream.r, kCream.g, kCream.b, 0.85);
  cairo_pattern_add_color_stop_rgba(p, 0.5, kLagoon.r, kLagoon.g, kLagoon.b, 0.85);
  cairo_pattern_add_color_stop_rgba(p, 1, kSea.r, kSea.g, kSea.b, 0.9);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  // cairo_set_source took its own reference to the pattern, so this only gives up ours. The path
  // is still there for the stroke.
  cairo_pattern_destroy(p);
  Stroke(c, kInk, 4);
  // Without a new path cairo_arc would draw a line from the current point to the start of the arc.
  // Angles grow clockwise because y points down, so 1.08 to 1.42 pi is the upper left.
  cairo_new_path(cr);
  cairo_arc(cr, lx, ly, r - 26, M_PI * 1.08, M_PI * 1.42);
  Stroke(c, kCream.WithAlpha(0.9), 14);
  c.Ellipse(lx + 70, ly + 80, 14, 14);
  c.Fill(kCream.WithAlpha(0.7));
  Sparkle(c, lx + 20, ly - 10, 40, kSun.Lighter(0.5));
  // Gold studs on the rim.
  for (int i = 0; i < 8; ++i) {
    // Eight studs stand 45 degrees apart, starting half a step round. Their radius r + 17 = 162 is
    // midway between the inner line at r + 8 = 153 and the rim's edge at r + 26 = 171.
    const double a = i * M_PI / 4 + M_PI / 8;
    c.Ellipse(lx + std::cos(a) * (r + 17), ly + std::sin(a) * (r + 17), 6, 6);
    c.Fill(kGold.Lighter(0.5));
  }
  MagicSparkles(c, kSun, 1);
}

void RebirthStone(ArtCanvas& c) {
  cairo_t* cr = c.cr();
  const Rgb aura = kLagoon;
  MagicCard(c, aura);
  const double x = kCx, y = kCy - 30;
  // Rising motes of light.
  for (int i = 0; i < 9; ++i) {
    // The two remainders scatter the motes without random numbers, and the higher rows get smaller
    // dots. For i = 5 the mote is at x + 40, y - 300 with radius 4.
    const double mx = x - 160 + i * 40, my = y - 150 - (i % 3) * 60 - (i % 2) * 30;
    c.Ellipse(mx, my, 6 - (i % 3), 6 - (i % 3));
    c.Fill(kSun.Lighter(0.4).WithAlpha(0.8));
  }
  // A cradle of leaves.
  for (int s = -1; s <= 1; s += 2) {
    // Only the x offsets are multiplied by s, so the second pass is the mirror image of the first.
    const double leaf[] = {x,           y + 230, x + s * 110, y + 150,
                           x + s * 210, y + 170, x + s * 120, y + 240};
    c.Blob(leaf, 4, 0.5);
    c.FillStroke(kPalm, kInk, 5);
    Line(c, x + s * 10, y + 228, x + s * 180, y + 172, kJungle, 3);
  }
  c.Ellipse(x, y + 230, 120, 26);
  c.FillStroke(kStone.Darker(0.7), kInk, 5);
  // The glow comes after the leaves and the foot so that it lights them, and before the stone,
  // whose opaque fill then covers its middle.
  Glow(c, x, y, 260, kLagoon.Lighter(0.3).WithAlpha(0.9));
  // The stone: an egg of light with facets.
  const double egg[] = {x, y - 210, x + 120, y - 110, x + 135, y + 70,
                        x, y + 200, x - 135, y + 70,  x - 120, y - 110};
  c.Blob(egg, 6, 0.55);
  cairo_pattern_t* p = cairo_pattern_create_radial(x - 30, y - 50, 20, x, y, 220);
  cairo_pattern_add_color_stop_rgb(p, 0, 0.92, 1.0, 0.95);
  cairo_pattern_add_color_stop_rgb(p, 0.45, kLagoon.r, kLagoon.g, kLagoon.b);
  cairo_pattern_add_color_stop_rgb(p, 1, kSea.r, kSea.g, kSea.b);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  Stroke(c, kInk, kLine);
  cairo_save(cr);
  // The egg is laid again as a clip because the facet lines run a little past its points, for
  // example to y - 220 where the egg's top point is y - 210. The restore ends the clip before the
  // spiral.
  c.Blob(egg, 6, 0.55);
  cairo_clip(cr);
  Polyline(c, {x - 140, y - 20, x - 40, y - 60, x + 60, y - 20, x + 140, y - 60});
  Stroke(c, kCream.WithAlpha(0.45), 4);
  Polyline(c, {x - 40, y - 60, x - 20, y - 220});
  Stroke(c, kCream.WithAlpha(0.35), 4);
  Polyline(c, {x + 60, y - 20, x + 20, y + 210});
  Stroke(c, kSea.Darker(0.8).WithAlpha(0.4), 4);
  cairo_restore(cr);
  // A golden spiral of new life at its heart.
  cairo_new_path(cr);
  // The radius grows by 9 per radian from 6 to about 96 over 1.6 turns. The first cairo_line_to
  // after a new path acts as a move, so no starting point is set.
  for (double t = 0; t <= 3.2 * M_PI; t += 0.05) {
    const double rr = 6 + t * 9;
    cairo_line_to(cr, x + std::cos(t) * rr, y + 10 + std::sin(t) * rr);
  }
  Stroke(c, kInk, 12);
  cairo_new_path(cr);
  // This must repeat the loop above exactly: the 6 wide line lies on the 12 wide ink line and
  // leaves an edge of 3 on either side.
  for (double t = 0; t <= 3.2 * M_PI; t += 0.05) {
    const double rr = 6 + t * 9;
    cairo_line_to(cr, x + std::cos(t) * rr, y + 10 + std::sin(t) * rr);
  }
  Stroke(c, kSun, 6);
  c.Ellipse(x - 50, y - 110, 22, 34);
  c.Fill(kCream.WithAlpha(0.7));
  MagicSparkles(c, kLagoon, 2);
}

void HealingPotion(ArtCanvas& c) {
  cairo_t* cr = c.cr();
  MagicCard(c, kMint);
  // y is the centre of the round body, and neck and cork are measured up from its top at y - r.
  // The neck reaches 30 below that top, so the body, painted later, overlaps the joint.
  const double x = kCx, y = kCy + 40, r = 170;
  // Flask neck and cork.
  c.RoundedRect(x - 52, y - r - 120, 104, 150, 16);
  c.FillStroke(kLagoon.Lighter(0.5).WithAlpha(0.9), kInk, kLine);
  c.RoundedRect(x - 70, y - r - 120, 140, 30, 14);
  c.FillStroke(kLagoon.Lighter(0.6), kInk, 5);
  c.RoundedRect(x - 42, y - r - 180, 84, 70, 16);
  c.FillStroke(kDriftwood, kInk, kLine);
  Line(c, x - 20, y - r - 165, x - 20, y - r - 122, kWood, 4);
  // Body.
  c.Ellipse(x, y, r, r);
  c.FillStroke(kLagoon.Lighter(0.55).WithAlpha(0.9), kInk, kLine);
  cairo_save(cr);
  // The clip is 10 smaller than the body, which leaves a rim of glass round the liquid and rounds
  // off the square bottom corners of the path below.
  c.Ellipse(x, y, r - 10, r - 10);
  cairo_clip(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, x - r, y - 20);
  // The surface waves by 10 about y - 20. With r = 170 the steps of 4 land exactly on the right
  // edge, after 85 steps.
  for (double t = -r; t <= r; t += 4) cairo_line_to(cr, x + t, y - 20 + std::sin(t / 30) * 10);
  cairo_line_to(cr, x + r, y + r);
  cairo_line_to(cr, x - r, y + r);
  cairo_close_path(cr);
  c.VerticalGradient(y - 30, kMint, y + r, kPalm);
  cairo_fill(cr);
  for (const auto& b :
       {std::pair{x - 60, y + 40}, {x + 40, y + 90}, {x + 70, y + 10}, {x - 20, y + 110}}) {
    c.Ellipse(b.first, b.second, 12, 12);
    Stroke(c, kCream.WithAlpha(0.7), 4);
  }
  cairo_restore(cr);
  c.Ellipse(x, y, r, r);
  Stroke(c, kInk, kLine);
  cairo_new_path(cr);
  cairo_arc(cr, x, y, r - 30, M_PI * 1.1, M_PI * 1.4);
  Stroke(c, kCream.WithAlpha(0.9), 14);
  // A leaf label.
  const double leaf[] = {x - 70, y + 60, x - 10, y - 10, x + 80, y + 10, x + 20, y + 80};
  c.Blob(leaf, 4, 0.5);
  c.FillStroke(kJungle, kInk, 5);
  Line(c, x - 60, y + 58, x + 66, y + 14, kMint, 4);
  // A healing cross of light above.
  Glow(c, x + 150, y - 250, 70, kMint.WithAlpha(0.8));
  c.RoundedRect(x + 136, y - 290, 28, 80, 8);
  c.FillStroke(kMint.Lighter(0.4), kInk, 4);
  // Both bars share the centre x + 150, y - 250, which is also the centre of the glow.
  c.RoundedRect(x + 110, y - 264, 80, 28, 8);
  c.FillStroke(kMint.Lighter(0.4), kInk, 4);
  c.RoundedRect(x + 138, y - 262, 24, 24, 4);
  c.Fill(kMint.Lighter(0.4));
  MagicSparkles(c, kMint, 3);
}

// --- Game over ---
void Hunger(ArtCanvas& c) {
  cairo_t* cr = c.cr();
  DuskCard(c);
  const Rgb wood = Muted(kWood, 0.3), bone = Muted(kCream, 0.25), ink = kInk;
  const double x = kCx, y = kCy + 80;
  Shadow(c, x, y + 170, 250, 30, 0.3);
  // Fish bones beside the bowl.
  const double fx = kCx - 10, fy = y - 230;
  cairo_save(cr);
  Turn(c, fx, fy, -8);
  Line(c, fx - 150, fy, fx + 130, fy, bone, 10);
  for (int i = 0; i < 6; ++i) {
    // Half the length of a rib: 40 for the first, 56 for the third and 32 for the last, so the
    // fish tapers to both ends.
    const double rx = fx - 110 + i * 42, rl = 56 - std::fabs(i - 2.0) * 8;
    cairo_new_path(cr);
    cairo_move_to(cr, rx, fy - rl);
    cairo_curve_to(cr, rx + 14, fy - rl * 0.5, rx + 14, fy + rl * 0.5, rx, fy + rl);
    // Each rib is stroked twice on the same curve, 11 wide in ink and then 6 wide in bone. The
    // curve has to be laid again for the second stroke, so change both copies together.
    Stroke(c, ink, 11);
    cairo_new_path(cr);
    cairo_move_to(cr, rx, fy - rl);
    cairo_curve_to(cr, rx + 14, fy - rl * 0.5, rx + 14, fy + rl * 0.5, rx, fy + rl);
    Stroke(c, bone, 6);
  }
  const double head[] = {fx + 130, fy - 50,  fx + 220, fy - 10,  fx + 230,
                         fy + 10,  fx + 130, fy + 50,  fx + 110, fy};
  c.Blob(head, 5, 0.5);
  c.FillStroke(bone, ink, kLine);
  c.Ellipse(fx + 175, fy - 8, 13, 13);
  c.FillStroke(Muted(kNight, 0.3), ink, 3);
  Polygon(c, {fx - 150, fy, fx - 220, fy - 55, fx - 200, fy, fx - 220, fy + 55});
  c.FillStroke(bone, ink, kLine);
  Line(c, fx - 150, fy, fx + 120, fy, ink, 3);
  cairo_restore(cr);
  // The empty bowl.
  cairo_new_path(cr);
  cairo_move_to(cr, x - 230, y - 20);
  // The curve goes only three quarters of the way to its control points: the bowl's lowest point
  // is y + 122.5, not y + 170.
  cairo_curve_to(cr, x - 220, y + 170, x + 220, y + 170, x + 230, y - 20);
  cairo_close_path(cr);
  c.FillStroke(wood, ink, kLine);
  Line(c, x - 190, y + 50, x + 190, y + 50, wood.Darker(0.8), 4);
  // The ellipse is as wide as the bowl's open ends, x - 230 to x + 230, and hides the straight
  // line that closed the path.
  c.Ellipse(x, y - 20, 230, 52);
  c.FillStroke(wood.Lighter(0.2), ink, kLine);
  c.Ellipse(x, y - 16, 200, 38);
  c.Fill(wood.Darker(0.6));
  c.RoundedRect(x - 70, y + 130, 140, 36, 14);
  c.FillStroke(wood.Darker(0.85), ink, 5);
  // A spoon laid down.
  cairo_save(cr);
  Turn(c, x + 230, y + 140, -20);
  c.RoundedRect(x + 150, y + 130, 170, 16, 8);
  c.FillStroke(Muted(kStone, 0.2), ink, 4);
  c.Ellipse(x + 130, y + 138, 34, 22);
  c.FillStroke(Muted(kStone, 0.2), ink, 5);
  cairo_restore(cr);
}

void Mind(ArtCanvas& c) {
  cairo_t* cr = c.cr();
  DuskCard(c);
  const Rgb skin = Muted(kSunset, 0.5), cloud = Muted(kStone, 0.1).Darker(0.85);
  const double x = kCx, y = kCy + 120;
  // Head and shoulders, bowed.
  cairo_save(cr);
  // The shoulders run down to kH, the canvas's bottom edge. This clip, inset by 26 on each side,
  // keeps them off the outer border of the card.
  c.RoundedRect(26, 26, kW - 52, kH - 52, kW * 0.07 * 0.7);
  cairo_clip(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, x - 230, kH);
  cairo_curve_to(cr, x - 220, y + 180, x - 120, y + 150, x, y + 150);
  cairo_curve_to(cr, x + 120, y + 150, x + 220, y + 180, x + 230, kH);
  cairo_close_path(cr);
  c.FillStroke(Muted(kSea, 0.5).Darker(0.8), kInk, kLine);
  cairo_restore(cr);
  c.RoundedRect(x - 40, y + 80, 80, 90, 30);
  c.FillStroke(skin.Darker(0.9), kInk, kLine);
  c.Ellipse(x, y + 10, 115, 130);
  c.FillStroke(skin, kInk, kLine);
  const double hair[] = {x - 118, y + 10,  x - 100, y - 100, x,      y - 130, x + 100,
                         y - 100, x + 118, y + 10,  x + 60,  y - 50, x - 60,  y - 50};
  c.Blob(hair, 7, 0.5);
  c.FillStroke(Muted(kWood, 0.3).Darker(0.7), kInk, kLine);
  // Closed, tired eyes.
  for (double s : {-1.0, 1.0}) {
    cairo_new_path(cr);
    // With y pointing down these angles give the lower part of a circle, a closed lid. The mouth
    // further on uses the upper part, so its corners turn down.
    cairo_arc(cr, x + s * 44, y + 20, 20, M_PI * 0.15, M_PI * 0.85);
    Stroke(c, kInk, 5);
  }
  cairo_new_path(cr);
  cairo_arc(cr, x, y + 100, 26, M_PI * 1.2, M_PI * 1.8);
  Stroke(c, kInk, 5);
  // Rain from the cloud above.
  for (int i = 0; i < 7; ++i) {
    const double rx = x - 150 + i * 50, ry = kCy - 150 + (i % 2) * 30;
    Line(c, rx, ry, rx - 14, ry + 50, Muted(kLagoon, 0.3), 6);
  }
  // The rain is already painted, so the cloud covers the tops of the streaks, while the bolt comes
  // after the cloud. Cloud and rain hang from kCy, the figure from y, so changing y moves the
  // figure alone.
  const double cloudPts[] = {x - 200, kCy - 170, x - 190, kCy - 250, x - 110, kCy - 290,
                             x - 30,  kCy - 340, x + 70,  kCy - 320, x + 130, kCy - 280,
                             x + 210, kCy - 250, x + 200, kCy - 170};
  c.Blob(cloudPts, 8, 0.55);
  c.FillStroke(cloud, kInk, kLine);
  c.Ellipse(x - 60, kCy - 280, 60, 26);
  c.Fill(cloud.Lighter(0.2));
  Polygon(c, {x + 30, kCy - 180, x - 10, kCy - 110, x + 20, kCy - 110, x - 10, kCy - 50, x + 60,
              kCy - 130, x + 28, kCy - 130, x + 60, kCy - 180});
  c.FillStroke(Muted(kSun, 0.3), kInk, 4);
}

void Loneliness(ArtCanvas& c) {
  cairo_t* cr = c.cr();
  DuskCard(c);
  // Sun, sea, beach and the small figure are placed from this height. The footprints and the gull
  // use fixed numbers and have to be moved by hand if it changes.
  const double horizon = kCy + 40;
  cairo_save(cr);
  c.RoundedRect(26, 26, kW - 52, kH - 52, kW * 0.07 * 0.7);
  cairo_clip(cr);
  // Low sun sinking into a muted sea.
  c.Ellipse(kCx + 120, horizon - 10, 80, 80);
  // The sun reaches 70 below the horizon; the sea, painted next, hides that part.
  c.Fill(Muted(kSunset, 0.35).Lighter(0.2));
  cairo_rectangle(cr, 0, horizon, kW, 200);
  c.VerticalGradient(horizon, Muted(kSea, 0.5), horizon + 200, Muted(kDeepSea, 0.4));
  cairo_fill(cr);
  for (int i = 0; i < 4; ++i)
    Line(c, kCx + 60 + i * 6, horizon + 16 + i * 26, kCx + 180 - i * 6, horizon + 16 + i * 26,
         Muted(kSun, 0.4).WithAlpha(0.6), 5);
  // Empty beach.
  cairo_new_path(cr);
  cairo_move_to(cr, 0, horizon + 170);
  cairo_curve_to(cr, 200, horizon + 130, 450, horizon + 150, kW, horizon + 120);
  cairo_line_to(cr, kW, kH);
  cairo_line_to(cr, 0, kH);
  cairo_close_path(cr);
  c.VerticalGradient(horizon + 120, Muted(kSand, 0.35), kH, Muted(kDriftwood, 0.35));
  cairo_fill_preserve(cr);
  Stroke(c, kInk.WithAlpha(0.6), 4);
  cairo_new_path(cr);
  cairo_move_to(cr, 0, horizon + 160);
  // This is the beach's edge curve again, 10 higher, so the foam follows the sand. Change both
  // curves together.
  cairo_curve_to(cr, 200, horizon + 120, 450, horizon + 140, kW, horizon + 110);
  Stroke(c, Muted(kCream, 0.2).WithAlpha(0.7), 5);
  // Footprints from the foreground towards one small figure.
  for (int i = 0; i < 9; ++i) {
    const double t = i / 8.0;
    // The prints step 12 to either side of the track and shrink with distance. The first is at
    // 208, 880 at full size, the last at about 345, 680 at 0.4 of it.
    const double fx = 220 + t * 130 + (i % 2 ? 12 : -12) * (1 - t * 0.6);
    const double fy = 880 - t * 200;
    const double s = 1 - t * 0.6;
    c.Ellipse(fx, fy, 10 * s, 16 * s);
    c.Fill(Muted(kWood, 0.3).WithAlpha(0.45));
  }
  const double px = 380, py = horizon + 150;
  c.Ellipse(px, py + 4, 26, 6);
  c.Fill(kInk.WithAlpha(0.25));
  c.Ellipse(px, py - 70, 11, 11);
  c.Fill(kInk.WithAlpha(0.85));
  c.RoundedRect(px - 12, py - 58, 24, 40, 10);
  c.Fill(kInk.WithAlpha(0.85));
  Line(c, px - 5, py - 22, px - 7, py, kInk.WithAlpha(0.85), 7);
  Line(c, px + 5, py - 22, px + 7, py, kInk.WithAlpha(0.85), 7);
  // An empty speech bubble, with no one to hear.
  c.Ellipse(px - 90, py - 160, 56, 40);
  c.FillStroke(Muted(kCream, 0.2).WithAlpha(0.55), kInk.WithAlpha(0.6), 4);
  Polygon(c, {px - 70, py - 126, px - 34, py - 100, px - 50, py - 132});
  c.Fill(Muted(kCream, 0.2).WithAlpha(0.55));
  for (int i = 0; i < 3; ++i) {
    c.Ellipse(px - 115 + i * 25, py - 160, 5, 5);
    c.Fill(kInk.WithAlpha(0.45));
  }
  // A lone gull.
  cairo_new_path(cr);
  cairo_move_to(cr, 170, 240);
  cairo_curve_to(cr, 180, 226, 192, 226, 198, 240);
  cairo_curve_to(cr, 204, 226, 216, 226, 226, 240);
  Stroke(c, kInk.WithAlpha(0.6), 5);
  cairo_restore(cr);
}

void Health(ArtCanvas& c) {
  cairo_t* cr = c.cr();
  DuskCard(c);
  const double x = kCx, y = kCy + 60;
  const Rgb red = Muted(kCoral, 0.35), glass = Muted(kSunset, 0.4).Darker(0.8);
  // A pale cross behind, like a worn sign.
  c.Ellipse(x, kCy - 160, 130, 130);
  c.FillStroke(Muted(kCream, 0.3).WithAlpha(0.8), kInk, kLine);
  c.RoundedRect(x - 30, kCy - 250, 60, 180, 12);
  c.FillStroke(red, kInk, 5);
  c.RoundedRect(x - 90, kCy - 190, 180, 60, 12);
  c.FillStroke(red, kInk, 5);
  c.RoundedRect(x - 26, kCy - 186, 52, 52, 6);
  c.Fill(red);
  Shadow(c, x, y + 170, 270, 30, 0.3);
  // A bandage roll unwinding.
  cairo_new_path(cr);
  cairo_move_to(cr, x - 160, y + 140);
  cairo_curve_to(cr, x - 60, y + 170, x + 20, y + 110, x + 120, y + 160);
  cairo_line_to(cr, x + 130, y + 190);
  cairo_curve_to(cr, x + 30, y + 150, x - 60, y + 200, x - 170, y + 172);
  cairo_close_path(cr);
  c.FillStroke(Muted(kCream, 0.25), kInk, 5);
  // The roll is painted after the strip and covers its left end, so the bandage seems to come out
  // of it.
  c.Ellipse(x - 190, y + 150, 54, 54);
  c.FillStroke(Muted(kCream, 0.25), kInk, kLine);
  c.Ellipse(x - 190, y + 150, 30, 30);
  Stroke(c, Muted(kSand, 0.3).Darker(0.85), 4);
  c.Ellipse(x - 190, y + 150, 10, 10);
  c.Fill(Muted(kWood, 0.3));
  // The bottle, tipped over, and its last pills.
  cairo_save(cr);
  // Bottle, label and cap are drawn upright and tipped as one. The pills come after the restore,
  // so they lie in plain card coordinates.
  Turn(c, x + 100, y + 40, -78);
  c.RoundedRect(x + 30, y - 80, 140, 180, 26);
  c.FillStroke(glass, kInk, kLine);
  c.RoundedRect(x + 45, y - 20, 110, 80, 10);
  c.FillStroke(Muted(kCream, 0.3), kInk, 4);
  c.RoundedRect(x + 88, y - 8, 24, 56, 4);
  c.Fill(red);
  c.RoundedRect(x + 72, y + 8, 56, 24, 4);
  c.Fill(red);
  c.RoundedRect(x + 44, y - 130, 112, 56, 12);
  c.FillStroke(Muted(kStone, 0.2).Lighter(0.3), kInk, kLine);
  for (int i = 0; i < 4; ++i)
    Line(c, x + 64 + i * 24, y - 120, x + 64 + i * 24, y - 84, kInk.WithAlpha(0.4), 3);
  cairo_restore(cr);
  // Each row holds centre x, centre y and an angle in degrees. The state is saved for each pill,
  // or the turns would add up.
  const double pills[][3] = {{x - 40, y + 110, 20}, {x - 90, y + 90, -30}, {x + 20, y + 132, 70}};
  for (const auto& p : pills) {
    cairo_save(cr);
    Turn(c, p[0], p[1], p[2]);
    c.RoundedRect(p[0] - 24, p[1] - 11, 48, 22, 11);
    c.FillStroke(Muted(kCream, 0.3), kInk, 4);
    cairo_rectangle(cr, p[0], p[1] - 9, 22, 18);
    c.Fill(red);
    cairo_restore(cr);
  }
}

}  // namespace

namespace EventCardArt {
// An id that DrawObject doesn't know gives a card with its background and no object.
void DrawClueCard(ArtCanvas& c, int id) {
  DiscoveryCard(c);
  EventCardClues::DrawObject(c, id);
}

bool Write(const std::filesystem::path& dir) {
  // The inner lambda copies id, so the drawing function it returns doesn't depend on the loop
  // variable.
  const auto clue = [](int id) { return [id](ArtCanvas& c) { DrawClueCard(c, id); }; };
  for (int id = 0; id < EventCardClues::kCount; ++id)
    if (!SpriteSheet::WritePicture(dir, "img_clue_card_" + std::to_string(id), kW, kH, clue(id)))
      return false;
  // The names are used exactly as written here, so renaming a painter doesn't change its picture's
  // name. The four game-over numbers are tied to their painters by this table alone.
  const std::pair<const char*, void (*)(ArtCanvas&)> special[] = {
      {"img_item_Magnifying Glass", MagnifyingGlass},
      {"img_item_rebirth", RebirthStone},
      {"img_item_buff", HealingPotion},
      {"img_gameover_0", Hunger},
      {"img_gameover_1", Mind},
      {"img_gameover_2", Loneliness},
      {"img_gameover_3", Health},
  };
  for (const auto& [name, draw] : special)
    if (!SpriteSheet::WritePicture(dir, name, kW, kH, draw)) return false;
  return true;
}
}  // namespace EventCardArt
