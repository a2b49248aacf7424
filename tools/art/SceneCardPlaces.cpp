// The island's places by day and night: beach to tide pools.
#include <cmath>

#include "tools/art/Palette.h"
#include "tools/art/SceneCardKit.h"
#include "tools/art/SceneCardScenes.h"

using namespace Palette;
using namespace SceneKit;

namespace SceneCards {
// Paints from back to front: sky, sea, far islet, three overlapping shore bands, then palms and
// shells. Later calls cover earlier ones, so moving a call changes what hides what. The other
// scenes follow the same rule.
void Beach(ArtCanvas& c) {
  // The horizon height, handed to the sky, the sea and the islet so that they meet on one line.
  // Change it here rather than in a single call.
  const double hz = 390;
  DaySky(c, hz);
  Sun(c, 545, 125, 52, kSun, kSun);
  Cloud(c, 170, 170, 0.9, kCream);
  Cloud(c, 470, 265, 0.55, kCream);
  Bird(c, 330, 150, 1.0, kInk);
  Bird(c, 380, 175, 0.7, kInk);
  Sea(c, hz, 560, kSea, kSea.Lighter(0.35), kCream, 0.35, 11);
  IsletFar(c, 610, hz, 0.8, kPalm);
  // The foam line below repeats this edge 7 or 8 units higher (540 becomes 532, 525 becomes 518),
  // and the dry sand starts some 30 units lower, which leaves a strip of wet sand visible. Move
  // the three arrays together. The 4 passed with each array is its point count and must follow any
  // added point.
  const Pt wet[] = {{-20, 540}, {180, 525}, {420, 545}, {720, 520}};
  Ground(c, wet, 4, Mix(kSand, kSea, 0.35), kSand, 0);
  const Pt foam[] = {{-20, 532}, {180, 518}, {420, 538}, {720, 512}};
  Foam(c, foam, 4);
  const Pt sand[] = {{-20, 578}, {200, 560}, {470, 575}, {720, 552}};
  Ground(c, sand, 4, kSand, kSand.Darker(0.88));
  Grain(c, 3, 120, 600, H, kSunset.WithAlpha(0.16));
  Palm(c, 40, 930, 600, 95, 1.15, kLeaf, kTrunk);
  Palm(c, 690, 700, 300, -60, 0.75, kLeaf, kTrunk);
  Shell(c, 600, 900, 1.2, kCoral.Lighter(0.35));
  Starfish(c, 110, 935, 34, 0.3, kCoral);
  Shell(c, 640, 830, 0.8, kSand.Lighter(0.4));
}

void Jungle(ArtCanvas& c) {
  JungleBackdrop(c, 560, 21);
  // Drawn before the trunks, so the trunks stand in front of the rays instead of being streaked by
  // them.
  LightRays(c, 0.22);
  // Tall trunks at the sides.
  c.RoundedRect(-20, -20, 90, 1100, 40);
  c.FillStroke(kWood, kInk, kLine);
  c.RoundedRect(600, -20, 120, 1100, 50);
  c.FillStroke(kWood.Darker(0.9), kInk, kLine);
  // The trunk ends at -20 + 620 = 600, a little below the floor edge of about 590 at this x, so
  // the floor painted later hides its rounded foot.
  c.RoundedRect(170, -20, 36, 620, 18);
  c.FillStroke(Mix(kWood, kPalm, 0.4), kInk, 4);
  c.RoundedRect(500, -20, 30, 600, 15);
  c.FillStroke(Mix(kWood, kPalm, 0.4), kInk, 4);
  // Mossy floor with a soft trail.
  const Pt floor[] = {{-20, 610}, {200, 590}, {450, 600}, {720, 580}};
  Ground(c, floor, 4, kPalm, kJungle);
  // The points climb the left side of the trail, turn at its far end near (360, 598) and come down
  // the right side. Closing the path then joins the two ends along y = 990.
  const Pt trail[] = {{200, 990}, {280, 760}, {330, 620}, {360, 598},
                      {400, 620}, {470, 760}, {560, 990}};
  Curve(c, trail, 7);
  cairo_close_path(c.cr());
  c.VerticalGradient(600, Mix(kSand, kPalm, 0.45), H, Mix(kDriftwood, kPalm, 0.25));
  // Keeps the path after filling so that the outline below can use it. A plain cairo_fill would
  // clear it and leave nothing to stroke.
  cairo_fill_preserve(c.cr());
  c.SetColor(kInk.WithAlpha(0.5));
  cairo_set_line_width(c.cr(), 4);
  cairo_stroke(c.cr());
  Grain(c, 7, 60, 640, H, kJungle.WithAlpha(0.18), 3, 6);
  // Big leaves framing the top corners and the floor.
  Leaf(c, {-20, 60}, {120, 40}, {260, 150}, 70, kJungle.Lighter(0.1), 5);
  Leaf(c, {-20, 160}, {90, 210}, {190, 320}, 55, kPalm, 5);
  Leaf(c, {720, 40}, {580, 20}, {440, 120}, 70, kPalm, 5);
  Leaf(c, {720, 170}, {620, 220}, {520, 300}, 55, kJungle.Lighter(0.1), 5);
  Vine(c, 260, -10, 300, 18, kPalm);
  Vine(c, 420, -10, 220, -14, kPalm.Lighter(0.1));
  Vine(c, 560, -10, 360, 12, kPalm);
  Fern(c, 20, 980, -60, 260, kPalm);
  Fern(c, 60, 990, -30, 220, kJungle.Lighter(0.15));
  Fern(c, 690, 980, -120, 260, kPalm);
  Fern(c, 650, 990, -150, 210, kJungle.Lighter(0.15));
  // Flowers.
  for (const Pt& p : {Pt{90, 470}, Pt{630, 420}, Pt{45, 760}}) {
    for (int i = 0; i < 5; ++i) {
      // Sets five petals 72 degrees apart on a circle of radius 12. For i = 1 the offset is about
      // (3.7, 11.4). Petals of radius 10 overlap at that distance and form a closed ring.
      const double a = i * 2 * M_PI / 5;
      c.Ellipse(p.x + std::cos(a) * 12, p.y + std::sin(a) * 12, 10, 10);
      c.FillStroke(kCoral, kInk, 3);
    }
    // Comes after the petals to cover the place where their outlines cross.
    c.Ellipse(p.x, p.y, 7, 7);
    c.FillStroke(kSun, kInk, 3);
  }
}

// Fills the picture with rock first, then paints the outside view through a clip shaped like the
// mouth. The rim, walls, stalactites and floor follow once the clip is gone, so they can extend
// over the view.
void Cave(ArtCanvas& c) {
  const Rgb rock = Mix(kStone, kWood, 0.25), dark = Mix(kNight, kWood, 0.2);
  GradRect(c, -10, H + 10, rock.Darker(0.55), dark);
  // The mouth, looking out on a bright sea.
  const double mouth[] = {160, 430, 140, 250, 230, 110, 350, 80, 480, 110, 565, 240, 545, 430};
  cairo_t* cr = c.cr();
  // A cairo clip can only be made smaller by further clipping, so the state is saved here to get
  // the full drawing area back afterwards.
  cairo_save(cr);
  c.Blob(mouth, 7, 0.55);
  // Besides limiting the drawing, cairo_clip consumes the current path, which is why the mouth is
  // built a second time for the rim.
  cairo_clip(cr);
  GradRect(c, 0, 330, kDaySkyTop, kHaze);
  Sun(c, 430, 190, 34, kSun, kSun);
  Cloud(c, 260, 200, 0.45, kCream);
  Sea(c, 330, 400, kSea, kSea.Lighter(0.3), kCream, 0.35, 5);
  const Pt sand[] = {{100, 410}, {300, 395}, {600, 405}};
  Ground(c, sand, 3, kSand, kSand.Darker(0.9), 3);
  // Lifts the clip before the rim is stroked. Inside it, only the inner half of the line's width
  // would show.
  cairo_restore(cr);
  // Rock rim around the mouth and layered walls.
  c.Blob(mouth, 7, 0.55);
  c.SetColor(kInk);
  cairo_set_line_width(cr, kLine * 1.4);
  cairo_stroke(cr);
  const double wallL[] = {-40, -40, 200, -40, 150, 140, 120, 300, 170, 470, 90, 560, -40, 600};
  c.Blob(wallL, 7, 0.5);
  c.FillStroke(rock.Darker(0.8), kInk, kLine);
  const double wallR[] = {740, -40, 500, -40, 560, 150, 590, 300, 540, 460, 620, 560, 740, 600};
  c.Blob(wallR, 7, 0.5);
  c.FillStroke(rock.Darker(0.72), kInk, kLine);
  // Stalactites.
  const double tips[][3] = {{250, 150, 20}, {330, 120, 24}, {420, 135, 18},
                            {60, 230, 26},  {640, 250, 26}, {520, 180, 20}};
  // Each entry holds the tip's x and y and half the width at the root. {250, 150, 20} starts at x
  // = 230, narrows to the point (250, 150) and returns as a mirror image to x = 270, with both
  // roots at y = -10.
  for (const auto& t : tips) {
    cairo_new_path(cr);
    cairo_move_to(cr, t[0] - t[2], -10);
    cairo_curve_to(cr, t[0] - t[2] * 0.6, t[1] * 0.6, t[0] - 4, t[1] - 10, t[0], t[1]);
    cairo_curve_to(cr, t[0] + 4, t[1] - 10, t[0] + t[2] * 0.6, t[1] * 0.6, t[0] + t[2], -10);
    cairo_close_path(cr);
    c.FillStroke(rock.Darker(0.65), kInk, 5);
  }
  // This slab reaches down to y = 50 and is painted after the stalactites, so it hides their flat
  // roots and they seem to hang from it.
  c.RoundedRect(-20, -20, 740, 70, 30);
  c.FillStroke(rock.Darker(0.6), kInk, kLine);
  // Floor lit from the mouth.
  const Pt floor[] = {{-20, 560}, {150, 470}, {350, 440}, {560, 470}, {720, 560}};
  // Painted after the walls so that it covers their feet. At the left edge the wall runs down to y
  // = 600, while the floor already begins at 560.
  Ground(c, floor, 5, Mix(rock, kSand, 0.35), rock.Darker(0.55));
  // Laid over the walls and floor already painted. The puddles, boulders and crystals come later
  // and keep their own colours.
  Glow(c, 350, 460, 380, kSun, 0.28);
  c.Ellipse(560, 860, 80, 18);
  c.FillStroke(Mix(kLagoon, rock, 0.5), kInk, 4);
  c.Ellipse(120, 700, 50, 12);
  c.FillStroke(Mix(kLagoon, rock, 0.5), kInk, 4);
  Rock(c, 70, 960, 180, 120, rock.Darker(0.8), kLine, 3);
  Rock(c, 640, 720, 140, 90, rock.Darker(0.85), kLine, 4);
  // Glints of crystal in the walls.
  for (const Pt& p : {Pt{70, 400}, Pt{620, 390}, Pt{95, 430}}) {
    cairo_new_path(cr);
    cairo_move_to(cr, p.x, p.y - 26);
    cairo_line_to(cr, p.x + 12, p.y);
    cairo_line_to(cr, p.x, p.y + 10);
    cairo_line_to(cr, p.x - 12, p.y);
    cairo_close_path(cr);
    c.FillStroke(kLagoon, kInk, 3);
  }
}

void Campfire(ArtCanvas& c) {
  const double hz = 420;
  // The sky runs 2 units past the horizon. The sea is painted over that overlap, so no seam shows
  // between them. The other scenes that call GradRect down to hz + 2 do the same.
  GradRect(c, -10, hz + 2, kNight, Mix(kNight, kDeepSea, 0.7));
  Stars(c, 41, 70, 0, 0, W, hz - 30, kCream);
  Moon(c, 560, 120, 38, kCream, Mix(kNight, kDeepSea, 0.2), true);
  Sea(c, hz, 540, kDeepSea.Darker(0.8), kDeepSea, kLagoon, 0.18, 8);
  Palm(c, 80, 600, 330, 40, 0.8, Mix(kJungle, kNight, 0.45), Mix(kWood, kNight, 0.45), 5);
  Palm(c, 640, 580, 260, -30, 0.65, Mix(kJungle, kNight, 0.5), Mix(kWood, kNight, 0.5), 5);
  const Pt sand[] = {{-20, 560}, {220, 540}, {500, 555}, {720, 535}};
  Ground(c, sand, 4, kNightSand, Mix(kNightSand, kNight, 0.4));
  // Warm light over everything near the fire.
  const double fx = 150, fy = 860;
  // Both glows must follow the sand and palms, which they tint, and precede the log, stones and
  // flames, which stay untinted. They share a centre 40 units above the fire's base, the wide one
  // weakened by distance and the small one adding a bright middle.
  Glow(c, fx, fy - 40, 620, kSunset, 0.55);
  Glow(c, fx, fy - 40, 260, kSun, 0.35);
  // A log to sit on at the right.
  c.RoundedRect(470, 840, 260, 70, 35);
  c.FillStroke(kWood, kInk, kLine);
  c.Ellipse(475, 875, 22, 35);
  c.FillStroke(kDriftwood.Lighter(0.2), kInk, 5);
  // Stones, logs and the flames.
  for (int i = 0; i < 7; ++i) {
    // The angles run from 9 to 171 degrees in steps of 27. With y pointing down, the sine is
    // positive throughout, so the stones form the front half of a flattened ring. For i = 3 the
    // stone is straight in front, at (150, 892).
    const double a = M_PI * (0.05 + i * 0.15);
    c.Ellipse(fx + std::cos(a) * 95, fy + 10 + std::sin(a) * 22, 24, 17);
    c.FillStroke(kStone, kInk, 4);
  }
  cairo_t* cr = c.cr();
  for (int s = -1; s <= 1; s += 2) {
    // Saved and restored on each pass, because cairo transforms accumulate. Without this the
    // second log would be shifted from the fire twice and its turn of +0.35 would cancel the first
    // -0.35, so the logs would not cross.
    cairo_save(cr);
    cairo_translate(cr, fx, fy);
    cairo_rotate(cr, s * 0.35);
    c.RoundedRect(-85, -14, 170, 28, 14);
    c.FillStroke(kWood, kInk, 5);
    cairo_restore(cr);
  }
  // Three nested flames share the base line fy, with tips at 680, 735 and 785. They are painted
  // from largest to smallest, and only the outer one gets an ink outline. The counts 7, 5 and 5
  // are x, y pairs, not array lengths.
  const double outer[] = {fx - 60,  fy,      fx - 50,  fy - 70, fx - 20, fy - 110, fx,
                          fy - 180, fx + 20, fy - 110, fx + 50, fy - 80, fx + 60,  fy};
  c.Blob(outer, 7, 0.5);
  c.FillStroke(kCoral, kInk, kLine);
  const double mid[] = {fx - 38, fy, fx - 30, fy - 60, fx, fy - 125, fx + 30, fy - 60, fx + 38, fy};
  c.Blob(mid, 5, 0.5);
  c.Fill(kSunset);
  const double core[] = {fx - 20, fy, fx - 14, fy - 40, fx, fy - 75, fx + 14, fy - 40, fx + 20, fy};
  c.Blob(core, 5, 0.5);
  c.Fill(kSun);
  Rng rng(9);
  for (int i = 0; i < 14; ++i) {
    // Each spark draws x, then y, then its opacity from the generator. An extra draw in between
    // would move the sparks that follow. The heights give y from 340 to 660, which keeps the
    // sparks above the flame tip at 680.
    const double x = fx + rng.Range(-70, 90), y = fy - rng.Range(200, 520);
    c.Ellipse(x, y, 4, 4);
    c.Fill(kSun.WithAlpha(rng.Range(0.5, 0.9)));
  }
}

void Storm(ArtCanvas& c) {
  const double hz = 430;
  const Rgb sky = Mix(kNight, kStone, 0.35);
  GradRect(c, -10, hz + 2, kNight, sky);
  // The flash lights the clouds from behind.
  Glow(c, 230, 230, 360, kLagoon, 0.35);
  cairo_t* cr = c.cr();
  // Eleven x, y pairs that run down one side of the bolt and back up the other. The loop below
  // subtracts 260 from each x, so the first point lands at (240, 150).
  const double bolt[] = {500, 150, 455, 260, 500, 262, 440, 360, 465, 362, 420,
                         432, 530, 320, 490, 318, 545, 230, 505, 228, 540, 150};
  cairo_new_path(cr);
  // On the empty path the first cairo_line_to acts as a move, so no separate starting point is
  // needed. The lowest point, y = 432, falls just below the horizon and is covered by the sea
  // painted later.
  for (int i = 0; i < 11; ++i) cairo_line_to(cr, bolt[2 * i] - 260, bolt[2 * i + 1]);
  cairo_close_path(cr);
  c.FillStroke(kSun.Lighter(0.3), kInk, 5);
  const Rgb cloud = Mix(kStone, kNight, 0.5);
  // The clouds follow both the glow and the bolt, so they stand dark against the light and cover
  // the bolt where they meet it.
  Cloud(c, 120, 110, 1.3, cloud.Lighter(0.1));
  Cloud(c, 420, 80, 1.5, cloud);
  Cloud(c, 640, 170, 1.0, cloud.Lighter(0.05));
  Cloud(c, 250, 220, 0.9, cloud.Darker(0.9));
  // Heaving dark sea with foam on the crests.
  GradRect(c, hz, 640, Mix(kDeepSea, kNight, 0.4), kDeepSea);
  cairo_new_path(cr);
  cairo_move_to(cr, -10, hz);
  cairo_line_to(cr, W + 10, hz);
  c.SetColor(kInk);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  for (int row = 0; row < 5; ++row) {
    // Rows go from far to near with growing spacing: y is 452, 486, 536, 602 and 684. Wavelength
    // and height grow too, from 80 and 18 to 184 and 42, which gives the depth.
    const double y = hz + 22 + row * row * 8 + row * 26;
    const double wl = 80 + row * 26, amp = 18 + row * 6;
    // Starts left of the picture, and odd rows start half a wavelength later so that crests do not
    // line up from row to row. For row 1 the wavelength is 106 and the start is -53.
    const double start = -wl + (row % 2) * wl * 0.5;
    cairo_new_path(cr);
    cairo_move_to(cr, start, y);
    for (double x = start; x < W + wl; x += wl)
      cairo_curve_to(cr, x + wl * 0.2, y - amp, x + wl * 0.7, y - amp * 1.1, x + wl, y);
    // Closes the wave into a solid body 120 units deep below its base line. Each nearer row
    // thereby paints over the lower part of the row behind it.
    cairo_line_to(cr, W + 80, y + 120);
    cairo_line_to(cr, -80, y + 120);
    cairo_close_path(cr);
    c.FillStroke(Mix(kDeepSea, kSea, 0.1 * row), kInk, 4);
    // Foam curling on each crest.
    c.SetColor(kCream.WithAlpha(0.75));
    cairo_set_line_width(cr, 4 + row);
    // Uses the same start, step and limit as the wave loop above, so one foam stroke falls on each
    // crest. A change to one loop has to be made in the other.
    for (double x = start; x < W + wl; x += wl) {
      cairo_new_path(cr);
      cairo_move_to(cr, x + wl * 0.2, y - amp * 0.55);
      cairo_curve_to(cr, x + wl * 0.35, y - amp * 0.95, x + wl * 0.55, y - amp * 0.95,
                     x + wl * 0.68, y - amp * 0.6);
      cairo_stroke(cr);
    }
  }
  const Pt shore[] = {{-20, 650}, {250, 630}, {500, 650}, {720, 630}};
  // Must follow the waves. The nearest row's body reaches down to 684 + 120 = 804 and would
  // otherwise cover the beach.
  Ground(c, shore, 4, Mix(kSand, kNight, 0.55), Mix(kSand, kNight, 0.72));
  // A palm bent by the wind.
  Palm(c, 700, 960, 540, -190, 1.0, Mix(kJungle, kNight, 0.35), Mix(kWood, kNight, 0.35));
  Rock(c, 80, 700, 200, 90, Mix(kStone, kNight, 0.45), kLine, 18);
  // Painted last so that the rain falls in front of the whole scene.
  Rain(c, 17, 260, -0.35, 60, kLagoon.WithAlpha(0.35));
}

void Night(ArtCanvas& c) {
  const double hz = 440;
  const Rgb skyMid = Mix(kNight, kDeepSea, 0.55);
  GradRect(c, -10, hz + 2, kNight, skyMid);
  Stars(c, 61, 60, 0, 0, W, hz - 40, kCream);
  // The moon's x of 350 is written again in the strips of light below. Move both together or the
  // reflection leaves the moon.
  Moon(c, 350, 180, 72, kCream, skyMid, false);
  Cloud(c, 170, 300, 0.55, Mix(kNight, kStone, 0.4), 4);
  Cloud(c, 560, 340, 0.4, Mix(kNight, kStone, 0.35), 4);
  Sea(c, hz, 620, Mix(kDeepSea, kNight, 0.35), kDeepSea, kLagoon, 0.16, 13);
  // Moonlight on the water.
  Rng rng(5);
  for (int i = 0; i < 12; ++i) {
    // Runs from 0 to 1 inclusive, since 11 is one less than the number of strips. The divisor has
    // to be a floating value, because integer division would give 0 for all but the last strip.
    // From far to near, y goes from 452 to 612, the base width from 30 to 100 and the opacity from
    // 0.5 to 0.3.
    const double t = i / 11.0;
    const double y = hz + 12 + t * 160;
    const double w = 30 + t * 70 + rng.Range(-8, 8);
    // Subtracting half the width centres the strip under the moon before the random shift of up to
    // 10 units either way.
    c.RoundedRect(350 - w / 2 + rng.Range(-10, 10), y, w, 6 + t * 4, 4);
    c.Fill(kCream.WithAlpha(0.5 - 0.2 * t));
  }
  const Pt sand[] = {{-20, 640}, {230, 620}, {480, 635}, {720, 615}};
  Ground(c, sand, 4, kNightSand, Mix(kNightSand, kNight, 0.45));
  Grain(c, 8, 70, 660, H, kCream.WithAlpha(0.08));
  Palm(c, 660, 920, 520, -110, 1.0, Mix(kJungle, kNight, 0.5), Mix(kWood, kNight, 0.5));
  Bush(c, 40, 660, 70, Mix(kJungle, kNight, 0.5));
}

void Shipwreck(ArtCanvas& c) {
  const double hz = 380;
  GradRect(c, -10, hz + 2, Mix(kDaySkyTop, kStone, 0.25), Mix(kHaze, kSand, 0.3));
  Cloud(c, 560, 110, 0.9, kCream.Darker(0.95));
  Cloud(c, 150, 90, 0.6, kCream.Darker(0.95));
  Bird(c, 300, 120, 1, kInk);
  Bird(c, 250, 150, 0.7, kInk);
  Sea(c, hz, 540, kSea.Darker(0.9), kSea.Lighter(0.3), kCream, 0.3, 19);
  const Pt foam[] = {{-20, 520}, {220, 505}, {500, 520}, {720, 500}};
  Foam(c, foam, 4);
  const Pt sand[] = {{-20, 545}, {250, 530}, {500, 545}, {720, 528}};
  Ground(c, sand, 4, kSand, kSand.Darker(0.86));
  Grain(c, 4, 100, 580, H, kSunset.WithAlpha(0.15));
  cairo_t* cr = c.cr();
  // The broken hull lies tilted on the sand, bow up to the left.
  cairo_save(cr);
  // From here to the restore, coordinates are relative to the wreck, whose origin sits at (300,
  // 470) and which is turned by about 9 degrees. The local point (50, -20) at the foot of the mast
  // lands near (346, 442). Moving or tilting the whole wreck takes only these two calls.
  cairo_translate(cr, 300, 470);
  cairo_rotate(cr, -0.16);
  // Mast and torn sail first, behind the hull.
  c.RoundedRect(40, -360, 20, 340, 8);
  c.FillStroke(kWood, kInk, kLine);
  c.RoundedRect(-40, -300, 180, 14, 7);
  c.FillStroke(kWood, kInk, 5);
  cairo_new_path(cr);
  cairo_move_to(cr, -30, -288);
  cairo_line_to(cr, 130, -288);
  cairo_curve_to(cr, 150, -220, 120, -170, 135, -120);
  // The tear is this run of straight lines, whose heights jump between -110 and -160 while x goes
  // back to the left.
  cairo_line_to(cr, 95, -150);
  cairo_line_to(cr, 70, -110);
  cairo_line_to(cr, 40, -160);
  cairo_line_to(cr, 0, -130);
  cairo_curve_to(cr, -10, -190, -40, -230, -30, -288);
  cairo_close_path(cr);
  c.FillStroke(kCream.Darker(0.95), kInk, 5);
  // Nothing is cut out of the sail. The hole is an opaque ellipse in a tint of the sky colours, so
  // it has to be adjusted if the sky changes.
  c.Ellipse(60, -230, 16, 12);
  c.FillStroke(Mix(kDaySkyTop, kHaze, 0.6), kInk, 3);
  cairo_new_path(cr);
  cairo_move_to(cr, -280, -90);
  cairo_curve_to(cr, -200, -50, 200, -50, 300, -80);
  cairo_curve_to(cr, 280, 20, 240, 60, 150, 70);
  // This point and the next cut a notch into the bottom edge, where the hull is broken.
  cairo_line_to(cr, 110, 40);
  cairo_line_to(cr, 80, 75);
  cairo_line_to(cr, -180, 70);
  cairo_curve_to(cr, -240, 40, -270, -20, -280, -90);
  cairo_close_path(cr);
  c.GradientFillStroke(-90, kWood, 70, kWood.Darker(0.7), kInk, kLine);
  // Set once before the loop, because cairo_stroke clears the path but keeps line width and
  // colour.
  cairo_set_line_width(cr, 4);
  c.SetColor(kWood.Darker(0.6));
  for (int i = 0; i < 3; ++i) {
    cairo_new_path(cr);
    // Each seam lies 36 units lower and is shortened by 15 on the left and 25 on the right,
    // following the hull as it narrows. The third runs from (-225, 22) to (220, 27).
    cairo_move_to(cr, -255 + i * 15, -50 + i * 36);
    cairo_curve_to(cr, -150, -20 + i * 36, 150, -20 + i * 36, 270 - i * 25, -45 + i * 36);
    cairo_stroke(cr);
  }
  // A hole showing the dark inside, and the rail.
  c.Ellipse(-70, 10, 40, 24);
  c.FillStroke(kInk.Lighter(0.15), kInk, 5);
  c.RoundedRect(-285, -100, 590, 16, 8);
  c.FillStroke(kDriftwood, kInk, 5);
  // Returns to canvas coordinates for the cargo. It also brings back the line width and colour
  // from before the save, so both are set again below.
  cairo_restore(cr);
  // Washed-up cargo at the edges.
  c.RoundedRect(520, 800, 130, 110, 10);
  c.FillStroke(kDriftwood, kInk, kLine);
  cairo_set_line_width(cr, 4);
  c.SetColor(kWood.Darker(0.8));
  cairo_new_path(cr);
  cairo_move_to(cr, 530, 810);
  cairo_line_to(cr, 640, 900);
  // A second move starts a separate line within the same path, so one stroke draws both braces
  // without joining them.
  cairo_move_to(cr, 640, 810);
  cairo_line_to(cr, 530, 900);
  cairo_stroke(cr);
  c.RoundedRect(40, 720, 90, 120, 30);
  c.FillStroke(kWood, kInk, kLine);
  for (double y : {745.0, 815.0}) {
    // The bands start 4 units left of the barrel and are 8 wider than it, so they stand out
    // equally on both sides.
    c.RoundedRect(36, y, 98, 12, 6);
    c.FillStroke(kStone, kInk, 3);
  }
  cairo_new_path(cr);
  cairo_move_to(cr, 140, 930);
  cairo_curve_to(cr, 200, 900, 240, 960, 300, 930);
  c.SetColor(kInk);
  cairo_set_line_width(cr, 10);
  // The rope is one path stroked twice, so the path must survive the first stroke. The lighter
  // line of width 5 over ink of width 10 leaves an edge of 2.5 on each side.
  cairo_stroke_preserve(cr);
  c.SetColor(kDriftwood.Lighter(0.3));
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
}

void Spring(ArtCanvas& c) {
  JungleBackdrop(c, 470, 33);
  LightRays(c, 0.18);
  cairo_t* cr = c.cr();
  // A mossy outcrop with water running from a cleft.
  const Rgb rock = Mix(kStone, kPalm, 0.2);
  Rock(c, 350, 470, 360, 250, rock, kLine, 8);
  Rock(c, 190, 480, 170, 140, rock.Darker(0.92), kLine, 9);
  Rock(c, 520, 480, 190, 130, rock.Darker(0.9), kLine, 10);
  Bush(c, 300, 250, 40, kPalm, 4);
  Bush(c, 420, 262, 32, kPalm.Lighter(0.1), 4);
  c.RoundedRect(330, 300, 40, 20, 10);
  c.FillStroke(rock.Darker(0.55), kInk, 4);
  cairo_new_path(cr);
  cairo_move_to(cr, 338, 312);
  // The water runs down to y = 480, past the pool's upper edge at 560 - 90 = 470. The bank and
  // pool are painted afterwards and cover its end, so it appears to flow in without a break.
  cairo_curve_to(cr, 330, 360, 342, 420, 336, 480);
  cairo_line_to(cr, 366, 480);
  cairo_curve_to(cr, 370, 420, 362, 360, 362, 312);
  cairo_close_path(cr);
  c.FillStroke(kLagoon.Lighter(0.2), kInk, 4);
  c.SetColor(kCream.WithAlpha(0.8));
  cairo_set_line_width(cr, 4);
  cairo_new_path(cr);
  cairo_move_to(cr, 348, 330);
  cairo_line_to(cr, 346, 460);
  cairo_stroke(cr);
  // The clear pool.
  const Pt bank[] = {{-20, 455}, {200, 470}, {500, 465}, {720, 455}};
  Ground(c, bank, 4, Mix(kSand, kPalm, 0.3), Mix(kSand, kPalm, 0.5));
  c.Ellipse(350, 560, 330, 90);
  c.GradientFillStroke(470, kLagoon, 650, kSea.Lighter(0.2), kInk, kLine);
  for (int i = 1; i <= 3; ++i) {
    // Each ring is wider, a little lower and fainter than the last. Their radii are 70 by 16, 110
    // by 24 and 150 by 32, with opacities 0.38, 0.26 and 0.14.
    c.Ellipse(350, 500 + i * 6, 30 + i * 40, 8 + i * 8);
    c.SetColor(kCream.WithAlpha(0.5 - i * 0.12));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
  }
  // Lily pads and stones on the rim.
  for (const Pt& p : {Pt{110, 560}, Pt{590, 575}, Pt{170, 605}}) {
    cairo_new_path(cr);
    // The arc stops 0.1 short of a full turn and began at 0.4, so the line to the centre and the
    // closing line leave a notch of 0.5 radians, about 29 degrees, on the right side.
    cairo_arc(cr, p.x, p.y, 30, 0.4, 2 * M_PI - 0.1);
    cairo_line_to(cr, p.x, p.y);
    cairo_close_path(cr);
    c.FillStroke(kPalm, kInk, 4);
  }
  c.Ellipse(580, 560, 11, 9);
  c.FillStroke(kCoral.Lighter(0.3), kInk, 3);
  const double stones[][3] = {{40, 640, 50},  {130, 668, 40}, {560, 668, 44},
                              {660, 640, 52}, {20, 520, 40},  {690, 520, 40}};
  // The third number sets both dimensions: 50 becomes 100 by 55, so the stones keep their
  // proportions at different sizes.
  for (const auto& s : stones) Rock(c, s[0], s[1], s[2] * 2, s[2] * 1.1, kStone, 5, 11);
  Fern(c, 10, 990, -55, 250, kPalm);
  Fern(c, 690, 990, -125, 250, kPalm);
  Leaf(c, {-20, 40}, {130, 30}, {250, 120}, 60, kJungle, 5);
  Leaf(c, {720, 60}, {600, 40}, {470, 120}, 60, kJungle.Lighter(0.1), 5);
  Vine(c, 120, -10, 260, 14, kPalm);
  Vine(c, 600, -10, 300, -12, kPalm);
}

void Cliff(ArtCanvas& c) {
  const double hz = 340;
  DaySky(c, hz);
  Cloud(c, 140, 120, 0.8, kCream);
  Cloud(c, 440, 200, 1.1, kCream);
  Sun(c, 610, 80, 36, kSun, kSun);
  Bird(c, 260, 250, 1.1, kInk);
  Bird(c, 320, 280, 0.8, kInk);
  Bird(c, 540, 300, 0.7, kInk);
  Sea(c, hz, H, kSea, kDeepSea, kLagoon, 0.3, 23);
  cairo_t* cr = c.cr();
  // A headland across the bay, with surf at its foot.
  const Rgb stone = Mix(kStone, kSunset, 0.18);
  cairo_new_path(cr);
  cairo_move_to(cr, 470, 600);
  cairo_curve_to(cr, 480, 480, 500, 400, 520, 300);
  cairo_curve_to(cr, 580, 280, 660, 270, 720, 265);
  cairo_line_to(cr, 720, 620);
  cairo_close_path(cr);
  c.GradientFillStroke(270, stone, 620, stone.Darker(0.7), kInk, kLine);
  cairo_set_line_width(cr, 4);
  c.SetColor(stone.Darker(0.75));
  for (int i = 0; i < 4; ++i) {
    cairo_new_path(cr);
    // The rock layers step down by 60 and left by 10, following the slope of the headland's face.
    // The last one starts at (490, 540).
    cairo_move_to(cr, 520 - i * 10, 360 + i * 60);
    cairo_curve_to(cr, 580, 350 + i * 60, 640, 370 + i * 60, 720, 350 + i * 60);
    cairo_stroke(cr);
  }
  const double cap[] = {510, 305, 560, 270, 640, 255, 730, 250, 730, 290, 620, 300};
  // Painted after the headland and its layers so that the green cap covers the hard top edge of
  // the rock.
  c.Blob(cap, 6, 0.5);
  c.FillStroke(kPalm, kInk, 5);
  const Pt surf[] = {{450, 600}, {520, 590}, {600, 605}, {720, 595}};
  Foam(c, surf, 4);
  // Grassy cliff top underfoot, its rocky lip on the far side.
  const Pt lip[] = {{-20, 650}, {150, 640}, {350, 665}, {560, 690}, {720, 720}};
  Ground(c, lip, 5, stone.Darker(0.9), stone.Darker(0.6));
  // This is the lip shifted down by 15 units at each point, which leaves an even band of rock
  // showing beyond the grass. Edit both arrays together.
  const Pt top[] = {{-20, 665}, {150, 655}, {350, 680}, {560, 705}, {720, 735}};
  Ground(c, top, 5, kPalm.Lighter(0.1), kJungle);
  Grain(c, 12, 60, 720, H, kJungle.WithAlpha(0.25), 3, 6);
  for (const Pt& p : {Pt{60, 860}, Pt{110, 930}, Pt{620, 900}, Pt{660, 820}, Pt{40, 760}}) {
    for (int i = 0; i < 5; ++i) {
      const double a = i * 2 * M_PI / 5;
      c.Ellipse(p.x + std::cos(a) * 9, p.y + std::sin(a) * 9, 7, 7);
      c.FillStroke(kCream, kInk, 2.5);
    }
    c.Ellipse(p.x, p.y, 5, 5);
    c.Fill(kSun);
  }
  Bush(c, 40, 690, 60, kPalm);
}

void Hut(ArtCanvas& c) {
  const double hz = 420;
  DaySky(c, hz);
  Cloud(c, 140, 140, 0.8, kCream);
  Sun(c, 90, 300, 40, kSun, kSun);
  Sea(c, hz, 560, kSea, kSea.Lighter(0.35), kCream, 0.3, 29);
  // The palm and bush come before the sand and the hut, so they stand behind both.
  Palm(c, 640, 560, 420, -40, 0.9, kLeaf, kTrunk);
  Bush(c, 680, 540, 70, kJungle);
  const Pt sand[] = {{-20, 560}, {200, 545}, {460, 555}, {720, 540}};
  Ground(c, sand, 4, kSand, kSand.Darker(0.86));
  Grain(c, 5, 100, 590, H, kSunset.WithAlpha(0.15));
  cairo_t* cr = c.cr();
  // The hut, roof and ladder are placed relative to these two values and move with them. The fish
  // line and the pot use fixed coordinates and stay where they are.
  const double hx = 420, floorY = 420;
  // Stilts, then the bamboo walls, the door and the thatch.
  for (double x : {hx - 140, hx - 50, hx + 50, hx + 140}) {
    // The stilts reach from 420 to 570, past the sand's edge at about 550. They are painted over
    // the sand to look planted in it, and the platform that follows covers their tops.
    c.RoundedRect(x - 10, floorY, 20, 150, 8);
    c.FillStroke(kWood, kInk, 5);
  }
  c.RoundedRect(hx - 175, floorY - 10, 350, 28, 8);
  c.FillStroke(kWood, kInk, kLine);
  cairo_new_path(cr);
  cairo_rectangle(cr, hx - 150, floorY - 190, 300, 182);
  c.GradientFillStroke(floorY - 190, kDriftwood.Lighter(0.15), floorY, kDriftwood.Darker(0.85),
                       kInk, kLine);
  cairo_set_line_width(cr, 3);
  c.SetColor(kWood.WithAlpha(0.6));
  // Starts 25 units inside the left wall and stops before hx + 150, the right wall. That gives
  // eleven seams, from x = 295 to 545, and none on the wall's own outline.
  for (double x = hx - 125; x < hx + 150; x += 25) {
    cairo_new_path(cr);
    cairo_move_to(cr, x, floorY - 185);
    cairo_line_to(cr, x, floorY - 12);
    cairo_stroke(cr);
  }
  c.RoundedRect(hx - 40, floorY - 130, 80, 122, 36);
  c.FillStroke(kInk.Lighter(0.2), kInk, 5);
  c.RoundedRect(hx + 70, floorY - 140, 55, 50, 10);
  c.FillStroke(kInk.Lighter(0.25), kInk, 5);
  c.RoundedRect(hx + 66, floorY - 118, 63, 8, 4);
  c.FillStroke(kWood, kInk, 3);
  const double roof[] = {hx - 220, floorY - 170, hx - 120, floorY - 260, hx, floorY - 330,
                         hx + 120, floorY - 260, hx + 220, floorY - 170, hx, floorY - 180};
  // The eaves extend to 220 either side of hx, against 150 for the walls. Painting the roof after
  // them hides the wall's top edge and gives an overhang.
  c.Blob(roof, 6, 0.35);
  c.GradientFillStroke(floorY - 330, kSun.Lighter(0.2), floorY - 170, kSunset.Darker(0.9), kInk,
                       kLine);
  cairo_set_line_width(cr, 4);
  c.SetColor(kWood.WithAlpha(0.45));
  for (int i = -4; i <= 4; ++i) {
    cairo_new_path(cr);
    // Lines start 12 units apart near the ridge and end 48 apart at the eaves, so they fan out
    // with the roof. For i = -4 the line goes from x = 372 to 228.
    cairo_move_to(cr, hx + i * 12, floorY - 310);
    cairo_line_to(cr, hx + i * 48, floorY - 185);
    cairo_stroke(cr);
  }
  // Ladder down to the sand.
  for (int s = -1; s <= 1; s += 2) {
    cairo_new_path(cr);
    cairo_move_to(cr, hx - 20 + s * 30, floorY + 5);
    cairo_line_to(cr, hx - 30 + s * 40, floorY + 175);
    c.SetColor(kInk);
    cairo_set_line_width(cr, 12);
    cairo_stroke_preserve(cr);
    c.SetColor(kWood);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
  }
  for (int i = 1; i <= 4; ++i) {
    // t grows from 0.2 to 0.8 down the ladder, widening the rungs from 64 to 76. The left end
    // moves out by half the added width, so the rungs stay centred on hx - 20.
    const double y = floorY + i * 34, t = i * 34 / 170.0;
    c.RoundedRect(hx - 50 - 10 * t, y - 5, 60 + 20 * t, 10, 5);
    c.FillStroke(kWood, kInk, 3.5);
  }
  // A string of drying fish and a cooking pot at the edges.
  cairo_new_path(cr);
  cairo_move_to(cr, 20, 470);
  cairo_curve_to(cr, 100, 500, 170, 500, 250, 430);
  c.SetColor(kInk);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  for (int i = 0; i < 3; ++i) {
    // The fish hang 6 units higher at each step because the string rises to the right. The ellipse
    // centre is 24 below y with a half height of 22, so each fish starts 2 units under that point.
    const double x = 70 + i * 55, y = 490 - i * 6;
    c.Ellipse(x, y + 24, 11, 22);
    c.FillStroke(kLagoon.Darker(0.85), kInk, 3);
  }
  c.Ellipse(90, 890, 70, 50);
  c.FillStroke(kStone.Darker(0.7), kInk, kLine);
  c.Ellipse(90, 855, 62, 14);
  c.FillStroke(kInk.Lighter(0.2), kInk, 4);
}

void ForestPath(ArtCanvas& c) {
  GradRect(c, -10, 520, Mix(kSun, kCream, 0.6), Mix(kPalm, kSand, 0.5));
  Glow(c, 350, 380, 300, kCream, 0.7);
  cairo_t* cr = c.cr();
  // Rows of trunks, far to near.
  const Rgb far = Mix(kPalm, kSand, 0.45), mid = Mix(kWood, kPalm, 0.45);
  for (double x : {200.0, 270.0, 430.0, 500.0}) {
    c.RoundedRect(x - 12, -10, 24, 500, 10);
    // Distance is shown by a thinner, partly transparent outline here. The nearer trunks use solid
    // ink and heavier lines.
    c.FillStroke(far, kInk.WithAlpha(0.6), 3);
  }
  for (double x : {120.0, 580.0}) {
    c.RoundedRect(x - 24, -10, 48, 560, 18);
    c.FillStroke(mid, kInk, 4);
  }
  // A row of bushes from x = -10 to 710 covers the lower ends of the distant trunks before the
  // grass is laid down.
  for (int i = 0; i < 7; ++i) Bush(c, i * 120 - 10, 470, 70, Mix(kPalm, kSand, 0.25), 3.5);
  // Grass either side of a winding path.
  const Pt grass[] = {{-20, 500}, {200, 490}, {500, 490}, {720, 500}};
  Ground(c, grass, 4, kPalm, kJungle);
  // Goes up the left edge and down the right. The path narrows from 530 units at y = 1000 to 40 at
  // y = 505, which carries the perspective, and closing it joins the near corners.
  const Pt path[] = {{90, 1000}, {230, 800}, {300, 620}, {330, 505},
                     {370, 505}, {410, 600}, {450, 780}, {620, 1000}};
  Curve(c, path, 8);
  cairo_close_path(cr);
  c.GradientFillStroke(500, Mix(kSand, kCream, 0.3), H, kDriftwood, kInk, 5);
  Rng rng(3);
  for (int i = 0; i < 10; ++i) {
    const double y = 560 + i * 45;
    // The sideways range grows with nearness, in step with the widening path. It is 27 at y = 560
    // and about 209 at y = 965, of which a tenth to a half is used, on alternating sides.
    const double spread = (y - 500) * 0.45;
    const double x = 350 + (i % 2 ? 1 : -1) * spread * rng.Range(0.1, 0.5);
    c.Ellipse(x, y, 10 + (y - 500) * 0.05, 4 + (y - 500) * 0.02);
    c.Fill(kWood.WithAlpha(0.2));
  }
  // Sun spots on the path.
  for (int i = 0; i < 6; ++i) {
    const double y = 620 + i * 60;
    // Continues with the generator used for the marks above, so changing the number of draws there
    // also moves these spots.
    c.Ellipse(350 + rng.Range(-60, 60), y, 30 + i * 6, 8 + i * 2);
    c.Fill(kCream.WithAlpha(0.3));
  }
  // Near trunks and canopy closing overhead.
  c.RoundedRect(-30, -10, 110, 1000, 40);
  c.FillStroke(kWood, kInk, kLine);
  c.RoundedRect(625, -10, 110, 1000, 40);
  c.FillStroke(kWood.Darker(0.9), kInk, kLine);
  for (int i = 0; i < 6; ++i) {
    const double x = i * 140;
    // Odd bushes hang 30 lower, and the two in the middle are raised by 40 to open the canopy
    // above the path. The six heights are 40, 70, 0, 30, 40 and 70.
    Bush(c, x, 40 + (i % 2) * 30 - (i == 2 || i == 3 ? 40 : 0), 110, kJungle.Lighter(0.1));
  }
  Bush(c, 40, 600, 80, kPalm);
  Bush(c, 660, 620, 90, kPalm);
  Fern(c, 10, 990, -50, 220, kPalm.Lighter(0.1));
  Fern(c, 690, 990, -130, 220, kPalm.Lighter(0.1));
  // Mushrooms by the near trunk.
  for (const Pt& p : {Pt{110, 790}, Pt{140, 815}}) {
    c.RoundedRect(p.x - 6, p.y - 20, 12, 24, 5);
    c.FillStroke(kCream, kInk, 3);
    cairo_new_path(cr);
    // With y pointing down, the arc from pi to two pi is the upper half of the circle. Closing it
    // draws the flat underside, and the cap covers the top of the stem painted before it.
    cairo_arc(cr, p.x, p.y - 18, 18, M_PI, 2 * M_PI);
    cairo_close_path(cr);
    c.FillStroke(kCoral, kInk, 3);
  }
}

void TidePools(ArtCanvas& c) {
  const double hz = 380;
  DaySky(c, hz);
  Cloud(c, 500, 130, 0.9, kCream);
  Cloud(c, 140, 230, 0.5, kCream);
  Bird(c, 290, 160, 0.9, kInk);
  Sea(c, hz, 560, kSea, kSea.Lighter(0.3), kCream, 0.3, 31);
  const Rgb rock = Mix(kStone, kSand, 0.3);
  // Big boulders at the edges with spray.
  Rock(c, 90, 560, 300, 330, rock.Darker(0.9), kLine, 21);
  Rock(c, 620, 560, 260, 260, rock.Darker(0.85), kLine, 22);
  Rock(c, 480, 520, 120, 70, rock, kLine, 23);
  const double spray[][3] = {{250, 470, 22}, {280, 445, 16}, {470, 460, 18}, {510, 470, 14}};
  for (const auto& s : spray) {
    c.Ellipse(s[0], s[1], s[2], s[2]);
    c.FillStroke(kCream, kInk, 3);
  }
  // Flat rock shelf underfoot.
  const Pt shelf[] = {{-20, 540}, {180, 525}, {420, 540}, {720, 520}};
  // Follows the boulders and spray so that the shelf's edge, between 520 and 540, passes in front
  // of their lower parts.
  Ground(c, shelf, 4, rock.Lighter(0.15), rock.Darker(0.8));
  cairo_t* cr = c.cr();
  cairo_set_line_width(cr, 4);
  c.SetColor(rock.Darker(0.75));
  for (const Pt& p : {Pt{200, 700}, Pt{470, 760}, Pt{300, 880}}) {
    cairo_new_path(cr);
    cairo_move_to(cr, p.x - 60, p.y);
    cairo_curve_to(cr, p.x - 20, p.y - 10, p.x + 20, p.y + 10, p.x + 60, p.y);
    cairo_stroke(cr);
  }
  // Pools holding the sky.
  const double pools[][4] = {{110, 640, 95, 34},
                             {590, 620, 90, 32},
                             {350, 575, 120, 26},
                             {95, 880, 90, 40},
                             {610, 860, 100, 44}};
  for (const auto& p : pools) {
    c.Ellipse(p[0], p[1], p[2], p[3]);
    // Each pool is given as centre and radii, and the gradient spans its exact height. {110, 640,
    // 95, 34} shades from y = 606 to 674. The pale highlight sits up and to the left, near (82,
    // 628).
    c.GradientFillStroke(p[1] - p[3], kLagoon.Lighter(0.2), p[1] + p[3], kSea, kInk, 5);
    c.Ellipse(p[0] - p[2] * 0.3, p[1] - p[3] * 0.35, p[2] * 0.3, p[3] * 0.15);
    c.Fill(kCream.WithAlpha(0.5));
  }
  // The starfish and the dark round shapes after them use fixed points that fall inside particular
  // pools, so a pool that is moved needs its occupants moved as well.
  Starfish(c, 620, 860, 30, 0.5, kCoral);
  Starfish(c, 90, 640, 22, 0.1, kSunset);
  for (const Pt& p : {Pt{80, 885}, Pt{120, 870}, Pt{570, 625}}) {
    c.Ellipse(p.x, p.y, 9, 9);
    c.FillStroke(Mix(kNight, kCoral, 0.3), kInk, 2.5);
  }
  // Seaweed at the pool edges.
  cairo_set_line_width(cr, 5);
  for (const Pt& p : {Pt{660, 840}, Pt{675, 850}, Pt{150, 620}}) {
    cairo_new_path(cr);
    cairo_move_to(cr, p.x, p.y + 20);
    cairo_curve_to(cr, p.x - 10, p.y, p.x + 10, p.y - 10, p.x, p.y - 30);
    c.SetColor(kPalm);
    cairo_stroke(cr);
  }
  // A little crab.
  const double cx = 560, cy = 720;
  // s mirrors one side of the crab onto the other. Legs start at 18 units from the centre, inside
  // the body's half width of 26, so the body painted afterwards hides their inner ends.
  for (int s = -1; s <= 1; s += 2) {
    for (int k = 0; k < 3; ++k) {
      cairo_new_path(cr);
      cairo_move_to(cr, cx + s * 18, cy + k * 6);
      cairo_line_to(cr, cx + s * 36, cy + 10 + k * 6);
      c.SetColor(kInk);
      cairo_set_line_width(cr, 4);
      cairo_stroke(cr);
    }
    c.Ellipse(cx + s * 30, cy - 22, 10, 8);
    c.FillStroke(kCoral, kInk, 3);
  }
  c.Ellipse(cx, cy, 26, 16);
  c.FillStroke(kCoral, kInk, 4);
  // The eyes need their own loop after the body. They reach down to cy - 14, while the body's top
  // is at cy - 16, so painted earlier they would be partly covered.
  for (int s = -1; s <= 1; s += 2) {
    c.Ellipse(cx + s * 8, cy - 18, 4, 4);
    c.Fill(kInk);
  }
}
}  // namespace SceneCards
