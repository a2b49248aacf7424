// Tops: shirts, tees and tanks from the neck to just below the waist.
#include <string>

#include "tools/art/FigureClothesKit.h"

namespace FigureClothesKit {
namespace {
using namespace Palette;
// Draws the upper-body garments and registers them as numbered parts. A TopCut describes the
// neckline, hem and straps; Shirt and Tank turn it into a torso, and the other helpers lay bands,
// collars, buttons and pockets over that. Details are placed by hand in frame coordinates, so
// changing a cut usually means moving the pieces drawn on it. Later calls cover earlier ones, and
// the order in each drawing matters. The three constants are the heights where sleeves end, with
// larger values lower on the arm. AddTops holds the list, and torn garments add a second drawing
// of skin patches.
constexpr double kShort = 290, kElbow = 312, kLong = 340;

// A null skin marks a top that shows no skin through holes; AddTops then registers a single part.
struct Top {
  Draw draw;
  Draw skin;
};

// Sets only the neckline; hem, width and sleeve fields keep the TopCut defaults, such as a hem at
// 344. Callers that need more change the returned copy before drawing with it.
TopCut Cut(TopCut::Neck neck, double neckHalf = 22, double depth = 12) {
  TopCut t;
  t.neck = neck;
  t.neckHalf = neckHalf;
  t.neckDepth = depth;
  return t;
}

// Sleeves (sleeveEnd 0: none) under the torso.
void Shirt(ArtCanvas& c, const Rgb& fill, double sleeveEnd, const TopCut& cut,
           const Pattern& p = {}, const Rgb& sleeveFill = {0, 0, 0, 0}, double flare = 0) {
  // Sleeves come first so the torso covers their inner ends. A sleeve colour with zero alpha means
  // the sleeves share the body's fill, and the pattern goes on both in either case.
  if (sleeveEnd > 0 && !cut.sleeveless)
    Sleeves(c, sleeveEnd, sleeveFill.a > 0 ? sleeveFill : fill, p, flare);
  Piece(c, Torso(cut), fill, p);
}

// A ribbed band round a round neckline.
void NeckBand(ArtCanvas& c, const TopCut& t, const Rgb& fill) {
  // One path is stroked twice, first 9 wide in ink and then 4.5 wide in the band's colour, which
  // leaves 2.25 of ink showing on either side. The cut must be the one the shirt was drawn with,
  // or the band misses the neckline.
  cairo_t* cr = c.cr();
  const double n = t.neckHalf, d = t.neckDepth;
  cairo_new_path(cr);
  if (t.neck == TopCut::kVee) {
    cairo_move_to(cr, kCx - n, 240);
    cairo_line_to(cr, kCx, 240 + d);
    cairo_line_to(cr, kCx + n, 240);
  } else {
    cairo_move_to(cr, kCx - n, 240);
    // Both control points lie at 1.05 times the depth, but a cubic curve reaches only three
    // quarters of that. For a depth of 12 the lowest point is 240 + 0.75 * 12.6 = 249.45.
    cairo_curve_to(cr, kCx - n * 0.7, 240 + d * 1.05, kCx + n * 0.7, 240 + d * 1.05, kCx + n, 240);
  }
  c.SetColor(kInk);
  cairo_set_line_width(cr, 9);
  // The preserving stroke keeps the path for the second, narrower one; a plain stroke would
  // discard it.
  cairo_stroke_preserve(cr);
  c.SetColor(fill);
  cairo_set_line_width(cr, 4.5);
  cairo_stroke(cr);
}

// Shirt collar points and a button placket.
void Collar(ArtCanvas& c, const Rgb& fill, double spread = 0) {
  // Spread moves the three outer corners outward while the point near the throat stays at 4, so a
  // larger value gives a wider, flatter collar.
  for (double s : kSides)
    Piece(
        c,
        Poly(Abs({{4, 252, 2}, {22 + spread, 236, 3}, {30 + spread, 244, 3}, {20 + spread, 262, 2}},
                 s)),
        fill);
}
// The placket line sits 5 right of the centre and the buttons on it. From 262 to 340 with step 18
// they fall at 268, 286, 304 and 322; the end is exclusive. The step must be positive or the loop
// does not finish.
void Buttons(ArtCanvas& c, double y0, double y1, const Rgb& fill, double step = 18) {
  Line(c, {kCx + 5, y0, kCx + 5, y1}, kInk.WithAlpha(0.6), 2);
  for (double y = y0 + 6; y < y1; y += step) Dot(c, kCx, y, 3, fill, 1.5);
}
// Takes one side, -1 for the left of the frame and 1 for the right, so a shirt can have a single
// pocket.
void Pocket(ArtCanvas& c, double s, const Rgb& fill) {
  Piece(c, Poly(Abs({{16, 270, 2}, {36, 270, 2}, {36, 290, 5}, {16, 290, 5}}, s)), fill);
}

// Jagged rips for companions.
Path Rip(double x, double y, double w) {
  // The whole shape scales with w around (x, y). With w = 9 and y = 306 it spans 18 across and
  // runs from 301.5 to 311.4. Corner radii of 1 keep the tips sharp.
  return Poly({{x - w, y, 1},
               {x - w * 0.3, y - w * 0.5, 1},
               {x + w * 0.2, y - w * 0.1, 1},
               {x + w, y - w * 0.4, 1},
               {x + w * 0.6, y + w * 0.4, 1},
               {x - w * 0.2, y + w * 0.6, 1}});
}

void Tank(ArtCanvas& c, const Rgb& fill, double strap, const Pattern& p = {}, double hem = 344) {
  // The neckline ends 12 inside the strap's outer edge, which fixes the strap width at 12. A strap
  // of 36 gives a neck half-width of 24, so strap has to be larger than 12.
  TopCut t = Cut(TopCut::kRound, strap - 12, 22);
  t.sleeveless = true;
  t.strapHalf = strap;
  t.hem = hem;
  Piece(c, Torso(t), fill, p);
}
}  // namespace

// Entries that use crew or vee capture them by copy, so the functions handed to AddPart do not
// depend on this function's locals. The position in the list decides the part number, so new
// entries belong at the end if existing names are to stay.
void AddTops(SpriteSheet& sheet) {
  const TopCut crew = Cut(TopCut::kRound);
  const TopCut vee = Cut(TopCut::kVee, 22, 24);
  std::vector<Top> list = {
      {[=](ArtCanvas& c) {
         Shirt(c, kOffWhite, kShort, crew);
         NeckBand(c, crew, kOffWhite);
       },
       nullptr},
      {[=](ArtCanvas& c) {
         Shirt(c, kCoral, kShort, crew);
         NeckBand(c, crew, kCoral.Darker(0.9));
       },
       nullptr},
      {[](ArtCanvas& c) {  // striped sailor shirt
         const TopCut t = Cut(TopCut::kBoat, 34, 6);
         Shirt(c, kOffWhite, kElbow, t, {Pattern::kStripes, kNavy, 14});
       },
       nullptr},
      {[](ArtCanvas& c) {  // floral island shirt
         const TopCut t = Cut(TopCut::kVee, 20, 26);
         // The zero-alpha sleeve colour is passed only to reach the flare argument behind it; the
         // sleeves still take the teal fill.
         Shirt(c, kTeal, kShort, t, {Pattern::kFlowers, kCream, 24, kSun}, {0, 0, 0, 0}, 3);
         Collar(c, kTeal.Lighter(0.1), 4);
         // A step of 22 gives buttons at 274, 296 and 318. The next would be 340, which the loop
         // excludes.
         Buttons(c, 268, 340, kCream, 22);
       },
       nullptr},
      {[](ArtCanvas& c) {
         const TopCut t = Cut(TopCut::kVee, 20, 26);
         Shirt(c, kFadedRed, kShort, t, {Pattern::kFlowers, kCream, 22, kSun}, {0, 0, 0, 0}, 3);
         Collar(c, kFadedRed, 4);
         Buttons(c, 268, 340, kCream, 22);
       },
       nullptr},
      {[=](ArtCanvas& c) {  // polo
         Shirt(c, kMustard, kShort, crew);
         Cuffs(c, kShort, kMustard.Darker(0.85), 6);
         Collar(c, kMustard.Lighter(0.1));
         // The placket lies over the collar and the shirt front, and the two buttons follow so
         // that they stay on top of it.
         Piece(c,
               Poly({{kCx - 6, 248, 2}, {kCx + 6, 248, 2}, {kCx + 6, 276, 3}, {kCx - 6, 276, 3}}),
               kMustard);
         Dot(c, kCx, 258, 2.6, kCream, 1.4);
         Dot(c, kCx, 268, 2.6, kCream, 1.4);
       },
       nullptr},
      {[](ArtCanvas& c) { Tank(c, kSea, 36); }, nullptr},
      {[](ArtCanvas& c) {
         Tank(c, kOffWhite, 32, {Pattern::kVStripes, kLinen, 8});
       },
       nullptr},
      {[](ArtCanvas& c) {  // puff-sleeved blouse
         // These ellipses replace the usual sleeves. They reach from 44 to 84 off the centre, and
         // the torso painted next covers their inner part.
         for (double s : kSides) Piece(c, Ellipse(X(s, 64), 266, 20, 18), kLinen);
         const TopCut t = Cut(TopCut::kSquare, 28, 14);
         Piece(c, Torso(t), kLinen);
         for (double s : kSides) Line(c, {X(s, 48), 282, X(s, 80), 282}, kInk, 2);
         for (double dx = -20; dx <= 20; dx += 10) Dot(c, kCx + dx, 258, 2, kRose, 1.2);
       },
       nullptr},
      {[](ArtCanvas& c) {  // tube top
         TopCut t = Cut(TopCut::kStraight);
         // The straight neckline takes its height from topY, so the torso begins at 262 and no
         // sleeves are drawn.
         t.topY = 262;
         t.hem = 332;
         Piece(c, Torso(t), kCoral, {Pattern::kStripes, kSun.WithAlpha(0.8), 16});
       },
       nullptr},
      {[=](ArtCanvas& c) {  // knitted sweater
         Shirt(c, kMustard, kLong, crew, {Pattern::kVStripes, kMustard.Darker(0.9), 8});
         Cuffs(c, kLong, kMustard.Darker(0.85), 10);
         // Sym mirrors the right half, so the first and last points have x = 0 to let the halves
         // meet on the centre line. The band runs down to 346 and covers the sweater's hem at 344.
         Piece(c, Sym({{0, 334, 0}, {49, 332, 3}, {51, 346, 3}, {0, 346, 0}}),
               kMustard.Darker(0.85));
         // The last zigzag starts at kCx + 48 and ends at kCx + 60, past the torso, so the clip
         // keeps the knit pattern off the sleeves.
         Clipped(c, Torso(crew), [&] {
           for (double y = 280; y < 310; y += 12)
             for (double x = kCx - 48; x < kCx + 50; x += 12)
               Line(c, {x, y, x + 6, y + 6, x + 12, y}, kCream, 2.6);
         });
         NeckBand(c, crew, kMustard.Darker(0.85));
       },
       nullptr},
      {[](ArtCanvas& c) {  // torn shirt
         const TopCut t = Cut(TopCut::kVee, 22, 30);
         Shirt(c, kLinen, kShort, t);
         // The jagged line follows the sleeve end at 290, so it has to move if the sleeve length
         // changes.
         for (double s : kSides)
           Line(c, {X(s, 49), 290, X(s, 56), 296, X(s, 62), 290, X(s, 70), 297, X(s, 80), 290},
                kInk, 2);
         Collar(c, kLinen.Darker(0.95), 3);
       },
       [](ArtCanvas& c) {
         // The shirt itself is not cut: the holes exist only as skin patches in the companion. The
         // third one, 66 from the centre, lies on the right sleeve.
         SkinPiece(c, Rip(kCx + 26, 306, 9));
         SkinPiece(c, Rip(kCx - 30, 326, 7));
         SkinPiece(c, Rip(kCx + 66, 276, 5));
       }},
      {[=](ArtCanvas& c) {  // life-vest orange tee
         Shirt(c, kSafety, kShort, crew);
         Clipped(c, Torso(crew), [&] {
           // The rectangle is far wider than the body and relies on the clip to end the stripe at
           // the torso's sides.
           cairo_rectangle(c.cr(), 0, 300, 320, 10);
           c.Fill(kStone.Lighter(0.5));
         });
         NeckBand(c, crew, kSafety.Darker(0.85));
       },
       nullptr},
      {[](ArtCanvas& c) {  // crop top
         TopCut t = Cut(TopCut::kRound, 24, 10);
         // A raised hem also needs a smaller half-width, 49 instead of 51, because the body is cut
         // off higher up.
         t.hem = 312;
         t.hemHalf = 49;
         Shirt(c, kLagoon, 282, t);
         NeckBand(c, t, kLagoon.Darker(0.85));
       },
       nullptr},
      {[](ArtCanvas& c) {  // ship officer shirt
         const TopCut t = Cut(TopCut::kVee, 20, 22);
         Shirt(c, kOffWhite, kShort, t);
         // The tie is painted before the collar so that its upper end disappears under the collar
         // points.
         Piece(c,
               Poly({{kCx - 5, 252, 2},
                     {kCx + 5, 252, 2},
                     {kCx + 8, 300, 3},
                     {kCx, 308, 2},
                     {kCx - 8, 300, 3}}),
               kNavy);
         Collar(c, kOffWhite);
         for (double s : kSides) {
           Piece(c, Poly(Abs({{46, 248, 3}, {70, 252, 3}, {70, 260, 3}, {46, 258, 3}}, s)), kNavy);
           Line(c, {X(s, 52), 254, X(s, 66), 256}, kSun, 2.4);
         }
         Pocket(c, -1, kOffWhite);
       },
       nullptr},
      {[=](ArtCanvas& c) {
         Shirt(c, kPalm, kShort, vee);
         NeckBand(c, vee, kPalm.Darker(0.85));
       },
       nullptr},
      {[](ArtCanvas& c) {  // henley
         const TopCut t = Cut(TopCut::kRound, 22, 10);
         Shirt(c, kDriftwood, kLong, t);
         Cuffs(c, kLong, kDriftwood.Darker(0.85), 8);
         NeckBand(c, t, kDriftwood.Darker(0.85));
         // Drawn after the neck band, so the placket covers the band where the two meet below the
         // throat.
         Piece(c,
               Poly({{kCx - 5, 250, 2}, {kCx + 5, 250, 2}, {kCx + 5, 282, 2}, {kCx - 5, 282, 2}}),
               kDriftwood);
         for (double y : {258.0, 268.0, 277.0}) Dot(c, kCx, y, 2.4, kCream, 1.2);
       },
       nullptr},
      {[](ArtCanvas& c) {  // check shirt, rolled sleeves
         const TopCut t = Cut(TopCut::kVee, 20, 20);
         // The sleeves end at the same height as the cuffs below; both use kElbow, and changing
         // one alone would separate them.
         Shirt(c, kFadedRed, kElbow, t, {Pattern::kCheck, kNight.WithAlpha(0.3), 14});
         Cuffs(c, kElbow, kFadedRed.Lighter(0.2), 10);
         Collar(c, kFadedRed);
         Buttons(c, 262, 340, kCream);
       },
       nullptr},
      {[](ArtCanvas& c) {  // off-shoulder blouse
         TopCut t = Cut(TopCut::kStraight);
         t.topY = 268;
         Piece(c, Torso(t), kCream);
         // One shape crosses the chest and both arms, so this blouse needs no sleeves. It starts
         // at 262 and hides the torso's straight top edge at 268.
         const Path ruffle = Poly({{kCx - 84, 262, 8},
                                   {kCx + 84, 262, 8},
                                   {kCx + 86, 284, 6},
                                   {kCx, 288, 6},
                                   {kCx - 86, 284, 6}});
         Piece(c, ruffle, kCream.Darker(0.97), {Pattern::kDots, kCoral.WithAlpha(0.6), 12});
         // The fold lines end at 290, below the ruffle's lower edge of 284 to 288, and the clip
         // trims them to it.
         Clipped(c, ruffle, [&] {
           for (double x = kCx - 80; x <= kCx + 80; x += 16)
             Line(c, {x, 272, x, 290}, kInk.WithAlpha(0.4), 2);
         });
       },
       nullptr},
      {[](ArtCanvas& c) {  // halter top
         TopCut t = Cut(TopCut::kStraight);
         t.topY = 266;
         t.hem = 326;
         Piece(c, Torso(t), kSunset, {Pattern::kDots, kCream, 12});
         // The straps reach down to 268, overlapping the top edge at 266, so no gap opens between
         // strap and cloth.
         for (double s : kSides)
           Piece(c, Poly(Abs({{6, 240, 2}, {14, 240, 2}, {30, 268, 2}, {20, 268, 2}}, s)), kSunset);
       },
       nullptr},
      {[](ArtCanvas& c) {  // rash guard
         TopCut t = Cut(TopCut::kHigh, 19, 0);
         Shirt(c, kNavy, kLong, t);
         // These stripes are 80 from the centre, out on the sleeves, while the chest band that
         // follows is clipped to the torso alone.
         for (double s : kSides) Line(c, {X(s, 80), 264, X(s, 80), 336}, kTeal, 4);
         Clipped(c, Torso(t), [&] {
           cairo_rectangle(c.cr(), 0, 276, 320, 12);
           c.Fill(kTeal);
         });
         Piece(
             c,
             Poly({{kCx - 19, 234, 2}, {kCx + 19, 234, 2}, {kCx + 20, 248, 2}, {kCx - 20, 248, 2}}),
             kNavy);
       },
       nullptr},
      {[](ArtCanvas& c) {  // knotted shirt
         TopCut t = Cut(TopCut::kVee, 20, 32);
         t.hem = 314;
         Shirt(c, kLinen, kShort, t, {Pattern::kVStripes, kSea.WithAlpha(0.5), 12});
         Collar(c, kLinen, 3);
         // The tails start above the raised hem at 314 and hang to 334. The dot goes on last as
         // the knot and uses the full outline width to match them.
         Piece(c,
               Poly({{kCx - 10, 304, 4},
                     {kCx + 12, 304, 4},
                     {kCx + 26, 330, 3},
                     {kCx + 16, 334, 3},
                     {kCx + 2, 320, 4},
                     {kCx - 8, 334, 3},
                     {kCx - 20, 330, 3}}),
               kLinen);
         Dot(c, kCx + 1, 310, 7, kLinen, kLw);
       },
       nullptr},
      {[=](ArtCanvas& c) {  // raglan tee
         Shirt(c, kCream, kElbow, crew, {}, kNavy);
         for (double s : kSides) Line(c, {X(s, 22), 241, X(s, 54), 282}, kInk, kLw);
         Clipped(c, Torso(crew), [&] {
           for (double s : kSides) {
             // Colours the shoulder area of the torso to continue the navy sleeves. The polygon
             // extends past the body, to 80 from the centre, and the clip cuts it at the torso's
             // edge.
             cairo_move_to(c.cr(), X(s, 22), 236);
             cairo_line_to(c.cr(), X(s, 80), 236);
             cairo_line_to(c.cr(), X(s, 80), 300);
             cairo_line_to(c.cr(), X(s, 54), 282);
             cairo_close_path(c.cr());
             c.Fill(kNavy);
           }
         });
         // The navy fill covers part of the seam, so the line is drawn again on top of it.
         for (double s : kSides) Line(c, {X(s, 22), 241, X(s, 54), 282}, kInk, kLw);
         NeckBand(c, crew, kNavy);
       },
       nullptr},
      {[=](ArtCanvas& c) {
         Shirt(c, kLilac, kShort, crew);
         NeckBand(c, crew, kLilac.Darker(0.85));
         Pocket(c, -1, kLilac.Lighter(0.15));
       },
       nullptr},
      {[=](ArtCanvas& c) {  // sun print tee
         Shirt(c, kSunset, kShort, crew);
         NeckBand(c, crew, kSunset.Darker(0.85));
         // The clip box ends at 324 while the disc reaches 314 + 22 = 336, which gives the sun a
         // flat lower edge.
         Clipped(c, Sym({{0, 282, 0}, {34, 282, 2}, {34, 324, 2}, {0, 324, 0}}), [&] {
           c.Ellipse(kCx, 314, 22, 22);
           c.Fill(kSun);
           // Bars in the shirt's own colour look like gaps in the sun, so they must match the fill
           // passed to Shirt. Of the bars at 304, 311, 318 and 325, the last falls below the clip.
           for (double y = 304; y < 330; y += 7) {
             cairo_rectangle(c.cr(), kCx - 30, y, 60, 2.5);
             c.Fill(kSunset);
           }
         });
       },
       nullptr},
      {[](ArtCanvas& c) {  // dotted blouse with a bow
         const TopCut t = Cut(TopCut::kRound, 22, 8);
         Shirt(c, kRose, kElbow, t, {Pattern::kDots, kCream, 13}, {0, 0, 0, 0}, 4);
         // The cuffs receive the same flare of 4 as the sleeves; with another value they would not
         // fit the sleeve ends.
         Cuffs(c, kElbow, kRose.Darker(0.9), 7, 4);
         Piece(c, Poly({{kCx, 250, 1}, {kCx - 14, 242, 4}, {kCx - 14, 258, 4}}), kNavy);
         Piece(c, Poly({{kCx, 250, 1}, {kCx + 14, 242, 4}, {kCx + 14, 258, 4}}), kNavy);
         // Covers the point at (kCx, 250) where the two halves of the bow meet.
         Dot(c, kCx, 250, 4, kNavy, 2);
       },
       nullptr},
      {[](ArtCanvas& c) {  // thin turtleneck
         const TopCut t = Cut(TopCut::kHigh, 20, 0);
         Shirt(c, kNavy.Lighter(0.15), kLong, t, {Pattern::kVStripes, kNavy, 8});
         Cuffs(c, kLong, kNavy, 10);
         // The collar starts at 234, above the shoulder line at 240, and dips to 237 in the
         // middle.
         Piece(c,
               Poly({{kCx - 20, 234, 3},
                     {kCx, 237, 6},
                     {kCx + 20, 234, 3},
                     {kCx + 22, 252, 3},
                     {kCx - 22, 252, 3}}),
               kNavy);
       },
       nullptr},
      {[](ArtCanvas& c) {  // sleeveless tunic with a rope belt
         TopCut t = Cut(TopCut::kVee, 18, 22);
         t.sleeveless = true;
         t.strapHalf = 46;
         t.hem = 350;
         t.hemHalf = 55;
         Piece(c, Torso(t), kLinen);
         // The belt is painted over the tunic, and the two rope ends hang from it to 342 and 340,
         // short of the hem at 350.
         Piece(c, Sym({{0, 318, 0}, {49, 316, 2}, {50, 324, 2}, {0, 326, 0}}), kDriftwood);
         Line(c, {kCx + 20, 324, kCx + 24, 342}, kDriftwood, 3);
         Line(c, {kCx + 28, 324, kCx + 34, 340}, kDriftwood, 3);
       },
       nullptr},
      {[](ArtCanvas& c) {
         Tank(c, kCream, 38, {Pattern::kLeaves, kPalm, 18, kJungle});
       },
       nullptr},
      {[](ArtCanvas& c) {  // stained singlet
         Tank(c, kOffWhite.Darker(0.96), 30);
         // The stains are painted without a clip, so they must stay inside the singlet. This one
         // reaches 18 + 9 = 27 from the centre.
         c.Ellipse(kCx + 18, 310, 9, 6);
         c.Fill(kDriftwood.WithAlpha(0.35));
         c.Ellipse(kCx - 24, 290, 6, 4);
         c.Fill(kDriftwood.WithAlpha(0.3));
       },
       nullptr},
      {[](ArtCanvas& c) {  // cook's double-breasted shirt
         const TopCut t = Cut(TopCut::kHigh, 20, 0);
         Shirt(c, kOffWhite, kElbow, t);
         Cuffs(c, kElbow, kOffWhite.Darker(0.92), 8);
         Piece(
             c,
             Poly({{kCx - 20, 236, 3}, {kCx + 20, 236, 3}, {kCx + 22, 250, 3}, {kCx - 22, 250, 3}}),
             kOffWhite);
         // The overlap edge runs slantwise from the collar to 24 right of the centre and then
         // straight down to the default hem at 344. That leaves the right column of buttons, at
         // 14, inside the flap.
         Line(c, {kCx - 14, 250, kCx + 24, 286, kCx + 24, 344}, kInk.WithAlpha(0.6), 2);
         for (double y : {266.0, 290.0, 314.0})
           for (double dx : {-14.0, 14.0}) Dot(c, kCx + dx, y, 3, kLinen, 1.5);
       },
       nullptr},
      {[](ArtCanvas& c) {  // engineer's shirt
         const TopCut t = Cut(TopCut::kVee, 20, 20);
         Shirt(c, kKhaki, kElbow, t);
         Cuffs(c, kElbow, kKhaki.Lighter(0.2), 10);
         Collar(c, kKhaki);
         // Slightly darker than the shirt, so the pockets stand out from cloth of the same colour.
         Pocket(c, -1, kKhaki.Darker(0.93));
         Pocket(c, 1, kKhaki.Darker(0.93));
         Buttons(c, 262, 340, kBrown);
       },
       nullptr},
      {[=](ArtCanvas& c) {
         Shirt(c, kOffWhite, kShort, crew, {Pattern::kStripes, kFadedRed, 18});
         NeckBand(c, crew, kFadedRed);
       },
       nullptr},
      {[](ArtCanvas& c) {  // woven leaf top
         Tank(c, kPalm, 42, {Pattern::kLeaves, kJungle.Lighter(0.1), 14, kPalm.Lighter(0.3)}, 330);
         // The band spans roughly 320 to 332 and so covers the hem, which this tank has at 330.
         Piece(c, Sym({{0, 322, 0}, {49, 320, 3}, {50, 330, 3}, {0, 332, 0}}), kDriftwood);
       },
       nullptr},
      {[=](ArtCanvas& c) {  // sweatshirt with a front pocket
         Shirt(c, kLagoon.Darker(0.9), kLong, crew);
         Cuffs(c, kLong, kLagoon.Darker(0.75), 10);
         Piece(c, Sym({{0, 334, 0}, {49, 332, 3}, {51, 346, 3}, {0, 346, 0}}),
               kLagoon.Darker(0.75));
         // The pocket widens from 22 to 32 on either side and stops at 330, just above the hem
         // band that begins at 332 to 334.
         Piece(c, Sym({{0, 300, 0}, {22, 300, 3}, {32, 330, 3}, {0, 330, 0}}),
               kLagoon.Darker(0.82));
         NeckBand(c, crew, kLagoon.Darker(0.75));
       },
       nullptr},
      {[](ArtCanvas& c) { Tank(c, kMustard, 34, {}, 314); }, nullptr},
      {[](ArtCanvas& c) {  // denim shirt
         const TopCut t = Cut(TopCut::kVee, 20, 18);
         Shirt(c, kDenim.Lighter(0.1), kShort, t);
         Cuffs(c, kShort, kDenim.Lighter(0.3), 8);
         Collar(c, kDenim.Lighter(0.1));
         Pocket(c, -1, kDenim.Lighter(0.05));
         Pocket(c, 1, kDenim.Lighter(0.05));
         Buttons(c, 258, 340, kOffWhite);
       },
       nullptr},
      {[](ArtCanvas& c) {  // torn tank
         Tank(c, kFadedRed.Lighter(0.1), 36);
         // The zigzag swings between 336 and 345 around the default hem at 344. It is only an ink
         // line, and the tank's outline keeps its shape.
         Line(c,
              {kCx - 50, 338, kCx - 38, 344, kCx - 26, 336, kCx - 12, 345, kCx, 337, kCx + 14, 345,
               kCx + 30, 336, kCx + 50, 344},
              kInk, 2);
       },
       [](ArtCanvas& c) {
         SkinPiece(c, Rip(kCx - 18, 298, 8));
         SkinPiece(c, Rip(kCx + 30, 320, 6));
       }},
      {[](ArtCanvas& c) {  // wrap top
         const TopCut t = Cut(TopCut::kVee, 24, 40);
         Shirt(c, kTeal, kElbow, t, {}, {0, 0, 0, 0}, 6);
         // The wrap edge starts at the left end of the neckline, 24 from the centre, and crosses
         // to the right. The sash is painted afterwards and hides its lower end.
         Line(c, {kCx - 24, 241, kCx + 46, 320}, kInk, kLw);
         Piece(c, Sym({{0, 318, 0}, {49, 316, 2}, {50, 328, 2}, {0, 330, 0}}), kSun);
         Cuffs(c, kElbow, kSun, 6, 6);
       },
       nullptr},
      {[](ArtCanvas& c) {  // sail-cloth tunic, laced neck
         const TopCut t = Cut(TopCut::kVee, 20, 30);
         Shirt(c, kLinen.Lighter(0.2), kLong, t, {}, {0, 0, 0, 0}, 5);
         // Three parallel lacings start at 250, 258 and 266, and the loose end below continues
         // from 272.
         for (double y = 250; y < 272; y += 8)
           Line(c, {kCx - 8, y, kCx + 8, y + 6}, kDriftwood, 2.4);
         Line(c, {kCx + 2, 272, kCx - 4, 290}, kDriftwood, 2.4);
       },
       nullptr},
      {[=](ArtCanvas& c) {  // wave print tee
         Shirt(c, kMint, kShort, crew);
         NeckBand(c, crew, kMint.Darker(0.85));
         // The water is filled before the crests, whose ends at 312 lie just below its upper edge
         // at 310. The clip holds it to the torso, as the rectangle spans the whole width.
         Clipped(c, Torso(crew), [&] {
           cairo_rectangle(c.cr(), 0, 310, 320, 40);
           c.Fill(kSea.WithAlpha(0.55));
         });
         Clipped(c, Torso(crew), [&] {
           for (double x = kCx - 60; x < kCx + 60; x += 20)
             Curve(c, x, 312, x + 10, 300, x + 20, 312, kCream, 3);
         });
       },
       nullptr},
      {[=](ArtCanvas& c) {  // signal flags tee
         Shirt(c, kNavy, kShort, crew);
         NeckBand(c, crew, kNavy.Darker(0.8));
         const Rgb flags[4] = {kSun, kFadedRed, kOffWhite, kSea};
         for (int i = 0; i < 4; ++i) {
           // A pitch of 15 with flags 12 wide leaves gaps of 3. The row runs from kCx - 30 to kCx
           // + 27.
           const double x = kCx - 30 + i * 15;
           Piece(c, Poly({{x, 284, 1}, {x + 12, 284, 1}, {x + 12, 296, 1}, {x, 296, 1}}), flags[i],
                 {}, 2);
         }
       },
       nullptr},
  };
  for (size_t i = 0; i < list.size(); ++i) {
    const std::string name = "topclothes_" + std::to_string(i + 1);
    AddPart(sheet, name, list[i].draw);
    // The companion takes its garment's name plus _skin, so the two stay paired when the list is
    // reordered.
    if (list[i].skin) AddPart(sheet, name + "_skin", list[i].skin);
  }
}
}  // namespace FigureClothesKit
