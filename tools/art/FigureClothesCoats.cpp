// Coats: jackets, vests, capes and gear worn open over the top.
#include <cmath>
#include <string>

#include "tools/art/FigureClothesKit.h"

namespace FigureClothesKit {
namespace {
using namespace Palette;

// Pairs the two drawing callbacks of one list entry. AddCoats registers draw unconditionally and
// skin only when it is not null, so draw must be set and skin may be nullptr.
struct Coat {
  Draw draw;
  Draw skin;
};

// Horizontal fields are offsets from the centre line, applied to both sides; hem and vee are
// canvas y values that grow downward. Pass the same object to OpenCoat and Lapels, because both
// take the front edge from it.
struct Open {
  double hem = 360;
  double gapTop = 18;  // half of the opening at the neck
  double gapLow = 14;  // half of the opening at the hem
  double vee = 300;    // where the lapel meets the front edge
  bool vest = false;
};

// One front panel of an open coat.
Path Panel(double s, const Open& o) {
  // Longer coats widen a little at the hem. The test is strict: a hem of 350 still gets 53, while
  // 352 gets 56.
  const double side = o.hem > 350 ? 56 : 53;
  // Points run from the neck over the shoulder, down the side and back up the front. Poly closes
  // the outline from {gapLow, vee} to this first point, and that closing edge is the slanted lapel
  // line. The third number of a point is its corner rounding.
  std::vector<Pt> pts = {{o.gapTop, 238, 3}};
  if (o.vest) {
    // A vest stops its shoulder at 42 and curves back out to 54 under the arm, which leaves the
    // armhole open. The sleeved branch reaches 59 instead, so it overlaps the top of the sleeve,
    // whose inner edge starts at 45.
    pts.push_back({42, 242, 5});
    pts.push_back({46, 266, 12});
    pts.push_back({54, 292, 8});
  } else {
    pts.push_back({59, 249, 12});
    pts.push_back({57, 288, 8});
  }
  pts.push_back({52, 324, 12});
  pts.push_back({side, o.hem, 4});
  pts.push_back({o.gapLow, o.hem, 3});
  pts.push_back({o.gapLow, o.vee, 4});
  return Poly(Abs(pts, s));
}

// Paints the base that the collars, pockets and trims of an entry go on top of, so call it first.
// The sleeve argument is the y where the sleeve ends, not a length; 0 means no sleeves.
void OpenCoat(ArtCanvas& c, const Rgb& fill, const Open& o, double sleeve, const Pattern& p = {},
              double flare = 0) {
  // Sleeves go down before the panels so that the panels cover their inner edges. They use the
  // wide cut, so a later Cuffs call has to pass wide as true, with the same end y and flare, to
  // land on them.
  if (sleeve > 0 && !o.vest) Sleeves(c, sleeve, fill, p, flare, true);
  for (double s : kSides) Piece(c, Panel(s, o), fill, p);
}

// The inner edge reuses the panel's {gapTop, 238} and {gapLow, vee}, so the strip follows the
// front opening. It narrows downward: with gapLow 20, vee 296 and width 16, the lower outer corner
// is at 20 + 9.6 = 29.6 and y 280.
void Lapels(ArtCanvas& c, const Open& o, const Rgb& fill, double width = 16) {
  for (double s : kSides)
    Piece(c,
          Poly(Abs({{o.gapTop, 238, 2},
                    {o.gapTop + width, 242, 3},
                    {o.gapLow + width * 0.6, o.vee - 16, 3},
                    {o.gapLow, o.vee, 2}},
                   s)),
          fill);
}
// These corners are fixed between 14 and 42 from the centre and do not follow gapTop, so a much
// wider neck opening would leave the collar hanging over the gap.
void CoatCollar(ArtCanvas& c, const Rgb& fill) {
  for (double s : kSides)
    Piece(c, Poly(Abs({{14, 236, 3}, {34, 232, 4}, {42, 246, 3}, {24, 258, 3}}, s)), fill);
}
// The y argument is the top edge and h extends it downward. The inner edge is fixed at 24, so
// gapLow has to stay below that for the pocket to sit on the cloth.
void Pockets(ArtCanvas& c, const Rgb& fill, double y, double h = 20) {
  for (double s : kSides)
    Piece(c, Poly(Abs({{24, y, 2}, {48, y, 2}, {48, y + h, 4}, {24, y + h, 4}}, s)), fill);
}
void Hand(ArtCanvas& c, double s, double y) {
  SkinPiece(c, Ellipse(X(s, 65), y, 12, 12));
}

// Wide shapes falling over both arms from the neck.
void Drape(ArtCanvas& c, const Rgb& fill, double hem, double half, const Pattern& p = {}) {
  // Only the bottom moves with the arguments; neck and shoulders are fixed. For hem 338 and half
  // 90 the side corners are (90, 328) and (86, 338), and the middle sags to 344.
  Piece(c,
        Sym({{0, 244, 0},
             {22, 238, 4},
             {58, 238, 10},
             {92, 262, 12},
             {half, hem - 10, 8},
             {half - 4, hem, 4},
             {0, hem + 6, 0}}),
        fill, p);
}
}  // namespace

void AddCoats(SpriteSheet& sheet) {
  // Position in this list decides the part name, so inserting or moving an entry renames the ones
  // after it. Within an entry, later calls paint over earlier ones.
  std::vector<Coat> list = {
      {[](ArtCanvas& c) {  // denim jacket
         Open o;
         o.hem = 350;
         OpenCoat(c, kDenim, o, 342);
         // The cuff repeats the sleeve's end y of 342 and, with height 9, covers 333 to 342.
         // Changing one number without the other would detach the band from the sleeve.
         Cuffs(c, 342, kDenim.Darker(0.85), 9, 0, true);
         CoatCollar(c, kDenim.Lighter(0.1));
         Pockets(c, kDenim.Darker(0.92), 270, 16);
         // The seam starts 4 outside the front edge at 14 and stops at 54, just short of the panel
         // side, which is near 55 at this height, so it needs no clip.
         for (double s : kSides) Line(c, {X(s, 18), 300, X(s, 54), 300}, kSun.Darker(0.9), 1.6);
       },
       nullptr},
      {[](ArtCanvas& c) {  // linen overshirt, open
         Open o;
         o.hem = 350;
         o.gapTop = 22;
         o.gapLow = 22;
         o.vee = 270;
         // The empty pattern is passed only to reach the flare argument. A flare of 3 moves the
         // outer sleeve end from 85 to 88 and the inner one from 48 to 46.8.
         OpenCoat(c, kLinen, o, 294, {}, 3);
         CoatCollar(c, kLinen);
       },
       nullptr},
      {[](ArtCanvas& c) {  // fishing vest
         Open o;
         o.vest = true;
         o.hem = 340;
         OpenCoat(c, kOlive, o, 0);
         Pockets(c, kOlive.Darker(0.9), 272, 16);
         Pockets(c, kOlive.Darker(0.9), 306, 20);
         for (double s : kSides) Dot(c, X(s, 36), 262, 3, kStone, 1.5);
       },
       nullptr},
      {[](ArtCanvas& c) {  // life jacket
         Open o;
         o.vest = true;
         o.hem = 336;
         o.gapTop = 16;
         o.gapLow = 8;
         o.vee = 260;
         OpenCoat(c, kSafety, o, 0);
         for (double s : kSides)
           Piece(c, Poly(Abs({{14, 238, 6}, {40, 240, 8}, {38, 262, 8}, {14, 258, 6}}, s)),
                 kSafety.Lighter(0.1));
         for (double y : {286.0, 316.0}) {
           // The strap spans both panels and the gap between them, so it must follow OpenCoat to
           // read as a closure. The buckle drawn next reaches 3 above and 3 below this 8-high
           // strap.
           Piece(c,
                 Poly({{kCx - 52, y, 2},
                       {kCx + 52, y, 2},
                       {kCx + 52, y + 8, 2},
                       {kCx - 52, y + 8, 2}}),
                 kNight);
           Piece(c,
                 Poly({{kCx - 7, y - 3, 2},
                       {kCx + 7, y - 3, 2},
                       {kCx + 7, y + 11, 2},
                       {kCx - 7, y + 11, 2}}),
                 kStone.Lighter(0.4));
         }
         for (double s : kSides) Line(c, {X(s, 30), 270, X(s, 44), 270}, kStone.Lighter(0.6), 4);
       },
       nullptr},
      {[](ArtCanvas& c) {  // captain's coat
         Open o;
         o.hem = 392;
         o.gapLow = 20;
         o.vee = 296;
         OpenCoat(c, kNavy, o, 342);
         Cuffs(c, 342, kNavy, 10, 0, true);
         // This stripe at 334 lies inside the cuff band of 332 to 342 and has to come after Cuffs,
         // which would otherwise paint over it.
         for (double s : kSides) Line(c, {X(s, 47), 334, X(s, 84), 334}, kSun, 2.6);
         Lapels(c, o, kNavy.Lighter(0.12));
         for (double s : kSides) {
           Piece(c, Poly(Abs({{36, 244, 3}, {78, 252, 3}, {80, 262, 3}, {38, 256, 3}}, s)), kSun);
           // Buttons sit 6 outside the front edge at 20, so a radius of 3.4 keeps them on the
           // panel. The first one, at 310, is below the lapel tip at 296.
           for (double y : {310.0, 334.0, 358.0}) Dot(c, X(s, 26), y, 3.4, kSun, 1.6);
         }
       },
       nullptr},
      {[](ArtCanvas& c) {  // raincoat
         Open o;
         o.hem = 396;
         o.gapTop = 14;
         o.gapLow = 22;
         o.vee = 262;
         OpenCoat(c, kSun, o, 344, {}, 2);
         CoatCollar(c, kSun.Darker(0.92));
         Pockets(c, kSun.Darker(0.92), 340, 18);
         for (double s : kSides) Line(c, {X(s, 20), 280, X(s, 20), 390}, kMustard.Darker(0.85), 2);
       },
       nullptr},
      {[](ArtCanvas& c) {  // cardigan
         Open o;
         o.hem = 358;
         o.gapTop = 18;
         o.gapLow = 10;
         o.vee = 320;
         // Vertical stripes are laid out from the centre line rather than from each panel, so the
         // left and right fronts mirror each other. Size 7 gives stripes 3.5 wide.
         OpenCoat(c, kMustard.Lighter(0.1), o, 342, {Pattern::kVStripes, kMustard, 7});
         Cuffs(c, 342, kMustard.Darker(0.9), 10, 0, true);
         for (double s : kSides)
           for (double y : {326.0, 344.0}) Dot(c, X(s, 16), y, 3, kCream, 1.5);
       },
       nullptr},
      {[](ArtCanvas& c) {  // striped poncho
         Drape(c, kFadedRed, 338, 90, {Pattern::kStripes, kSun.WithAlpha(0.85), 18});
         // This clip repeats the outline Drape builds for hem 338 and half 90. Change the two
         // together, or the band below will stop short of the cloth edge or spill past it.
         Clipped(c,
                 Sym({{0, 244, 0},
                      {22, 238, 4},
                      {58, 238, 10},
                      {92, 262, 12},
                      {90, 328, 8},
                      {86, 338, 4},
                      {0, 344, 0}}),
                 [&] {
                   cairo_rectangle(c.cr(), 0, 300, 320, 7);
                   c.Fill(kSea);
                 });
         // Strand ends rise by 0.07 per unit from the centre to follow the sagging hem. In the
         // middle a strand runs from 340 to 350; at 80 out it runs from 334.4 to 344.4, so each
         // starts about 4 above the edge.
         for (double x = kCx - 80; x <= kCx + 80; x += 10)
           Line(c, {x, 340 + std::abs(x - kCx) * -0.07, x, 350 + std::abs(x - kCx) * -0.07},
                kSun.Darker(0.85), 2.4);
         Piece(c, Sym({{0, 240, 0}, {22, 236, 4}, {28, 250, 6}, {0, 256, 0}}),
               kFadedRed.Darker(0.85));
       },
       [](ArtCanvas& c) {
         // The only entry with a skin callback. The hands, of radius 12, span 340 to 364 and so
         // begin right at the poncho's lower edge, which is about 339.5 at that distance from the
         // centre.
         for (double s : kSides) Hand(c, s, 352);
       }},
      {[](ArtCanvas& c) {  // cape of leaves
         // Rows are painted from the lowest up, so each higher row overlaps the one below like
         // shingles. Counting upward instead would leave the upper leaf tips hidden.
         for (int row = 2; row >= 0; --row)
           for (int i = -4; i <= 4; ++i) {
             // The middle row shifts by 10, half the leaf spacing, to cover the gaps of its
             // neighbours. The tip below leans by i * 2.5, so the outermost leaves spread 10
             // outward while the centre one hangs straight.
             const double x = kCx + i * 20 + (row % 2) * 10, y = 246 + row * 16;
             const double w = 11;
             Piece(c,
                   Poly({{x, y - 6, 4},
                         {x + w, y + 14, 10},
                         {x + i * 2.5, y + 44, 2},
                         {x - w, y + 14, 10}}),
                   (i + row) % 2 ? kPalm : kJungle.Lighter(0.2));
           }
         // The neck band comes last because it hides the tops of the upper row, which start at
         // 240.
         Piece(c, Sym({{0, 240, 0}, {24, 236, 4}, {28, 246, 4}, {0, 250, 0}}), kDriftwood);
       },
       nullptr},
      {[](ArtCanvas& c) {  // vest and scarf
         Open o;
         o.vest = true;
         o.hem = 344;
         OpenCoat(c, kKhaki, o, 0);
         Piece(
             c,
             Poly({{kCx - 30, 236, 8}, {kCx + 30, 236, 8}, {kCx + 26, 256, 8}, {kCx - 26, 256, 8}}),
             kFadedRed, {Pattern::kDots, kCream, 10});
         // The hanging end starts at 250, inside the neck wrap that reaches 256, and is painted
         // later so it appears to come out over it.
         Piece(
             c,
             Poly({{kCx + 6, 250, 3}, {kCx + 22, 252, 3}, {kCx + 28, 300, 3}, {kCx + 12, 302, 3}}),
             kFadedRed, {Pattern::kDots, kCream, 10});
       },
       nullptr},
      {[](ArtCanvas& c) {  // windbreaker
         Open o;
         o.hem = 348;
         o.gapTop = 16;
         o.gapLow = 12;
         o.vee = 246;
         OpenCoat(c, kTeal, o, 342);
         Cuffs(c, 342, kNavy, 8, 0, true);
         for (double s : kSides) {
           // Capturing by reference works here because Clipped runs the callback before it
           // returns. The rectangle is far wider than the panel and the clip trims it to shape.
           Clipped(c, Panel(s, o), [&] {
             cairo_rectangle(c.cr(), 0, 280, 320, 20);
             c.Fill(kOffWhite);
           });
           // The white band has covered the inner half of the panel's outline, so the outline is
           // stroked again.
           Outline(c, Panel(s, o));
           Line(c, {X(s, 12), 246, X(s, 12), 346}, kStone, 2.4);
         }
         // Joining both sleeves gives one clip that covers the two of them. The band uses the same
         // 280 to 300 as on the panels, so it reads as one stripe around the body.
         Clipped(c, Join({Sleeve(-1, 342, 0, true), Sleeve(1, 342, 0, true)}), [&] {
           cairo_rectangle(c.cr(), 0, 280, 320, 20);
           c.Fill(kOffWhite);
         });
         for (double s : kSides) Outline(c, Sleeve(s, 342, 0, true));
         // Sleeves and panels overlap, so the sleeve band and sleeve outlines have crossed the
         // panel edges. Stroking the panels last puts their edges back in front, and the cuffs are
         // then repainted because the sleeve outlines ran over them.
         for (double s : kSides) Outline(c, Panel(s, o));
         Cuffs(c, 342, kNavy, 8, 0, true);
         Piece(c, Sym({{0, 240, 0}, {20, 232, 3}, {30, 244, 3}, {0, 248, 0}}), kNavy);
       },
       nullptr},
      {[](ArtCanvas& c) {  // safari jacket
         Open o;
         o.hem = 362;
         o.gapTop = 20;
         o.gapLow = 16;
         o.vee = 282;
         OpenCoat(c, kKhaki.Lighter(0.1), o, 296);
         Cuffs(c, 296, kKhaki, 9, 0, true);
         CoatCollar(c, kKhaki.Lighter(0.1));
         Pockets(c, kKhaki, 276, 18);
         Pockets(c, kKhaki, 326, 22);
         // The belt is one symmetric piece, so it bridges the front gap and ties both panels
         // together. Its lower edge at 326 meets the tops of the lower pockets.
         Piece(c, Sym({{0, 318, 0}, {52, 316, 2}, {53, 326, 2}, {0, 326, 0}}), kKhaki.Darker(0.85));
       },
       nullptr},
      {[](ArtCanvas& c) {  // leather vest
         Open o;
         o.vest = true;
         o.hem = 340;
         o.gapTop = 18;
         o.gapLow = 20;
         o.vee = 290;
         OpenCoat(c, kBrown, o, 0);
         for (double s : kSides) Line(c, {X(s, 24), 300, X(s, 46), 300}, kWood, 2.4);
       },
       nullptr},
      {[](ArtCanvas& c) {  // knitted vest
         Open o;
         o.vest = true;
         o.hem = 344;
         o.gapLow = 6;
         o.vee = 300;
         OpenCoat(c, kCream, o, 0, {Pattern::kCheck, kSea.WithAlpha(0.25), 12});
         // Buttons go on one side only: 10 from the centre is just past the front edge at 6, and
         // both heights lie below the vee at 300.
         for (double y : {312.0, 328.0}) Dot(c, kCx + 10, y, 2.6, kSea, 1.4);
       },
       nullptr},
      {[](ArtCanvas& c) {  // pea coat
         Open o;
         o.hem = 376;
         o.gapTop = 24;
         o.gapLow = 24;
         o.vee = 286;
         OpenCoat(c, kNavy.Darker(0.85), o, 342);
         Lapels(c, o, kNavy.Darker(0.75), 18);
         for (double s : kSides)
           for (double y : {306.0, 330.0}) Dot(c, X(s, 36), y, 3.6, kStone.Lighter(0.4), 1.6);
       },
       nullptr},
      {[](ArtCanvas& c) {  // bolero
         Open o;
         o.hem = 300;
         o.gapTop = 22;
         o.gapLow = 34;
         // Has to be set for a hem this short: the default vee of 300 would equal the hem and put
         // the last two panel points in the same place.
         o.vee = 262;
         OpenCoat(c, kSunset, o, 288);
         Cuffs(c, 288, kCoral, 7, 0, true);
       },
       nullptr},
      {[](ArtCanvas& c) {  // beach wrap jacket
         Open o;
         o.hem = 394;
         o.gapTop = 20;
         o.gapLow = 26;
         o.vee = 300;
         // The fourth pattern value is the accent, used for the flower centres. Flare 10 opens the
         // wide sleeve to 95 outside and 44 inside, and no cuff is added.
         OpenCoat(c, kTeal.Lighter(0.15), o, 318, {Pattern::kFlowers, kRose, 22, kSun}, 10);
         Lapels(c, o, kSun, 10);
       },
       nullptr},
      {[](ArtCanvas& c) {  // doctor's coat
         Open o;
         o.hem = 404;
         o.gapTop = 20;
         o.gapLow = 18;
         o.vee = 300;
         OpenCoat(c, kOffWhite, o, 342);
         Lapels(c, o, kOffWhite.Darker(0.95));
         Pockets(c, kOffWhite.Darker(0.96), 348, 20);
         Line(c, {kCx - 42, 270, kCx - 30, 270}, kFadedRed, 3);
       },
       nullptr},
      {[](ArtCanvas& c) {  // sail-cloth cloak, open at the front
         // Drawn without Panel because the cloth has to hang over the arms: its edge reaches 92,
         // beyond the wide sleeve's 85. The front opens from 22 at y 262 to 36 at the hem.
         for (double s : kSides)
           Piece(c,
                 Poly(Abs({{14, 240, 3},
                           {58, 238, 10},
                           {92, 262, 12},
                           {90, 392, 8},
                           {84, 404, 4},
                           {36, 404, 4},
                           {22, 262, 4}},
                          s)),
                 kLinen.Darker(0.95));
         for (double s : kSides) Line(c, {X(s, 52), 262, X(s, 62), 400}, kLinen.Darker(0.75), 2);
         // At y 246 the front edges are about 16 from the centre, so a cord reaching 18 each way
         // ends on the cloth. The clasp then covers its middle.
         Line(c, {kCx - 18, 246, kCx + 18, 246}, kDriftwood, 4);
         Dot(c, kCx, 246, 5, kWood, 2);
       },
       nullptr},
      {[](ArtCanvas& c) {  // fisherman's jacket
         Open o;
         o.hem = 352;
         o.gapTop = 14;
         o.gapLow = 16;
         o.vee = 250;
         OpenCoat(c, kSea.Darker(0.9), o, 342);
         Cuffs(c, 342, kSea.Darker(0.75), 9, 0, true);
         Piece(c, Sym({{0, 240, 0}, {22, 230, 3}, {34, 244, 3}, {0, 250, 0}}), kSea.Darker(0.8));
         Pockets(c, kSea.Darker(0.8), 320, 20);
       },
       nullptr},
      {[](ArtCanvas& c) {  // open floral shirt
         Open o;
         o.hem = 348;
         o.gapTop = 22;
         o.gapLow = 24;
         o.vee = 280;
         OpenCoat(c, kCoral, o, 292, {Pattern::kFlowers, kOffWhite, 22, kSun}, 4);
         CoatCollar(c, kCoral);
       },
       nullptr},
      {[](ArtCanvas& c) {  // check overshirt
         Open o;
         o.hem = 352;
         o.gapTop = 20;
         o.gapLow = 20;
         o.vee = 270;
         OpenCoat(c, kJungle, o, 342, {Pattern::kCheck, kNight.WithAlpha(0.3), 14});
         Cuffs(c, 342, kJungle.Darker(0.85), 9, 0, true);
         CoatCollar(c, kJungle);
       },
       nullptr},
      {[](ArtCanvas& c) {  // puffer vest
         Open o;
         o.vest = true;
         o.hem = 344;
         o.gapTop = 14;
         o.gapLow = 10;
         o.vee = 250;
         OpenCoat(c, kCoral, o, 0);
         for (double s : kSides)
           Clipped(c, Panel(s, o), [&] {
             // Quilting seams fall at 268, 286, 304, 322 and 340. The limit of 344 is the hem
             // value, so a longer vest needs a larger limit too.
             for (double y = 268; y < 344; y += 18)
               Line(c, {0, y, 320, y}, kInk.WithAlpha(0.55), 2.4);
           });
         Piece(c, Sym({{0, 240, 0}, {18, 230, 3}, {30, 244, 3}, {0, 250, 0}}), kCoral.Darker(0.88));
       },
       nullptr},
      {[](ArtCanvas& c) {  // safety vest
         Open o;
         o.vest = true;
         o.hem = 340;
         o.gapTop = 16;
         o.gapLow = 12;
         o.vee = 270;
         OpenCoat(c, kSun.Lighter(0.1), o, 0);
         for (double s : kSides)
           Clipped(c, Panel(s, o), [&] {
             for (double y : {292.0, 318.0}) {
               cairo_rectangle(c.cr(), 0, y, 320, 7);
               c.Fill(kStone.Lighter(0.6));
             }
           });
       },
       nullptr},
      {[](ArtCanvas& c) {  // braces and a bow tie
         for (double s : kSides) {
           Piece(c, Poly(Abs({{26, 244, 2}, {36, 244, 2}, {32, 336, 2}, {22, 336, 2}}, s)),
                 kFadedRed);
           // The brace slants inward, and at y 330 its middle is about 27 from the centre, which
           // is where the button goes.
           Dot(c, X(s, 27), 330, 3.4, kSun, 1.6);
         }
         Piece(c, Poly({{kCx, 248, 1}, {kCx - 15, 240, 4}, {kCx - 15, 256, 4}}), kNavy);
         Piece(c, Poly({{kCx, 248, 1}, {kCx + 15, 240, 4}, {kCx + 15, 256, 4}}), kNavy);
         // The knot covers the point where the two halves of the bow meet.
         Dot(c, kCx, 248, 4, kNavy, 2);
       },
       nullptr},
      {[](ArtCanvas& c) {  // straw shoulder cape
         const Path cape =
             Sym({{0, 244, 0}, {22, 238, 4}, {60, 248, 22}, {86, 296, 6}, {0, 306, 0}});
         Piece(c, cape, kSand.Darker(0.9));
         Clipped(c, cape, [&] {
           // Straws fan out from the neck: each top end has 0.3 of its bottom offset, so the
           // outermost run from 27 to 90. They end at 310, past the hem, and the clip cuts them
           // along the cape's edge.
           for (double x = kCx - 90; x <= kCx + 90; x += 6)
             Line(c, {kCx + (x - kCx) * 0.3, 240, x, 310}, kDriftwood, 1.8);
         });
         Piece(c, Sym({{0, 240, 0}, {22, 236, 4}, {26, 248, 4}, {0, 252, 0}}), kPalm);
       },
       nullptr},
      {[](ArtCanvas& c) {  // gilet
         Open o;
         o.vest = true;
         o.hem = 350;
         o.gapTop = 14;
         o.gapLow = 14;
         o.vee = 252;
         OpenCoat(c, kLilac, o, 0);
         Pockets(c, kLilac.Darker(0.9), 316, 18);
       },
       nullptr},
      {[](ArtCanvas& c) {  // expedition jacket
         Open o;
         o.hem = 366;
         o.gapTop = 16;
         o.gapLow = 16;
         o.vee = 256;
         OpenCoat(c, kOlive, o, 342);
         Cuffs(c, 342, kOlive.Darker(0.85), 9, 0, true);
         CoatCollar(c, kOlive.Darker(0.92));
         Pockets(c, kOlive.Darker(0.9), 274, 18);
         Pockets(c, kOlive.Darker(0.9), 330, 24);
         for (double s : kSides)
           Piece(c, Poly(Abs({{60, 262, 3}, {84, 270, 3}, {84, 280, 3}, {60, 274, 3}}, s)),
                 kOlive.Darker(0.85));
       },
       nullptr},
      {[](ArtCanvas& c) {  // patterned shawl
         const Path shawl = Sym({{0, 252, 0},
                                 {22, 238, 4},
                                 {58, 250, 20},
                                 {80, 300, 8},
                                 {60, 306, 6},
                                 {30, 282, 6},
                                 {0, 300, 3}});
         Piece(c, shawl, kTeal, {Pattern::kWaves, kSun.WithAlpha(0.7), 14});
         // Strands within 34 of the centre are skipped, since the shawl's lower edge rises there
         // between the two hanging sides. The start y drops slightly outward, reaching 302 at 74
         // from the centre.
         for (double x = kCx - 74; x <= kCx + 74; x += 9)
           if (std::abs(x - kCx) > 34)
             Line(c, {x, 300 + (std::abs(x - kCx) - 34) * 0.05, x, 310}, kSun.Darker(0.85), 2);
       },
       nullptr},
      {[](ArtCanvas& c) {  // fishing net draped over the shoulders
         const Path net = Sym(
             {{0, 244, 0}, {22, 238, 4}, {58, 238, 10}, {92, 262, 12}, {84, 330, 8}, {0, 318, 0}});
         // The net is not filled, so whatever lies beneath shows between the cords.
         Clipped(c, net, [&] {
           for (double x = kCx - 120; x < kCx + 120; x += 14) {
             Line(c, {x, 230, x + 100, 340}, kBrown, 3.4);
             Line(c, {x, 230, x - 100, 340}, kBrown, 3.4);
           }
           // A second full pass lays thin light cores over the wide dark cords, leaving a dark rim
           // of 0.9 on each side. In a single loop, later dark cords would cut across light cores
           // already drawn.
           for (double x = kCx - 120; x < kCx + 120; x += 14) {
             Line(c, {x, 230, x + 100, 340}, kDriftwood.Lighter(0.2), 1.6);
             Line(c, {x, 230, x - 100, 340}, kDriftwood.Lighter(0.2), 1.6);
           }
         });
         // Floats are drawn outside the clip so that they stay whole circles at the net's edge.
         // Their y follows the sloping hem: 320 at 20 from the centre, 324.4 at 64.
         for (double x : {-64.0, -20.0, 24.0, 68.0})
           Dot(c, kCx + x, 318 + std::abs(x) * 0.1, 6, kSafety, 2.4);
         Line(c, {kCx - 22, 240, kCx, 244, kCx + 22, 240}, kBrown, 4);
       },
       nullptr},
  };
  for (size_t i = 0; i < list.size(); ++i) {
    // Names count from 1, so the first entry becomes "coat_1", and a skin callback adds a second
    // part with "_skin" after the same name.
    const std::string name = "coat_" + std::to_string(i + 1);
    AddPart(sheet, name, list[i].draw);
    if (list[i].skin) AddPart(sheet, name + "_skin", list[i].skin);
  }
}
}  // namespace FigureClothesKit
