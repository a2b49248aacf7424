// Bottoms: shorts, trousers and skirts from the waist down.
#include <string>

#include "tools/art/FigureClothesKit.h"

namespace FigureClothesKit {
namespace {
using namespace Palette;

// One garment: draw paints the cloth, and skin paints a companion part for bare skin showing
// through. A null skin means AddBottoms registers no companion.
struct Bottom {
  Draw draw;
  Draw skin;
};

// Trousers or shorts ending at hem, with a waistband and a fly seam.
void Pants(ArtCanvas& c, const Rgb& fill, double hem, const Pattern& p = {}, double out = 0,
           const Rgb& band = {0, 0, 0, 0}) {
  BottomCut b;
  b.hem = hem;
  // An out of zero or less picks the width from the length: hem 388 gives legOut 46 and legIn 2,
  // while hem 442 gives 40 and 4.
  b.legOut = (out > 0 ? out : (hem < 400 ? 46 : 40));
  b.legIn = hem < 400 ? 2 : 4;
  const Path path = Trousers(b);
  Piece(c, path, fill, p);
  Line(c, {kCx, 330, kCx, 358}, fill.Darker(0.6), kThin);
  // The band goes on after the cloth and seam so that it lies over them. An alpha of 0 is the "not
  // given" mark, so such a band falls back to a darker shade of fill.
  Piece(c, Waistband(321, 9, 47), band.a > 0 ? band : fill.Darker(0.88));
}

// Draws a cuff on each leg, reaching up from hem by h and running from offset 4 to out, one unit
// less at the top. Call it after Pants with the same out so that the cuff fits the leg and covers
// its lower edge.
void Hems(ArtCanvas& c, double hem, double out, const Rgb& fill, double h = 8) {
  for (double s : kSides)
    Piece(c, Poly(Abs({{out - 1, hem - h, 2}, {4, hem - h, 2}, {4, hem, 2}, {out, hem, 2}}, s)),
          fill);
}

// Places one patch per side, mirrored through s, with y as the top edge and y + 18 as the bottom.
// It has to follow Pants, or the trouser fill would cover it.
void Pockets(ArtCanvas& c, const Rgb& fill, double y) {
  for (double s : kSides)
    Piece(c, Poly(Abs({{44, y, 3}, {30, y, 3}, {30, y + 18, 5}, {45, y + 18, 5}}, s)), fill);
}

// Skirt counterpart of Pants, with the same fallback for the band colour. Since band is the last
// parameter, callers that set it must also pass a pattern and a wave.
void SkirtWear(ArtCanvas& c, const Rgb& fill, double hem, double half, const Pattern& p = {},
               double wave = 0, const Rgb& band = {0, 0, 0, 0}) {
  Piece(c, Skirt(321, hem, half, wave), fill, p);
  Piece(c, Waistband(321, 9, 47), band.a > 0 ? band : fill.Darker(0.88));
}

// Ragged edge: a zig-zag hem over the leg.
void Tatters(ArtCanvas& c, double hem, const Rgb& fill) {
  for (double s : kSides) {
    // The outline runs outwards along the top at hem - 10, then back inwards through the zig-zag,
    // so the polygon closes without crossing itself.
    std::vector<Pt> pts;
    pts.push_back({4, hem - 10, 1});
    pts.push_back({41, hem - 10, 1});
    // Seven points step from offset 41 to 4, about 6.2 apart. Even ones sit at hem - 1 and odd
    // ones at hem + 8, so hem 418 alternates between 417 and 426.
    for (int i = 0; i <= 6; ++i) pts.push_back({41 - i * 37.0 / 6, hem + (i % 2 ? 8 : -1), 1});
    Piece(c, Poly(Abs(pts, s)), fill, {}, 0);
    std::vector<double> xy;
    for (int i = 0; i <= 6; ++i) {
      xy.push_back(X(s, 41 - i * 37.0 / 6));
      xy.push_back(hem + (i % 2 ? 8 : -1));
    }
    // This ink follows just the zig-zag, leaving the top edge out so that no line is drawn across
    // the leg there. Its points repeat the formula used for the fill, and the two must change
    // together.
    Line(c, xy, kInk, kLw);
  }
}

// Rips over the knees for a companion.
Path KneeRip(double s, double y) {
  // The hole is an uneven six-point shape from y - 5 to y + 8, so y = 393 covers 388 to 401. Keep
  // that range above the garment's hem.
  return Poly(Abs(
      {{14, y, 2}, {22, y - 5, 3}, {31, y + 1, 2}, {27, y + 7, 3}, {20, y + 5, 2}, {15, y + 8, 2}},
      s));
}
// Meant for a Bottom's skin drawer, as it paints with SkinPiece rather than with a cloth colour.
void KneeRips(ArtCanvas& c, double y) {
  for (double s : kSides) SkinPiece(c, KneeRip(s, y));
}

// Strands start 12 below top, spread outwards by 8% of their distance from the centre, and overrun
// the hem by 6. Clipping to the skirt shape trims them along its wavy edge. The step must be above
// zero or the loop would not end.
void Fringe(ArtCanvas& c, double top, double hem, const Rgb& fill, const Rgb& line, double step) {
  const Path path = Skirt(top, hem, 58, 4);
  Piece(c, path, fill);
  Clipped(c, path, [&] {
    for (double x = kCx - 60; x <= kCx + 60; x += step)
      Line(c, {x, top + 12, x + (x - kCx) * 0.08, hem + 6}, line, 2.2);
  });
}
}  // namespace

// Builds the table of garments and registers each one on the sheet. Within a drawer, later calls
// paint over earlier ones, so the order of the calls is part of the design.
void AddBottoms(SpriteSheet& sheet) {
  // Position in this list decides the part name. Append new garments at the end, because inserting
  // or removing one in the middle renumbers all that follow.
  std::vector<Bottom> list = {
      {[](ArtCanvas& c) { Pants(c, kKhaki, 388); }, nullptr},
      {[](ArtCanvas& c) { Pants(c, kNavy, 442); }, nullptr},
      {[](ArtCanvas& c) {  // cargo shorts
         Pants(c, kOlive, 394);
         for (double s : kSides) {
           Piece(c, Poly(Abs({{48, 360, 3}, {34, 360, 3}, {34, 382, 4}, {48, 382, 4}}, s)),
                 kOlive.Lighter(0.1));
           Line(c, {X(s, 34), 366, X(s, 48), 366}, kInk, kThin);
         }
       },
       nullptr},
      {[](ArtCanvas& c) {  // sarong wrap with a knot
         // The point at y 360 between the two near 430 cuts a narrow upside-down V into the front,
         // which makes the cloth look wrapped.
         const Path p = Poly({{kCx - 47, 321, 3},
                              {kCx + 47, 321, 3},
                              {kCx + 53, 356, 12},
                              {kCx + 50, 426, 5},
                              {kCx + 8, 430, 3},
                              {kCx - 4, 360, 4},
                              {kCx - 12, 430, 3},
                              {kCx - 52, 424, 5},
                              {kCx - 53, 356, 12}});
         Piece(c, p, kTeal, {Pattern::kFlowers, kSun.WithAlpha(0.8), 22, kCoral});
         Curve(c, kCx + 30, 330, kCx + 6, 360, kCx + 2, 428, kInk, kThin);
         // The knot sits on the start of the fold curve and is drawn after it to hide the line's
         // end.
         Dot(c, kCx + 30, 330, 7, kTeal.Lighter(0.2), kLw);
         Piece(
             c,
             Poly({{kCx + 28, 334, 3}, {kCx + 38, 334, 3}, {kCx + 42, 356, 4}, {kCx + 32, 354, 4}}),
             kTeal);
       },
       nullptr},
      {[](ArtCanvas& c) { SkirtWear(c, kCoral, 380, 58); }, nullptr},
      {[](ArtCanvas& c) {
         SkirtWear(c, kMustard, 408, 62, {Pattern::kDots, kCream, 16});
       },
       nullptr},
      {[](ArtCanvas& c) { SkirtWear(c, kLinen, 442, 64, {}, 5, kDriftwood); }, nullptr},
      {[](ArtCanvas& c) {  // torn castaway trousers
         Pants(c, kKhaki.Darker(0.92), 416, {}, 42, kDriftwood);
         // The tatters begin at 408, above the trouser hem of 416, and use the same fill, so the
         // overlap blends into the leg.
         Tatters(c, 418, kKhaki.Darker(0.92));
         for (double s : kSides)
           Piece(c, Poly(Abs({{44, 350, 2}, {32, 352, 2}, {33, 364, 2}, {45, 362, 2}}, s)),
                 s < 0 ? kDenim : kFadedRed);
       },
       [](ArtCanvas& c) { KneeRips(c, 393); }},
      {[](ArtCanvas& c) {  // swim trunks
         Pants(c, kLagoon, 378, {}, 48, kNavy);
         for (double s : kSides) Line(c, {X(s, 51), 338, X(s, 47), 376}, kOffWhite, 4);
         Line(c, {kCx - 4, 324, kCx - 8, 340}, kOffWhite, 2);
         Line(c, {kCx + 4, 324, kCx + 8, 340}, kOffWhite, 2);
       },
       nullptr},
      {[](ArtCanvas& c) {  // overalls' lower half
         Pants(c, kDenim, 442);
         for (double s : kSides) Dot(c, X(s, 44), 330, 3.5, kSun, 2);
         // The bib is drawn after Pants because it starts at 300, above the waist, and comes down
         // over the waistband to 330.
         Piece(
             c,
             Poly({{kCx - 30, 300, 4}, {kCx + 30, 300, 4}, {kCx + 32, 330, 3}, {kCx - 32, 330, 3}}),
             kDenim);
         Piece(
             c,
             Poly({{kCx - 16, 306, 3}, {kCx + 16, 306, 3}, {kCx + 16, 322, 3}, {kCx - 16, 322, 3}}),
             kDenim.Lighter(0.1));
         Hems(c, 442, 40, kDenim.Lighter(0.15));
       },
       nullptr},
      {[](ArtCanvas& c) {  // leaf skirt
         Piece(c, Waistband(320, 10, 48), kDriftwood);
         for (int row = 0; row < 2; ++row)
           for (int i = -3; i <= 3; ++i) {
             // The second row is shifted by 7 and lowered by 22, so its leaves fall roughly
             // between those of the first.
             const double x = kCx + i * 15 + row * 7, y = 334 + row * 22;
             const Path leaf = Poly({{x, y - 4, 4},
                                     {x + 12, y + 18, 10},
                                     {x + i * 1.5, y + 48 - row * 8, 2},
                                     {x - 12, y + 18, 10}});
             // For negative i the remainder can be -1, which still counts as true, so the colours
             // alternate correctly across the centre.
             Piece(c, leaf, (i + row) % 2 ? kPalm : kJungle.Lighter(0.15));
             Line(c, {x, y + 2, x + i * 1.2, y + 40 - row * 8}, kJungle.Darker(0.8), 1.8);
           }
         // The leaves reach up to y 330, so the band is painted again to cover their upper ends.
         Piece(c, Waistband(320, 10, 48), kDriftwood);
       },
       nullptr},
      {[](ArtCanvas& c) {  // rolled-up jeans
         Pants(c, kDenim, 422, {}, 41);
         Hems(c, 422, 41, kDenim.Lighter(0.3), 12);
         Pockets(c, kDenim.Darker(0.92), 332);
       },
       nullptr},
      {[](ArtCanvas& c) {
         Pants(c, kFadedRed, 392, {Pattern::kFlowers, kCream, 20, kSun}, 46);
       },
       nullptr},
      {[](ArtCanvas& c) {  // wide linen trousers
         Pants(c, kCream, 444, {}, 45, kLinen.Darker(0.9));
         for (double s : kSides) Line(c, {X(s, 26), 360, X(s, 24), 440}, kLinen.Darker(0.75), 2);
       },
       nullptr},
      {[](ArtCanvas& c) {  // sailor trousers with a buttoned flap
         Pants(c, kNavy, 444, {}, 46);
         Piece(
             c,
             Poly({{kCx - 26, 330, 3}, {kCx + 26, 330, 3}, {kCx + 26, 352, 4}, {kCx - 26, 352, 4}}),
             kNavy);
         for (double s : kSides)
           for (double y : {336.0, 346.0}) Dot(c, X(s, 20), y, 3, kCream, 1.6);
       },
       nullptr},
      {[](ArtCanvas& c) {  // cut-off denim shorts
         Pants(c, kDenim.Lighter(0.2), 376, {}, 47);
         // Eight loose threads per leg, at offsets 6 to 41, start just below the hem of 376.
         for (double s : kSides)
           for (double dx = 6; dx < 46; dx += 5)
             Line(c, {X(s, dx), 377, X(s, dx + 1), 382}, kOffWhite, 2);
         Pockets(c, kDenim, 330);
       },
       nullptr},
      {[](ArtCanvas& c) {
         Pants(c, kCream, 430, {Pattern::kVStripes, kSea, 14}, 41);
       },
       nullptr},
      {[](ArtCanvas& c) {
         Fringe(c, 321, 402, kSand.Darker(0.92), kDriftwood, 7);
         Piece(c, Waistband(320, 10, 48), kPalm);
       },
       nullptr},
      {[](ArtCanvas& c) {  // pleated skirt
         const Path p = Skirt(321, 396, 60, 0);
         Piece(c, p, kNavy);
         Clipped(c, p, [&] {
           // Seven pleats fan out from the waist: the outermost goes from offset 38.4 to 57.6.
           // They run to 400, past the hem of 396, and the clip cuts them off.
           for (double dx = -48; dx <= 48; dx += 16)
             Line(c, {kCx + dx * 0.8, 332, kCx + dx * 1.2, 400}, kNight, 2.4);
         });
         Piece(c, Waistband(321, 9, 47), kNavy.Darker(0.85));
       },
       nullptr},
      {[](ArtCanvas& c) {  // ship uniform trousers
         Pants(c, kOffWhite, 442, {}, 40, kNavy);
         for (double s : kSides) Line(c, {X(s, 47), 340, X(s, 39), 438}, kNavy, 4);
         Dot(c, kCx, 325, 4, kSun, 1.8);
       },
       nullptr},
      {[](ArtCanvas& c) {  // knee-length pareo
         const Path p = Poly({{kCx - 47, 321, 3},
                              {kCx + 47, 321, 3},
                              {kCx + 54, 356, 12},
                              {kCx + 56, 392, 6},
                              {kCx - 56, 410, 6},
                              {kCx - 53, 356, 12}});
         Piece(c, p, kCoral, {Pattern::kWaves, kCream.WithAlpha(0.7), 16});
         Piece(c, Waistband(321, 9, 47), kCoral.Darker(0.85));
       },
       nullptr},
      {[](ArtCanvas& c) {
         Pants(c, kTeal, 416, {}, 39);
         Hems(c, 416, 39, kTeal.Darker(0.85));
       },
       nullptr},
      {[](ArtCanvas& c) {  // rope-belted trousers
         Pants(c, kDriftwood, 442, {}, 42, kDriftwood);
         // The rope is laid over the band that Pants has already drawn, and the short slanted
         // strokes after it give the twist.
         Piece(c, Waistband(322, 7, 48), kSand);
         for (double dx = -44; dx < 46; dx += 8)
           Line(c, {kCx + dx, 323, kCx + dx + 5, 328}, kDriftwood, 1.6);
         Curve(c, kCx - 6, 328, kCx - 10, 344, kCx - 6, 358, kSand.Darker(0.8), 3);
       },
       nullptr},
      {[](ArtCanvas& c) {  // patchwork shorts
         Pants(c, kLinen, 388, {}, 46, kDriftwood);
         Piece(
             c,
             Poly({{kCx + 12, 340, 2}, {kCx + 34, 342, 2}, {kCx + 34, 362, 2}, {kCx + 12, 360, 2}}),
             kSea);
         Piece(
             c,
             Poly({{kCx - 40, 356, 2}, {kCx - 20, 354, 2}, {kCx - 20, 374, 2}, {kCx - 40, 376, 2}}),
             kCoral);
         Piece(
             c,
             Poly({{kCx + 18, 370, 2}, {kCx + 38, 372, 2}, {kCx + 36, 386, 2}, {kCx + 18, 386, 2}}),
             kSun);
       },
       nullptr},
      {[](ArtCanvas& c) {  // rubber fishing trousers with braces
         Pants(c, kOlive.Darker(0.9), 444, {}, 42);
         for (double s : kSides)
           Piece(c, Poly(Abs({{34, 296, 2}, {42, 296, 2}, {42, 324, 2}, {34, 324, 2}}, s)),
                 kRubber);
         // A separate loop puts the buckles on after both braces, centred on each strap at offset
         // 38 near its lower end.
         for (double s : kSides) Dot(c, X(s, 38), 326, 4, kStone, 1.8);
       },
       nullptr},
      {[](ArtCanvas& c) {
         SkirtWear(c, kOffWhite, 394, 60, {Pattern::kCheck, kFadedRed.WithAlpha(0.45), 12}, 0,
                   kFadedRed);
       },
       nullptr},
      {[](ArtCanvas& c) {  // track trousers
         Pants(c, kNavy.Lighter(0.1), 434, {}, 38);
         for (double s : kSides) Line(c, {X(s, 49), 336, X(s, 38), 426}, kCoral, 5);
         // The cuff hem is 438 rather than 434, so it spans 430 to 438 and hangs 4 below the leg.
         // The side stripe stops at 426 to stay clear of it.
         Hems(c, 438, 38, kNavy.Darker(0.8), 8);
       },
       nullptr},
      {[](ArtCanvas& c) {  // ripped jeans
         Pants(c, kDenim.Darker(0.95), 442, {}, 40);
         Pockets(c, kDenim.Darker(0.85), 332);
         Line(c, {kCx - 30, 416, kCx - 20, 418}, kOffWhite, 2);
       },
       [](ArtCanvas& c) { KneeRips(c, 392); }},
      {[](ArtCanvas& c) {
         Pants(c, kMustard, 398, {Pattern::kCheck, kBrown.WithAlpha(0.25), 14}, 46, kBrown);
       },
       nullptr},
      {[](ArtCanvas& c) {  // tiered ruffle skirt
         // Tiers go from longest to shortest, so each shorter one covers the top of the last and
         // leaves a strip of about 26 to 28 showing. In the reverse order the longest would hide
         // the others.
         Piece(c, Skirt(321, 418, 66, 5), kSunset.Darker(0.92));
         Piece(c, Skirt(321, 392, 60, 4), kSunset);
         Piece(c, Skirt(321, 364, 54, 3), kSunset.Lighter(0.15));
         Piece(c, Waistband(321, 9, 47), kCoral);
       },
       nullptr},
  };
  for (size_t i = 0; i < list.size(); ++i) {
    // Names count from 1: the first entry becomes botclothes_1. The torn trousers are eighth, so
    // their knee rips become botclothes_8_skin.
    const std::string name = "botclothes_" + std::to_string(i + 1);
    AddPart(sheet, name, list[i].draw);
    if (list[i].skin) AddPart(sheet, name + "_skin", list[i].skin);
  }
}
}  // namespace FigureClothesKit
