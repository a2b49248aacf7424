// The island's places, part two: sunrise to raft.
#include <cmath>

#include "tools/art/Palette.h"
#include "tools/art/SceneCardKit.h"
#include "tools/art/SceneCardScenes.h"

using namespace Palette;
using namespace SceneKit;

namespace {
// Palms and bushes in one flat colour, for back-lit or far shapes.
void PalmShade(ArtCanvas& c, double x, double y, double h, double lean, double s, const Rgb& col,
               double lw = 5) {
  // Leaves and trunk differ only by a Lighter(0.05) step of the same colour, so the palm reads as
  // one flat shape while the trunk can still be made out.
  Palm(c, x, y, h, lean, s, col, col.Lighter(0.05), lw);
}

// Draws a ring lying on water: the height is 0.3 of the width, so r = 110 gives a half-height of
// 33. The stroke uses up the path but leaves the line width at 3 and the colour at col, so callers
// must set their own before stroking again.
void Ripple(ArtCanvas& c, double x, double y, double r, const Rgb& col) {
  c.Ellipse(x, y, r, r * 0.3);
  c.SetColor(col);
  cairo_set_line_width(c.cr(), 3);
  cairo_stroke(c.cr());
}

// A sky over a sea at horizon hz, shore from shoreY down.
void ShoreBase(ArtCanvas& c, double hz, double shoreY, const Rgb& skyTop, const Rgb& skyLow,
               const Rgb& seaTop, const Rgb& seaLow, const Rgb& sand, uint32_t seed) {
  // The sky runs 2 past the horizon and the sea, painted next, covers the overlap, so no seam
  // shows between them.
  GradRect(c, -10, hz + 2, skyTop, skyLow);
  // The sea goes 20 below shoreY because the shore points dip as low as shoreY + 10. With shoreY =
  // 590 the water ends at 610 and the lowest shore point is at 600, so no gap opens between them.
  Sea(c, hz, shoreY + 20, seaTop, seaLow, kCream, 0.25, seed);
  // The end points lie 20 outside the 700-wide card on both sides, which keeps the ends of the
  // curve out of sight.
  const Pt shore[] = {{-20, shoreY + 10}, {230, shoreY - 8}, {480, shoreY + 6}, {720, shoreY - 12}};
  Ground(c, shore, 4, sand, sand.Darker(0.85));
}
}  // namespace

namespace SceneCards {
// Paints back to front: sky, rays, clouds, sun, sea, sand, then palms and birds. Later shapes
// cover earlier ones, so moving a call changes what is hidden.
void Sunrise(ArtCanvas& c) {
  const double hz = 420;
  cairo_t* cr = c.cr();
  // GradRect takes just two colours, so this three-colour sky builds its own cairo gradient. Its
  // axis runs from y = 0 to the horizon, which makes the stop at 0.6 fall at y = 252.
  cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, hz);
  const Rgb stops[] = {Mix(kLagoon, kSea, 0.1), Mix(kCoral, kCream, 0.45), kSun.Lighter(0.45)};
  const double at[] = {0, 0.6, 1};
  for (int i = 0; i < 3; ++i)
    cairo_pattern_add_color_stop_rgb(sky, at[i], stops[i].r, stops[i].g, stops[i].b);
  cairo_new_path(cr);
  cairo_rectangle(cr, -10, -10, W + 20, hz + 12);
  cairo_set_source(cr, sky);
  cairo_fill(cr);
  // The context holds its own reference to the pattern since cairo_set_source, so this releases
  // only the reference made here.
  cairo_pattern_destroy(sky);
  // Soft rays fanning from the rising sun.
  for (int i = 0; i < 9; ++i) {
    // Angles grow clockwise because y points down, so pi to 2 pi is the half above the horizon.
    // The centres are 20 degrees apart: i = 0 gives 190, i = 4 gives 270, straight up, and i = 8
    // gives 350. Each ray is 0.12 radians wide, about 7 degrees.
    const double a = M_PI + (i + 0.5) * M_PI / 9;
    cairo_new_path(cr);
    cairo_move_to(cr, 350, hz);
    // With a current point at the sun, cairo_arc first draws a line out to the start of the arc,
    // and closing the path makes the wedge. Radius 800 is beyond the far corners of the sky, about
    // 547 away, so the outer edge is never seen.
    cairo_arc(cr, 350, hz, 800, a - 0.06, a + 0.06);
    cairo_close_path(cr);
    c.SetColor(kCream.WithAlpha(0.22));
    cairo_fill(cr);
  }
  // Long thin clouds lit from below.
  const double clouds[][3] = {{60, 150, 240}, {420, 110, 220}, {470, 250, 170}, {90, 290, 150}};
  for (const auto& k : clouds) {
    c.RoundedRect(k[0], k[1], k[2], 26, 13);
    c.FillStroke(Mix(kCoral, kCream, 0.55), kInk, 4);
    c.RoundedRect(k[0] + 20, k[1] + 14, k[2] - 40, 8, 4);
    c.Fill(kSun.Lighter(0.3).WithAlpha(0.8));
  }
  // The sun's centre is 10 below the horizon, so the clip cuts it there and only the upper part
  // shows. The restore is essential: a clip can't be widened again, and without it the sea and
  // sand would be cut away too.
  cairo_save(cr);
  cairo_new_path(cr);
  cairo_rectangle(cr, 0, 0, W, hz);
  cairo_clip(cr);
  Sun(c, 350, hz + 10, 95, kSun, kSun.Lighter(0.3));
  cairo_restore(cr);
  Sea(c, hz, 600, Mix(kSea, kCoral, 0.25), kSea, kCream, 0.3, 41);
  // Gold path on the water.
  Rng rng(7);
  // t goes from 0 at the horizon to 1 nearest the viewer. The bars run from y = 430 to 580, narrow
  // from about 170 to 130, thicken from 7 to 10 and fade from 0.75 to 0.4.
  for (int i = 0; i < 10; ++i) {
    const double t = i / 9.0;
    // The generator is used twice per bar, first for the width and then for the sideways shift.
    // Adding, removing or reordering a draw changes every bar that follows.
    const double w = 170 - t * 40 + rng.Range(-15, 15);
    c.RoundedRect(350 - w / 2 + rng.Range(-20, 20), hz + 10 + t * 150, w, 7 + t * 3, 4);
    c.Fill(kSun.Lighter(0.2).WithAlpha(0.75 - 0.35 * t));
  }
  // The foam points lie 18 to 20 above the sand points below, so the surf follows the water's
  // edge. Move both arrays together.
  const Pt foam[] = {{-20, 600}, {230, 585}, {480, 600}, {720, 580}};
  Foam(c, foam, 4);
  const Pt sand[] = {{-20, 620}, {230, 605}, {480, 620}, {720, 598}};
  Ground(c, sand, 4, Mix(kSand, kCoral, 0.12), Mix(kSand, kSunset, 0.3));
  // The specks start at 640, 20 below the lowest sand point, which keeps them off the water.
  Grain(c, 43, 90, 640, H, kCoral.WithAlpha(0.15));
  // The base at (30, 940) with lean 110 and height 620 puts the crown at (140, 320), so this palm
  // frames the left side. The next one leans the other way, to (620, 380).
  PalmShade(c, 30, 940, 620, 110, 1.1, Mix(kJungle, kCoral, 0.2));
  PalmShade(c, 690, 760, 380, -70, 0.8, Mix(kJungle, kCoral, 0.25));
  Bird(c, 520, 200, 1.1, kInk);
  Bird(c, 570, 220, 0.8, kInk);
  Bird(c, 200, 220, 0.7, kInk);
}

// The sky, sea and sand colours are all mixed with kStone, and so are the clouds and the palm. A
// new element in a pure palette colour would stand out from the grey weather.
void BeachRain(ArtCanvas& c) {
  const double hz = 420;
  const Rgb skyTop = Mix(kStone, kDeepSea, 0.3), skyLow = Mix(kStone, kCream, 0.55);
  ShoreBase(c, hz, 590, skyTop, skyLow, Mix(kSea, kStone, 0.5), Mix(kSea, kStone, 0.3),
            Mix(kSand, kStone, 0.35), 47);
  const Rgb cloud = Mix(kStone, kCream, 0.35);
  Cloud(c, 110, 90, 1.2, cloud);
  Cloud(c, 380, 60, 1.4, cloud.Darker(0.95));
  Cloud(c, 620, 130, 1.1, cloud);
  Cloud(c, 260, 220, 0.8, cloud.Lighter(0.1));
  Cloud(c, 540, 280, 0.6, cloud.Lighter(0.1));
  // Rain curtains towards the horizon.
  for (int i = 0; i < 3; ++i) {
    cairo_new_path(c.cr());
    // Each curtain is a slanted strip, 120 wide at the top and 130 at the horizon, its lower end
    // shifted to the right. The first runs from 60..180 at y = 230 to 90..220 at y = 420.
    const double x = 60 + i * 230;
    cairo_move_to(c.cr(), x, 230);
    cairo_line_to(c.cr(), x + 120, 230);
    cairo_line_to(c.cr(), x + 160, hz);
    cairo_line_to(c.cr(), x + 30, hz);
    cairo_close_path(c.cr());
    // The alpha goes from 0 at the top to 0.35 at the horizon, so the curtains come out of the
    // clouds without a hard upper edge.
    c.VerticalGradient(230, kStone.WithAlpha(0.0), hz, kStone.WithAlpha(0.35));
    cairo_fill(c.cr());
  }
  // ShoreBase puts the sand points at 600, 582, 596 and 578 for shoreY = 590. These sit 8 to 10
  // higher, so a change to that shoreY needs the same change here.
  const Pt foam[] = {{-20, 590}, {230, 572}, {480, 588}, {720, 568}};
  Foam(c, foam, 4, 0.8);
  // Puddles with rings.
  const double puddles[][3] = {{110, 760, 80}, {600, 720, 70}, {560, 900, 90}, {150, 920, 60}};
  for (const auto& p : puddles) {
    c.Ellipse(p[0], p[1], p[2], p[2] * 0.25);
    c.FillStroke(Mix(kLagoon, kStone, 0.45), kInk, 4);
    // The ring sizes and offsets are fractions of the puddle, so both rings stay inside it and
    // apart. For a half-width of 80 they have radii 28 and 14.4; the first spans -44 to 12 from
    // the centre and the second 13.6 to 42.4.
    Ripple(c, p[0] - p[2] * 0.2, p[1], p[2] * 0.35, kCream.WithAlpha(0.6));
    Ripple(c, p[0] + p[2] * 0.35, p[1] + 2, p[2] * 0.18, kCream.WithAlpha(0.6));
  }
  Palm(c, 660, 930, 560, -120, 1.05, Mix(kPalm, kStone, 0.35), Mix(kDriftwood, kStone, 0.35));
  // Rain comes last so that it falls in front of the palm and puddles. The two passes share a
  // slant but use different seeds, so the dark streaks don't simply repeat the light ones.
  Rain(c, 53, 320, 0.12, 55, kCream.WithAlpha(0.45));
  Rain(c, 54, 120, 0.12, 70, kDeepSea.WithAlpha(0.25));
}

void Lagoon(ArtCanvas& c) {
  const double hz = 340;
  DaySky(c, hz);
  Sun(c, 340, 105, 45, kSun, kSun);
  Cloud(c, 530, 150, 0.9, kCream);
  Cloud(c, 620, 230, 0.5, kCream);
  // The open sea beyond the reef, then the calm lagoon.
  Sea(c, hz, 380, kDeepSea.Lighter(0.15), kSea, kCream, 0.25, 59);
  cairo_t* cr = c.cr();
  const Pt reef[] = {{-20, 385}, {150, 375}, {350, 382}, {550, 372}, {720, 380}};
  // The reef is an outlined line made of two strokes: ink 16 wide, then sand 8 wide, leaving a
  // 4-wide ink edge on both sides. The curve is built again because cairo_stroke clears the path.
  Curve(c, reef, 5);
  c.SetColor(kInk);
  cairo_set_line_width(cr, 16);
  cairo_stroke(cr);
  Curve(c, reef, 5);
  c.SetColor(kSand.Lighter(0.3));
  cairo_set_line_width(cr, 8);
  cairo_stroke(cr);
  GradRect(c, 389, 760, Mix(kLagoon, kSea, 0.35), kLagoon.Lighter(0.3));
  // Sun glints and shallow sand shapes under the water.
  const double shoals[][4] = {{140, 560, 120, 22}, {560, 520, 110, 18}, {380, 650, 200, 26}};
  for (const auto& k : shoals) {
    c.Ellipse(k[0], k[1], k[2], k[3]);
    c.Fill(kSand.WithAlpha(0.35));
  }
  Rng rng(61);
  cairo_set_line_width(cr, 4);
  for (int i = 0; i < 24; ++i) {
    const double x = rng.Range(0, W), y = rng.Range(420, 740);
    // Glints get longer towards the viewer: about 15 at y = 420 and 34 at y = 740.
    const double l = 14 + (y - 400) * 0.06;
    cairo_new_path(cr);
    cairo_move_to(cr, x, y);
    // Both control points are 4 above the ends, which lifts the middle of the glint by 3.
    cairo_curve_to(cr, x + l * 0.3, y - 4, x + l * 0.7, y - 4, x + l, y);
    c.SetColor(kCream.WithAlpha(0.55));
    cairo_stroke(cr);
  }
  // Little fish.
  for (const Pt& p : {Pt{180, 470}, Pt{215, 488}, Pt{520, 600}}) {
    c.Ellipse(p.x, p.y, 16, 7);
    c.Fill(kSea.Darker(0.8).WithAlpha(0.5));
    // The tail starts 2 inside the body, whose tip is at p.x + 16, so the two join; the fish faces
    // left. No colour is set for the tail, so it takes the source current at this point. Setting
    // another one before the fill would recolour it.
    cairo_new_path(cr);
    cairo_move_to(cr, p.x + 14, p.y);
    cairo_line_to(cr, p.x + 26, p.y - 7);
    cairo_line_to(cr, p.x + 26, p.y + 7);
    cairo_close_path(cr);
    cairo_fill(cr);
  }
  // Islets with palms at both sides.
  const double left[] = {-60, 480, 40, 430, 150, 445, 190, 480, 60, 500};
  c.Blob(left, 5, 0.5);
  c.FillStroke(kSand, kInk, kLine);
  Palm(c, 70, 460, 300, 50, 0.8, kLeaf, kTrunk);
  Bush(c, 20, 445, 40, kPalm, 4);
  const double right[] = {520, 430, 600, 400, 700, 395, 760, 430, 640, 450};
  c.Blob(right, 5, 0.5);
  c.FillStroke(kSand, kInk, kLine);
  Palm(c, 640, 420, 240, -40, 0.7, kLeaf, kTrunk);
  // The sand spit underfoot.
  const Pt foam[] = {{-20, 760}, {200, 742}, {460, 752}, {720, 735}};
  Foam(c, foam, 4);
  const Pt sand[] = {{-20, 775}, {200, 758}, {460, 768}, {720, 750}};
  Ground(c, sand, 4, kSand, kSand.Darker(0.88));
  Grain(c, 67, 60, 790, H, kSunset.WithAlpha(0.15));
  Shell(c, 610, 900, 1.0, kCoral.Lighter(0.3));
}

// The backdrop comes first and the temple, plaza and columns go over it in that order. The plaza's
// upper edge, around y = 500 to 510, covers the foot of the temple.
void Ruins(ArtCanvas& c) {
  JungleBackdrop(c, 520, 71);
  cairo_t* cr = c.cr();
  const Rgb stone = Mix(kStone, kSand, 0.35), moss = Mix(kPalm, kStone, 0.2);
  // A stepped temple, three tiers, a dark doorway.
  const double tiers[][4] = {{130, 390, 440, 110}, {180, 290, 340, 105}, {235, 195, 230, 100}};
  for (int t = 0; t < 3; ++t) {
    const auto& r = tiers[t];
    c.RoundedRect(r[0], r[1], r[2], r[3], 8);
    c.GradientFillStroke(r[1], stone.Lighter(0.1), r[1] + r[3], stone.Darker(0.82), kInk, kLine);
    // Width and colour are set again for each tier, since GradientFillStroke has just drawn an
    // outline with its own.
    cairo_set_line_width(cr, 3);
    c.SetColor(stone.Darker(0.7));
    for (int row = 1; row < 3; ++row) {
      const double y = r[1] + r[3] * row / 3;
      cairo_new_path(cr);
      cairo_move_to(cr, r[0] + 6, y);
      cairo_line_to(cr, r[0] + r[2] - 6, y);
      cairo_stroke(cr);
      // Odd rows start their upright joints 30 further right, half of the 60 spacing, which
      // staggers the blocks like brickwork. Each joint goes up from the row line by one third of
      // the tier.
      for (double x = r[0] + 40 + (row % 2) * 30; x < r[0] + r[2] - 20; x += 60) {
        cairo_new_path(cr);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x, y - r[3] / 3);
        cairo_stroke(cr);
      }
    }
  }
  c.RoundedRect(300, 120, 100, 80, 10);
  c.FillStroke(stone, kInk, kLine);
  cairo_new_path(cr);
  cairo_move_to(cr, 315, 200);
  cairo_line_to(cr, 315, 160);
  // The arc from pi to 2 pi goes over the top, since y points down. It starts exactly at (315,
  // 160), where the left side ends, and finishes at (385, 160) for the right side.
  cairo_arc(cr, 350, 160, 35, M_PI, 2 * M_PI);
  cairo_line_to(cr, 385, 200);
  cairo_close_path(cr);
  c.FillStroke(kInk.Lighter(0.15), kInk, 5);
  // A carved sun disc on the middle tier.
  c.Ellipse(350, 342, 32, 32);
  c.FillStroke(stone.Lighter(0.15), kInk, 4);
  c.Ellipse(350, 342, 14, 14);
  c.FillStroke(Mix(stone, kSun, 0.35), kInk, 3);
  // Moss and hanging creepers.
  const double mossAt[][3] = {{170, 392, 60}, {480, 392, 70}, {250, 292, 50}, {420, 198, 40}};
  for (const auto& m : mossAt) {
    cairo_new_path(cr);
    cairo_move_to(cr, m[0] - m[2], m[1]);
    // The upper edge stays flat on the ledge while the control points pull the lower edge down by
    // 30 on the left and 14 on the right, giving a lopsided clump.
    cairo_curve_to(cr, m[0] - m[2] * 0.5, m[1] + 30, m[0] + m[2] * 0.5, m[1] + 14, m[0] + m[2],
                   m[1]);
    cairo_close_path(cr);
    c.FillStroke(moss, kInk, 4);
  }
  Vine(c, 200, 290, 160, 10, kPalm);
  Vine(c, 470, 195, 220, -10, kPalm);
  Vine(c, 560, 390, 90, 6, kPalm);
  // Stone plaza underfoot.
  const Pt plaza[] = {{-20, 510}, {200, 500}, {500, 500}, {720, 510}};
  Ground(c, plaza, 4, Mix(stone, kPalm, 0.25), Mix(stone, kJungle, 0.45));
  cairo_set_line_width(cr, 3);
  c.SetColor(kInk.WithAlpha(0.18));
  for (int row = 0; row < 6; ++row) {
    // The gaps between paving lines grow by 24 each time, for perspective: y is 540, 582, 648,
    // 738, 852 and 990. The last is already below the card.
    const double y = 540 + row * row * 12 + row * 30;
    cairo_new_path(cr);
    cairo_move_to(cr, -10, y);
    cairo_line_to(cr, W + 10, y);
    cairo_stroke(cr);
  }
  // The joints spread from 60 apart at y = 505 to 180 apart at the bottom edge, all aimed at one
  // point above the plaza; k = 0 stays upright.
  for (int k = -6; k <= 6; ++k) {
    cairo_new_path(cr);
    cairo_move_to(cr, 350 + k * 60, 505);
    cairo_line_to(cr, 350 + k * 180, H);
    cairo_stroke(cr);
  }
  // Broken columns at the edges.
  for (int s = -1; s <= 1; s += 2) {
    const double x = s < 0 ? 70 : 630, top = s < 0 ? 330 : 420;
    c.RoundedRect(x - 50, top, 100, 760 - top, 10);
    c.GradientFillStroke(top, stone.Lighter(0.1), 760, stone.Darker(0.78), kInk, kLine);
    // Seven x, y pairs form the jagged broken top. The first five make the uneven edge and the
    // last two the flat underside, and the shape is 8 wider than the shaft on both sides.
    const double cap[] = {x - 58,  top + 4, x - 30,  top - 14, x + 10,   top + 8, x + 35,
                          top - 8, x + 58,  top + 6, x + 58,   top + 34, x - 58,  top + 34};
    cairo_new_path(cr);
    cairo_move_to(cr, cap[0], cap[1]);
    for (int i = 1; i < 7; ++i) cairo_line_to(cr, cap[2 * i], cap[2 * i + 1]);
    cairo_close_path(cr);
    c.FillStroke(stone.Lighter(0.15), kInk, 5);
    cairo_set_line_width(cr, 3);
    c.SetColor(stone.Darker(0.7));
    for (double gx = x - 25; gx <= x + 25; gx += 25) {
      cairo_new_path(cr);
      cairo_move_to(cr, gx, top + 45);
      cairo_line_to(cr, gx, 740);
      cairo_stroke(cr);
    }
    // The base goes on after the shaft and grooves: it spans 740 to 780, hiding the shaft's end at
    // 760 and meeting the grooves where they stop.
    c.RoundedRect(x - 65, 740, 130, 40, 8);
    c.FillStroke(stone.Darker(0.9), kInk, 5);
    // Subtracting s * 20 moves the vine towards the middle of the card on both columns: x = 90 on
    // the left, 610 on the right.
    Vine(c, x - s * 20, top + 20, 260, 10, kPalm);
  }
  Rock(c, 560, 930, 160, 80, stone, kLine, 77);
  Fern(c, 10, 990, -60, 220, kPalm);
  Fern(c, 690, 990, -120, 200, kPalm);
}

void Hill(ArtCanvas& c) {
  const double hz = 380;
  DaySky(c, hz);
  Sun(c, 580, 110, 50, kSun, kSun);
  Cloud(c, 160, 120, 1.0, kCream);
  Cloud(c, 390, 230, 0.6, kCream);
  Bird(c, 300, 130, 0.9, kInk);
  Sea(c, hz, 470, kSea, kSea.Lighter(0.3), kCream, 0.3, 83);
  // Rolling hills, far to near.
  const Pt far[] = {{-20, 420}, {150, 380}, {330, 420}, {500, 400}, {720, 430}};
  Ground(c, far, 5, Mix(kPalm, kLagoon, 0.35), Mix(kPalm, kLagoon, 0.2), 4);
  const Pt mid[] = {{-20, 520}, {120, 470}, {300, 500}, {520, 330}, {720, 360}};
  Ground(c, mid, 5, kPalm.Lighter(0.15), kPalm);
  // A lone tree on the rise.
  c.RoundedRect(560, 250, 22, 110, 8);
  c.FillStroke(kWood, kInk, 5);
  Bush(c, 570, 235, 60, kJungle.Lighter(0.1));
  const Pt nearHill[] = {{-20, 620}, {200, 560}, {420, 590}, {720, 640}};
  Ground(c, nearHill, 4, Mix(kPalm, kSun, 0.25), kPalm.Darker(0.85));
  // Grass tufts and flowers.
  cairo_t* cr = c.cr();
  Rng rng(89);
  for (int i = 0; i < 26; ++i) {
    const double x = rng.Range(10, W - 10), y = rng.Range(640, H - 20);
    // Keeps the middle of the card clear of grass down to y = 900. Both random numbers are drawn
    // before this test, so changing the cleared area doesn't move the remaining tufts; it also
    // means fewer than 26 may be drawn.
    if (x > 170 && x < 530 && y < 900) continue;
    cairo_new_path(cr);
    // Three blades fan out from bases 6 apart to tips 12 apart. They share one path, so a single
    // stroke paints them all.
    for (int k = -1; k <= 1; ++k) {
      cairo_move_to(cr, x + k * 6, y);
      cairo_line_to(cr, x + k * 12, y - 18);
    }
    c.SetColor(kJungle.WithAlpha(0.6));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
  }
  // The flowers have fixed places, all to the left or right of the strip that the grass loop
  // leaves empty.
  Flower(c, 70, 800, 11, kCoral, kSun);
  Flower(c, 120, 880, 9, kCream, kSun);
  Flower(c, 630, 760, 11, kSun, kCoral);
  Flower(c, 590, 890, 10, kCoral, kSun);
  Flower(c, 40, 680, 8, kCream, kSun);
  Flower(c, 670, 930, 9, kCream, kSun);
}

void Fog(ArtCanvas& c) {
  const Rgb mist = Mix(kCream, kStone, 0.28);
  GradRect(c, -10, H + 10, Mix(kCream, kStone, 0.4), mist.Lighter(0.2));
  c.Ellipse(470, 170, 60, 60);
  c.Fill(kCream.WithAlpha(0.7));
  cairo_t* cr = c.cr();
  // Layers of trees fading into the fog.
  const double fade[] = {0.75, 0.5, 0.25};
  for (int l = 0; l < 3; ++l) {
    // A larger fade value means more mist in the colour: the first, farthest layer is 75% mist and
    // the last 25%.
    const Rgb col = Mix(Mix(kJungle, kStone, 0.3), mist, fade[l]);
    const double base = 430 + l * 80;
    for (int i = 0; i < 4; ++i) {
      // Trees are 190 apart and the middle layer is shifted by half of that, so the rows don't
      // line up: 60, 250, 440, 630, then 135, 325, 515, 705.
      const double x = 60 + i * 190 + (l % 2) * 95 - l * 20;
      cairo_save(cr);
      // The palm is painted whole into an off-screen group and then laid down at one opacity.
      // Fading its leaves, trunk and outlines one by one would let the overlaps show through. Each
      // push needs its matching pop.
      cairo_push_group(cr);
      PalmShade(c, x, base + 40, 220 + l * 40 + (i % 2) * 40, (i % 2 ? -30 : 30), 0.6 + l * 0.12,
                col, 4);
      cairo_pop_group_to_source(cr);
      cairo_paint_with_alpha(cr, 0.55 + l * 0.2);
      cairo_restore(cr);
    }
    const Pt g[] = {{-20, base + 30}, {250, base + 10}, {500, base + 25}, {720, base + 5}};
    cairo_push_group(cr);
    Ground(c, g, 4, col, col, 4);
    cairo_pop_group_to_source(cr);
    // Opacity rises with nearness, 0.6, 0.75, 0.9. The fog band follows inside the same loop, so
    // it veils this layer and the ones behind it but not the nearer ones still to come.
    cairo_paint_with_alpha(cr, 0.6 + l * 0.15);
    // A band of fog over the layer.
    GradRect(c, base - 160, base + 60, mist.WithAlpha(0), mist.WithAlpha(0.55));
  }
  const Pt sand[] = {{-20, 700}, {220, 680}, {480, 690}, {720, 672}};
  Ground(c, sand, 4, Mix(kSand, kStone, 0.3), Mix(kSand, kStone, 0.45));
  Palm(c, 40, 940, 520, 80, 1.0, Mix(kPalm, kStone, 0.4), Mix(kDriftwood, kStone, 0.3));
  Bush(c, 670, 720, 70, Mix(kPalm, kStone, 0.45));
  // Drifting wisps near the ground.
  const double wisps[][3] = {{120, 760, 200}, {460, 820, 260}, {300, 620, 240}, {80, 900, 220}};
  // The wisps come last so they drift across the palm and bush as well as the sand.
  for (const auto& k : wisps) {
    c.RoundedRect(k[0], k[1], k[2], 30, 15);
    c.Fill(kCream.WithAlpha(0.45));
  }
}

// Runs in the same order as Sunrise, with a four-colour sky. The palms and the bush share one
// shade colour, so they read as silhouettes against the light.
void Dusk(ArtCanvas& c) {
  const double hz = 430;
  cairo_t* cr = c.cr();
  cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, hz);
  const Rgb stops[] = {Mix(kNight, kDeepSea, 0.3), Mix(kNight, kCoral, 0.45), kCoral,
                       kSunset.Lighter(0.2)};
  const double at[] = {0, 0.45, 0.8, 1};
  for (int i = 0; i < 4; ++i)
    cairo_pattern_add_color_stop_rgb(sky, at[i], stops[i].r, stops[i].g, stops[i].b);
  cairo_new_path(cr);
  cairo_rectangle(cr, -10, -10, W + 20, hz + 12);
  cairo_set_source(cr, sky);
  cairo_fill(cr);
  cairo_pattern_destroy(sky);
  Stars(c, 97, 26, 0, 0, W, 170, kCream);
  // The sky colour given to the moon is the same mix as the first gradient stop. If the top of the
  // sky changes, change it here as well.
  Moon(c, 140, 110, 26, kCream, Mix(kNight, kDeepSea, 0.3), true);
  const double clouds[][3] = {{300, 200, 260}, {40, 300, 200}, {480, 320, 180}};
  for (const auto& k : clouds) {
    c.RoundedRect(k[0], k[1], k[2], 24, 12);
    c.FillStroke(Mix(kNight, kCoral, 0.6), kInk, 4);
    c.RoundedRect(k[0] + 20, k[1] + 14, k[2] - 40, 7, 3);
    c.Fill(kSunset.Lighter(0.2).WithAlpha(0.8));
  }
  // The centre is 25 below the horizon and the radius 60, so only the top 35 of the sun should
  // show; the clip hides the rest and must be undone before the sea is drawn.
  cairo_save(cr);
  cairo_new_path(cr);
  cairo_rectangle(cr, 0, 0, W, hz);
  cairo_clip(cr);
  Sun(c, 480, hz + 25, 60, kSunset.Lighter(0.2), kCoral);
  cairo_restore(cr);
  Sea(c, hz, 600, Mix(kDeepSea, kCoral, 0.25), Mix(kDeepSea, kNight, 0.3), kSunset, 0.3, 101);
  Rng rng(3);
  for (int i = 0; i < 8; ++i) {
    // Like the gold path in Sunrise but centred on this sun's x = 480. The bars narrow from about
    // 90 to 60 and fade from 0.6 to 0.3 as they come nearer.
    const double t = i / 7.0, w = 90 - t * 30 + rng.Range(-10, 10);
    c.RoundedRect(480 - w / 2 + rng.Range(-15, 15), hz + 10 + t * 130, w, 6 + 3 * t, 3);
    c.Fill(kSunset.WithAlpha(0.6 - 0.3 * t));
  }
  const Pt foam[] = {{-20, 600}, {230, 585}, {480, 600}, {720, 580}};
  Foam(c, foam, 4, 0.5);
  const Pt sand[] = {{-20, 618}, {230, 602}, {480, 615}, {720, 596}};
  const Rgb duskSand = Mix(kSand, Mix(kNight, kCoral, 0.4), 0.55);
  Ground(c, sand, 4, duskSand, Mix(duskSand, kNight, 0.4));
  const Rgb shade = Mix(kNight, kJungle, 0.35);
  PalmShade(c, 60, 930, 600, 60, 1.1, shade);
  PalmShade(c, 150, 660, 330, 30, 0.7, shade);
  Bush(c, 650, 640, 80, shade);
  Bird(c, 360, 250, 1.0, kInk);
  Bird(c, 410, 280, 0.7, kInk);
}

void Fishing(ArtCanvas& c) {
  const double hz = 360;
  DaySky(c, hz);
  Sun(c, 160, 120, 46, kSun, kSun);
  Cloud(c, 480, 150, 0.9, kCream);
  Sea(c, hz, H, kSea, kSea.Darker(0.8), kCream, 0.3, 107);
  cairo_t* cr = c.cr();
  // A small pier running out from the right.
  const double deckY = 470;
  for (double x : {440.0, 520.0, 600.0, 680.0}) {
    // Posts further right are nearer, so they reach lower: 110 long at x = 440 and 146 at x = 680.
    // The ring below repeats the same sum to sit at the foot of the post. The deck is drawn later
    // and covers the upper ends.
    c.RoundedRect(x - 10, deckY, 20, 110 + (x - 440) * 0.15, 8);
    c.FillStroke(kWood.Darker(0.85), kInk, 5);
    c.Ellipse(x, deckY + 110 + (x - 440) * 0.15, 22, 6);
    c.SetColor(kCream.WithAlpha(0.6));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
  }
  cairo_new_path(cr);
  cairo_move_to(cr, 420, deckY - 24);
  cairo_line_to(cr, 740, deckY - 40);
  cairo_line_to(cr, 740, deckY + 10);
  cairo_line_to(cr, 420, deckY + 8);
  cairo_close_path(cr);
  c.FillStroke(kDriftwood, kInk, kLine);
  cairo_set_line_width(cr, 3);
  c.SetColor(kWood.WithAlpha(0.6));
  for (double x = 460; x < 740; x += 40) {
    cairo_new_path(cr);
    // The upper end follows the sloping back edge of the deck, which rises 16 over 320, hence
    // 0.05. At x = 740 this gives deckY - 40, the corner of the outline above.
    cairo_move_to(cr, x, deckY - 24 - (x - 420) * 0.05);
    cairo_line_to(cr, x, deckY + 8);
    cairo_stroke(cr);
  }
  // The bucket with a catch.
  c.RoundedRect(600, deckY - 90, 60, 62, 10);
  c.FillStroke(kLagoon.Darker(0.8), kInk, 5);
  c.Ellipse(615, deckY - 98, 14, 22);
  c.FillStroke(kSunset, kInk, 4);
  // Rocks in front, with a rod wedged between them.
  cairo_new_path(cr);
  cairo_move_to(cr, 150, 860);
  cairo_curve_to(cr, 160, 700, 200, 520, 280, 400);
  c.SetColor(kInk);
  cairo_set_line_width(cr, 14);
  // The path is kept for the second stroke, so wood 7 wide over ink 14 wide leaves a 3.5 outline
  // on both sides.
  cairo_stroke_preserve(cr);
  c.SetColor(kWood);
  cairo_set_line_width(cr, 7);
  cairo_stroke(cr);
  c.Ellipse(175, 720, 14, 14);
  c.FillStroke(kStone, kInk, 4);
  cairo_new_path(cr);
  // The line starts at the rod's tip, (280, 400), and ends at (330, 520), inside the bobber drawn
  // later. Move all three together.
  cairo_move_to(cr, 280, 400);
  cairo_curve_to(cr, 300, 420, 320, 470, 330, 520);
  c.SetColor(kInk);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  // Bobber and rings.
  Ripple(c, 330, 528, 26, kCream.WithAlpha(0.8));
  Ripple(c, 330, 528, 44, kCream.WithAlpha(0.45));
  c.Ellipse(330, 522, 10, 10);
  c.FillStroke(kCoral, kInk, 3);
  // A fish leaping.
  cairo_save(cr);
  // From here the fish is drawn around its own centre with the nose towards negative x. The turn
  // of -0.5 radians, about 29 degrees anticlockwise, puts the nose lower than the tail. The
  // restore returns to card coordinates for the drops.
  cairo_translate(cr, 110, 470);
  cairo_rotate(cr, -0.5);
  c.Ellipse(0, 0, 34, 15);
  c.FillStroke(kLagoon.Darker(0.85), kInk, 4);
  cairo_new_path(cr);
  cairo_move_to(cr, 30, 0);
  cairo_line_to(cr, 52, -14);
  cairo_line_to(cr, 52, 14);
  cairo_close_path(cr);
  c.FillStroke(kLagoon.Darker(0.85), kInk, 4);
  c.Ellipse(-18, -3, 3, 3);
  c.Fill(kInk);
  cairo_restore(cr);
  for (int i = 0; i < 3; ++i) {
    c.Ellipse(70 + i * 18, 530 - i * 14, 5, 5);
    c.Fill(kCream.WithAlpha(0.8));
  }
  // Rocky shore underfoot.
  const Rgb rock = Mix(kStone, kSand, 0.3);
  const Pt shore[] = {{-20, 700}, {200, 680}, {460, 700}, {720, 685}};
  Foam(c, shore, 4);
  const Pt sand[] = {{-20, 715}, {200, 695}, {460, 712}, {720, 698}};
  // Ground fills everything from this curve to below the card, so anything meant to stand on the
  // shore must be drawn after it.
  Ground(c, sand, 4, kSand, kSand.Darker(0.86));
  Rock(c, 120, 900, 230, 180, rock, kLine, 111);
  Rock(c, 40, 800, 150, 110, rock.Darker(0.9), kLine, 112);
  Rock(c, 640, 920, 180, 120, rock.Darker(0.95), kLine, 113);
}

void StarrySky(ArtCanvas& c) {
  GradRect(c, -10, 760, kNight.Darker(0.8), Mix(kNight, kDeepSea, 0.6));
  cairo_t* cr = c.cr();
  // The milky way as a soft diagonal band.
  cairo_save(cr);
  // Moves the origin to the middle of the band and tilts it about 31 degrees, rising to the right.
  // The four ellipses shrink from 600 by 90 to 360 by 30, and their 0.08 layers add up to about
  // 0.28 at the core, which gives a soft edge.
  cairo_translate(cr, 350, 330);
  cairo_rotate(cr, -0.55);
  for (int i = 0; i < 4; ++i) {
    c.Ellipse(0, 0, 600 - i * 80, 90 - i * 20);
    c.Fill(Mix(kLagoon, kCoral, 0.3).WithAlpha(0.08));
  }
  cairo_restore(cr);
  Stars(c, 131, 160, 0, 0, W, 720, kCream);
  Rng rng(137);
  for (int i = 0; i < 120; ++i) {
    // t runs along the band and off across it. The spread narrows towards both ends: up to 60 at t
    // = 0, 30 at t = 0.5 and nothing at the tips.
    const double t = rng.Range(-1, 1), off = rng.Range(-60, 60) * (1 - std::fabs(t));
    // This is the rotation and shift used for the band, worked out by hand. The centre (350, 330)
    // and the angle -0.55 must match the ones above, or the star dust slides off the glow.
    const double x = 350 + t * 500 * std::cos(-0.55) - off * std::sin(-0.55);
    const double y = 330 + t * 500 * std::sin(-0.55) + off * std::cos(-0.55);
    c.Ellipse(x, y, 1.6, 1.6);
    c.Fill(kCream.WithAlpha(0.7));
  }
  // A few bright stars and a constellation.
  const Pt constel[] = {{90, 130}, {150, 90}, {220, 120}, {260, 200}, {200, 250}};
  cairo_new_path(cr);
  // With no current point, cairo treats the first line_to as a move_to, so the loop needs no
  // special first step.
  for (int i = 0; i < 5; ++i) cairo_line_to(cr, constel[i].x, constel[i].y);
  c.SetColor(kCream.WithAlpha(0.3));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  for (const Pt& p : constel) {
    Glow(c, p.x, p.y, 16, kSun, 0.5);
    c.Ellipse(p.x, p.y, 5, 5);
    c.Fill(kSun.Lighter(0.5));
  }
  // A shooting star.
  cairo_new_path(cr);
  cairo_move_to(cr, 640, 60);
  cairo_line_to(cr, 480, 170);
  // The gradient has the same end points as the line, so it fades along it: clear at (640, 60) and
  // 0.9 opaque at (480, 170), where the head is drawn next.
  cairo_pattern_t* tail = cairo_pattern_create_linear(640, 60, 480, 170);
  cairo_pattern_add_color_stop_rgba(tail, 0, 1, 0.96, 0.9, 0);
  cairo_pattern_add_color_stop_rgba(tail, 1, 1, 0.96, 0.9, 0.9);
  cairo_set_source(cr, tail);
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  cairo_pattern_destroy(tail);
  Glow(c, 480, 170, 24, kSun, 0.6);
  c.Ellipse(480, 170, 6, 6);
  c.Fill(kCream);
  // A low dark hill with a palm, under the sky.
  const Rgb hill = Mix(kJungle, kNight, 0.6);
  const Pt far[] = {{-20, 700}, {200, 660}, {450, 690}, {720, 650}};
  Ground(c, far, 4, Mix(kDeepSea, kNight, 0.5), Mix(kDeepSea, kNight, 0.6), 4);
  const Pt near[] = {{-20, 760}, {250, 720}, {520, 745}, {720, 730}};
  Ground(c, near, 4, hill, Mix(hill, kNight, 0.5));
  PalmShade(c, 640, 760, 300, -40, 0.8, hill.Lighter(0.05));
  Bush(c, 60, 760, 60, hill.Lighter(0.08));
  Stars(c, 139, 8, 0, 720, W, H, kLagoon.WithAlpha(0.3));
}

void Waterfall(ArtCanvas& c) {
  // The sky can stop at 260 because the cliff's upper edge starts no lower than 190 and the rock
  // covers the rest.
  GradRect(c, -10, 260, kDaySkyTop, kHaze);
  Cloud(c, 560, 60, 0.6, kCream);
  Cloud(c, 120, 40, 0.45, kCream);
  cairo_t* cr = c.cr();
  const Rgb rock = Mix(kStone, kPalm, 0.15);
  // The cliff wall with a notch for the falls.
  cairo_new_path(cr);
  cairo_move_to(cr, -20, 190);
  cairo_curve_to(cr, 100, 160, 200, 180, 260, 150);
  // This level stretch from x = 260 to 440 is the lip of the falls. The water starts at 268 and
  // ends at 432, leaving 8 of rock on both sides.
  cairo_line_to(cr, 440, 150);
  cairo_curve_to(cr, 520, 170, 600, 140, 720, 180);
  cairo_line_to(cr, 720, 560);
  cairo_line_to(cr, -20, 560);
  cairo_close_path(cr);
  c.GradientFillStroke(150, rock, 560, rock.Darker(0.7), kInk, kLine);
  cairo_set_line_width(cr, 4);
  c.SetColor(rock.Darker(0.75));
  for (int i = 0; i < 5; ++i) {
    cairo_new_path(cr);
    // Each pass draws one crack left of the falls and one right. They stop at 230 and 470, the
    // width of the water at its foot, and the outer ends shift by 30 on alternate rows.
    cairo_move_to(cr, 20 + (i % 2) * 30, 250 + i * 60);
    cairo_curve_to(cr, 90, 240 + i * 60, 160, 260 + i * 60, 230, 245 + i * 60);
    cairo_move_to(cr, 470, 245 + i * 60);
    cairo_curve_to(cr, 540, 260 + i * 60, 610, 240 + i * 60, 690 - (i % 2) * 30, 250 + i * 60);
    cairo_stroke(cr);
  }
  // Jungle on the cliff top.
  Palm(c, 90, 185, 105, 25, 0.5, kLeaf, kTrunk, 5);
  Palm(c, 620, 190, 95, -20, 0.48, kLeaf, kTrunk, 5);
  for (int i = 0; i < 6; ++i) {
    // Leaves out the bushes at x = 240 and 370, which would block the mouth of the falls. The two
    // small bushes after the loop dress its edges instead.
    if (i == 2 || i == 3) continue;
    Bush(c, i * 130 - 20, 170 + (i % 2) * 16, 55, kPalm, 4);
  }
  Bush(c, 245, 150, 30, kPalm.Lighter(0.1), 4);
  Bush(c, 455, 152, 30, kPalm.Lighter(0.1), 4);
  // Falling water.
  cairo_new_path(cr);
  cairo_move_to(cr, 268, 150);
  cairo_curve_to(cr, 250, 250, 240, 420, 230, 520);
  cairo_line_to(cr, 470, 520);
  cairo_curve_to(cr, 460, 420, 450, 250, 432, 150);
  cairo_close_path(cr);
  c.GradientFillStroke(90, kLagoon.Lighter(0.35), 520, kLagoon, kInk, kLine);
  cairo_set_line_width(cr, 5);
  Rng rng(151);
  for (int i = 0; i < 9; ++i) {
    const double x = 280 + i * 18;
    // A streak begins between 165 and 265 and is 100 to 230 long, so it ends by 495, above the
    // foot of the water at 520.
    const double y0 = 165 + rng.Range(0, 100), y1 = y0 + rng.Range(100, 230);
    cairo_new_path(cr);
    cairo_move_to(cr, x, y0);
    cairo_line_to(cr, x - (y1 - y0) * 0.03, y1);
    c.SetColor(kCream.WithAlpha(0.75));
    cairo_stroke(cr);
  }
  // Mist, pool and a faint rainbow.
  const Rgb bands[] = {kCoral, kSun, kPalm, kLagoon};
  for (int i = 0; i < 4; ++i) {
    cairo_new_path(cr);
    // The radius drops by 12 per colour and the line is 12 wide, so the bands touch without
    // overlapping. The angles, about 194 to 252 degrees, cover just the upper left part of the
    // circle.
    cairo_arc(cr, 350, 560, 300 - i * 12, M_PI * 1.08, M_PI * 1.4);
    c.SetColor(bands[i].WithAlpha(0.35));
    cairo_set_line_width(cr, 12);
    cairo_stroke(cr);
  }
  const Pt bank[] = {{-20, 540}, {200, 530}, {500, 530}, {720, 540}};
  Ground(c, bank, 4, Mix(kSand, kPalm, 0.3), Mix(kSand, kPalm, 0.45));
  // The pool is wider than the card, -30 to 730, so its sides run out of view. Its height, 520 to
  // 700, matches the gradient's range.
  c.Ellipse(350, 610, 380, 90);
  c.GradientFillStroke(520, kLagoon, 700, kSea, kInk, kLine);
  for (int i = 0; i < 3; ++i) Ripple(c, 350, 560 + i * 22, 110 + i * 60, kCream.WithAlpha(0.5));
  const double mist[][3] = {
      {250, 540, 60}, {330, 528, 70}, {420, 532, 65}, {480, 548, 45}, {200, 552, 40}};
  for (const auto& m : mist) {
    c.Ellipse(m[0], m[1], m[2], m[2] * 0.55);
    c.FillStroke(kCream, kInk, 4);
  }
  // A second pass makes the puffs into one cloud: the outlines are all down already, and these
  // slightly smaller, borderless fills cover the ink where puffs overlap, leaving the outer
  // contour. Merging the two loops would bring inner lines back.
  for (const auto& m : mist) {
    c.Ellipse(m[0], m[1] + 4, m[2] - 4, m[2] * 0.55 - 4);
    c.Fill(kCream);
  }
  Rock(c, 60, 650, 170, 120, rock, kLine, 157);
  Rock(c, 650, 640, 160, 110, rock.Darker(0.9), kLine, 158);
  Fern(c, 10, 990, -60, 240, kPalm);
  Fern(c, 690, 990, -120, 240, kPalm);
  Leaf(c, {-20, 320}, {60, 300}, {150, 360}, 40, kJungle, 5);
  Leaf(c, {720, 300}, {640, 280}, {550, 340}, 40, kJungle.Lighter(0.1), 5);
}

void Raft(ArtCanvas& c) {
  const double hz = 330;
  DaySky(c, hz);
  Sun(c, 560, 120, 44, kSun, kSun);
  Cloud(c, 170, 130, 0.9, kCream);
  Bird(c, 380, 200, 1.0, kInk);
  Sea(c, hz, H, kSea.Lighter(0.1), kDeepSea, kCream, 0.35, 163);
  IsletFar(c, 120, hz, 0.9, kPalm);
  cairo_t* cr = c.cr();
  // Swells on the open water.
  Rng rng(167);
  for (int i = 0; i < 10; ++i) {
    // Swells lengthen towards the viewer, from 47.5 at y = 450 to 85 at y = 700.
    const double x = rng.Range(0, W), y = rng.Range(450, 700), l = 40 + (y - 400) * 0.15;
    cairo_new_path(cr);
    cairo_move_to(cr, x, y);
    cairo_curve_to(cr, x + l * 0.3, y - 10, x + l * 0.7, y - 10, x + l, y);
    c.SetColor(kCream.WithAlpha(0.5));
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
  }
  // The raft underfoot: logs converging away from us.
  const double topY = 720, x0 = 150, x1 = 550;
  c.Ellipse(350, 745, 290, 40);
  c.Fill(kDeepSea.Darker(0.8).WithAlpha(0.35));
  const int logs = 7;
  for (int i = 0; i < logs; ++i) {
    // ta and tb are the log's left and right edges as shares of the raft's width. The far end
    // spans 150 to 550 and the near end -40 to 740, so a log widens from about 57 to 111. The
    // middle one, i = 3, goes from 321..379 to 294..406.
    const double ta = double(i) / logs, tb = double(i + 1) / logs;
    const double ax = x0 + (x1 - x0) * ta, bx = x0 + (x1 - x0) * tb;
    const double ax2 = -40 + (W + 80) * ta, bx2 = -40 + (W + 80) * tb;
    cairo_new_path(cr);
    // The insets of 3 and 5 leave gaps between the logs, 6 wide at the far end and 10 at the near
    // end, which lies 20 below the card.
    cairo_move_to(cr, ax + 3, topY);
    cairo_line_to(cr, bx - 3, topY);
    cairo_line_to(cr, bx2 - 5, H + 20);
    cairo_line_to(cr, ax2 + 5, H + 20);
    cairo_close_path(cr);
    c.GradientFillStroke(topY, kDriftwood.Lighter(i % 2 ? 0.05 : 0.15), H, kWood, kInk, 5);
    // The cut end has the same 3 inset as the log, so its sides meet the log's far corners.
    c.Ellipse((ax + bx) / 2, topY, (bx - ax) / 2 - 3, 10);
    c.FillStroke(kDriftwood.Lighter(0.3), kInk, 4);
  }
  // Rope lashings across the logs.
  for (double t : {0.25, 0.75}) {
    const double y = topY + (H - topY) * t;
    // Finds the raft's edges at this depth by the same widening as the logs. For t = 0.25 the rope
    // lies at y = 785 from 102.5 to 597.5. The logs run on to H + 20, so the rope ends stick out a
    // little past them.
    const double lx = x0 + (-40 - x0) * t, rx = x1 + (W + 40 - x1) * t;
    cairo_new_path(cr);
    cairo_move_to(cr, lx, y);
    cairo_line_to(cr, rx, y);
    c.SetColor(kInk);
    // Both widths grow with t for perspective: ink 15.5 under rope 9 at the far lashing, and 18.5
    // under 11 at the near one.
    cairo_set_line_width(cr, 14 + 6 * t);
    cairo_stroke_preserve(cr);
    c.SetColor(kSand.Darker(0.9));
    cairo_set_line_width(cr, 8 + 4 * t);
    cairo_stroke(cr);
  }
  // Mast with a patched sail at the side.
  c.RoundedRect(575, 250, 18, 560, 8);
  c.FillStroke(kWood, kInk, kLine);
  cairo_new_path(cr);
  cairo_move_to(cr, 590, 270);
  cairo_curve_to(cr, 680, 330, 700, 460, 690, 560);
  cairo_line_to(cr, 596, 560);
  cairo_close_path(cr);
  c.FillStroke(kCream.Darker(0.96), kInk, kLine);
  c.RoundedRect(620, 420, 40, 40, 6);
  c.FillStroke(kCoral.Lighter(0.3), kInk, 3);
  // An oar lying across the far logs.
  cairo_new_path(cr);
  cairo_move_to(cr, 60, 900);
  cairo_line_to(cr, 220, 740);
  c.SetColor(kInk);
  cairo_set_line_width(cr, 16);
  cairo_stroke_preserve(cr);
  c.SetColor(kWood.Lighter(0.2));
  cairo_set_line_width(cr, 8);
  cairo_stroke(cr);
  // The blade goes on after the shaft to cover its end at (220, 740).
  c.Ellipse(232, 728, 20, 36);
  c.FillStroke(kWood.Lighter(0.2), kInk, 5);
}

}  // namespace SceneCards
