// One-piece outfits from the neck to the legs.
#include <string>

#include "tools/art/FigureClothesKit.h"

namespace FigureClothesKit {
namespace {
using namespace Palette;

// The outfit layer and an optional skin layer. A null skin means the outfit shows no body of its
// own, and AddWholeBody then adds no second part for it.
struct Whole {
  Draw draw;
  Draw skin;
};

// Sets only the neck, hem and nothing else, so the remaining TopCut fields keep their defaults.
// The default hem of 344 reaches 26 units below 318, where the skirts and trousers here start, so
// top and bottom overlap instead of leaving a gap.
TopCut Cut(TopCut::Neck neck, double neckHalf, double depth, double hem = 344) {
  TopCut t;
  t.neck = neck;
  t.neckHalf = neckHalf;
  t.neckDepth = depth;
  t.hem = hem;
  return t;
}

// The band is ten units deep from y. The default buckle has zero alpha, which means no buckle; a
// visible one runs from y - 2 to y + 12 and so stands two units proud of the band on both edges.
void Belt(ArtCanvas& c, double y, const Rgb& fill, const Rgb& buckle = {0, 0, 0, 0}) {
  Piece(c, Sym({{0, y, 0}, {49, y - 1, 2}, {50, y + 9, 2}, {0, y + 10, 0}}), fill);
  if (buckle.a > 0)
    Piece(
        c,
        Poly(
            {{kCx - 7, y - 2, 2}, {kCx + 7, y - 2, 2}, {kCx + 7, y + 12, 2}, {kCx - 7, y + 12, 2}}),
        buckle);
}

// Paint order matters: the torso goes last so that it covers the skirt's top, from 318 down to the
// cut's hem, and the inner ends of the sleeves. A sleeve of 0 or a sleeveless cut draws no
// sleeves. All pieces take the same fill and pattern.
void Dress(ArtCanvas& c, const Rgb& fill, const TopCut& t, double sleeve, double hem, double half,
           const Pattern& p = {}, double wave = 0) {
  Piece(c, Skirt(318, hem, half, wave), fill, p);
  if (sleeve > 0 && !t.sleeveless) Sleeves(c, sleeve, fill, p);
  Piece(c, Torso(t), fill, p);
}

// The trouser counterpart of Dress, with the same order: legs, sleeves, then the torso over both.
void Suit(ArtCanvas& c, const Rgb& fill, double sleeve, double hem, const TopCut& t,
          const Pattern& p = {}) {
  BottomCut b;
  b.top = 318;
  b.hem = hem;
  // A hem above 400 counts as shorts and gets wider legs. For example, 378 gives 46 outside and 2
  // inside, while 442 gives 40 and 4.
  b.legOut = hem < 400 ? 46 : 40;
  b.legIn = hem < 400 ? 2 : 4;
  Piece(c, Trousers(b), fill, p);
  if (sleeve > 0 && !t.sleeveless) Sleeves(c, sleeve, fill, p);
  Piece(c, Torso(t), fill, p);
  // The front seam starts at 336, above the default torso hem of 344, so it has to be drawn after
  // the torso or its top would be hidden.
  Line(c, {kCx, 336, kCx, 360}, fill.Darker(0.6), kThin);
}

// Works on a copy, so the caller's cut is unchanged. The flag also makes Dress and Suit skip the
// sleeves, whatever length they are given.
TopCut Sleeveless(TopCut t, double strap) {
  t.sleeveless = true;
  t.strapHalf = strap;
  return t;
}
}  // namespace

void AddWholeBody(SpriteSheet& sheet) {
  // The position in this list becomes the number in the sprite's name, so add new outfits at the
  // end; inserting or removing one earlier renames all that follow.
  std::vector<Whole> list = {
      {[](ArtCanvas& c) {  // floral sundress
         const TopCut t = Sleeveless(Cut(TopCut::kSquare, 26, 24), 32);
         Dress(c, kCoral, t, 0, 412, 66, {Pattern::kFlowers, kCream, 22, kSun}, 4);
         Belt(c, 316, kSun);
       },
       nullptr},
      {[](ArtCanvas& c) {  // overalls over a tee
         const TopCut tee = Cut(TopCut::kRound, 22, 12);
         // Built by hand because the layers run the other way from Suit: the tee comes first and
         // the trousers cover its lower edge.
         Sleeves(c, 290, kOffWhite);
         Piece(c, Torso(tee), kOffWhite);
         BottomCut b;
         b.top = 318;
         Piece(c, Trousers(b), kDenim);
         // The bib ends at 330, 12 units below the top of the trousers, so the two join without a
         // gap.
         Piece(c, Sym({{0, 276, 0}, {32, 276, 4}, {36, 330, 3}, {0, 330, 0}}), kDenim);
         for (double s : kSides) {
           // Each strap ends at 282, six units below the bib's top edge at 276, and the button
           // sits on that end.
           Piece(c, Poly(Abs({{30, 242, 2}, {40, 244, 2}, {36, 282, 2}, {26, 282, 2}}, s)), kDenim);
           Dot(c, X(s, 28), 282, 4, kSun, 2);
         }
         Piece(
             c,
             Poly({{kCx - 16, 290, 3}, {kCx + 16, 290, 3}, {kCx + 16, 312, 3}, {kCx - 16, 312, 3}}),
             kDenim.Lighter(0.1));
         Line(c, {kCx, 336, kCx, 360}, kDenim.Darker(0.6), kThin);
       },
       nullptr},
      {[](ArtCanvas& c) {  // ship's boiler suit
         const TopCut t = Cut(TopCut::kVee, 20, 24);
         Suit(c, kNavy, 340, 442, t);
         // The cuffs repeat the sleeve length of 340 passed to Suit; change the two together.
         Cuffs(c, 340, kNavy.Darker(0.85), 9);
         for (double s : kSides)
           Piece(c, Poly(Abs({{4, 252, 2}, {22, 236, 3}, {30, 244, 3}, {20, 262, 2}}, s)),
                 kNavy.Lighter(0.1));
         Belt(c, 318, kNavy.Darker(0.8), kStone);
         Piece(
             c,
             Poly({{kCx - 40, 272, 2}, {kCx - 18, 272, 2}, {kCx - 18, 290, 4}, {kCx - 40, 290, 4}}),
             kNavy.Lighter(0.06));
         // The stripe crosses the pocket at mid-height, 281 between 272 and 290, and stops two
         // units short of each side.
         Line(c, {kCx - 38, 281, kCx - 20, 281}, kSafety, 2.4);
       },
       nullptr},
      {[](ArtCanvas& c) {  // diving suit
         const TopCut t = Cut(TopCut::kHigh, 19, 0);
         Suit(c, kRubber, 344, 444, t);
         // The rectangle spans the whole frame width, and the torso's outline trims it to a chest
         // band.
         Clipped(c, Torso(t), [&] {
           cairo_rectangle(c.cr(), 0, 250, 320, 34);
           c.Fill(kTeal);
         });
         for (double s : kSides) {
           // The same 250 to 284 band continues across the arms. The length of 344 must match the
           // one given to Suit, or the clip would no longer fit the drawn sleeve.
           Clipped(c, Sleeve(s, 344), [&] {
             cairo_rectangle(c.cr(), 0, 250, 320, 34);
             c.Fill(kTeal);
           });
           Line(c, {X(s, 48), 360, X(s, 40), 440}, kTeal, 4);
         }
         Piece(c,
               Poly({{kCx - 19, 234, 3},
                     {kCx, 237, 6},
                     {kCx + 19, 234, 3},
                     {kCx + 21, 250, 3},
                     {kCx - 21, 250, 3}}),
               kRubber);
         // Starts at 250, the lower edge of the collar.
         Line(c, {kCx, 250, kCx, 300}, kStone, 2.4);
       },
       nullptr},
      {[](ArtCanvas& c) {  // robe
         // Follows the order used by Dress, but is spelled out because the sleeves need an extra
         // argument that Dress does not pass on.
         Piece(c, Skirt(318, 436, 60), kCream);
         Sleeves(c, 330, kCream, {}, 8);
         const TopCut t = Cut(TopCut::kVee, 22, 60);
         Piece(c, Torso(t), kCream);
         // The wrap's edge runs down from the neck to (kCx + 30, 318), and the next line carries
         // on from that same point to the skirt's hem at 436. The belt, drawn later, covers the
         // bend.
         Line(c, {kCx - 22, 241, kCx + 30, 318}, kInk, kLw);
         Line(c, {kCx + 30, 318, kCx + 20, 436}, kInk, kThin);
         Cuffs(c, 330, kLagoon, 8, 8);
         Belt(c, 316, kLagoon);
         // The hanging end starts at 326, the belt's lower edge at the centre (316 + 10).
         Line(c, {kCx + 30, 326, kCx + 36, 356}, kLagoon.Darker(0.8), 4);
       },
       nullptr},
      {[](ArtCanvas& c) {  // striped swimsuit with shorts
         const TopCut t = Sleeveless(Cut(TopCut::kRound, 16, 26), 30);
         // The hem of 378 is below Suit's limit of 400, so this gets the shorts' leg widths.
         Suit(c, kOffWhite, 0, 378, t, {Pattern::kStripes, kFadedRed, 16});
       },
       nullptr},
      {[](ArtCanvas& c) {  // grass outfit: leaf top, straw skirt
         // Kept in a variable so that the filled skirt and the clip for the straw use one outline.
         const Path skirt = Skirt(318, 412, 62, 5);
         Piece(c, skirt, kSand.Darker(0.88));
         Clipped(c, skirt, [&] {
           // Strands fan out from the centre: one at kCx - 70 ends 7 units further left, while one
           // near the centre hangs almost straight. They run to 420, past the hem of 412, and the
           // clip cuts them off.
           for (double x = kCx - 70; x <= kCx + 70; x += 6)
             Line(c, {x, 328, x + (x - kCx) * 0.1, 420}, kDriftwood, 2);
         });
         // Reaches down to 330 and so hides the strands' upper ends at 328.
         Piece(c, Sym({{0, 318, 0}, {49, 316, 2}, {50, 328, 2}, {0, 330, 0}}), kPalm);
         for (double s : kSides)
           Piece(c,
                 Poly(Abs({{2, 278, 4}, {28, 268, 8}, {50, 282, 8}, {44, 300, 6}, {4, 298, 4}}, s)),
                 kPalm, {Pattern::kLeaves, kJungle, 12});
         for (double s : kSides) Line(c, {X(s, 30), 268, X(s, 26), 242}, kJungle, 3);
       },
       [](ArtCanvas& c) {  // bare middle
         // Fills the gap between the leaf top, whose lower edge is at 298 to 300, and the
         // waistband at 318. It starts at 296 to leave no slit under the leaves.
         SkinPiece(c, Sym({{0, 296, 0}, {44, 296, 6}, {48, 318, 2}, {0, 318, 0}}));
       }},
      {[](ArtCanvas& c) {  // maxi dress with a slit
         const TopCut t = Sleeveless(Cut(TopCut::kVee, 20, 30), 30);
         Dress(c, kTeal, t, 0, 446, 64, {Pattern::kLeaves, kSea.Lighter(0.3), 18, kMint});
         Belt(c, 316, kSun);
       },
       [](ArtCanvas& c) {  // the leg through the slit
         // The lower edge is at 446, the same as the dress's hem; move both together.
         SkinPiece(c, Poly({{kCx + 18, 384, 8},
                            {kCx + 28, 398, 6},
                            {kCx + 36, 446, 2},
                            {kCx + 10, 446, 2},
                            {kCx + 13, 398, 6}}));
       }},
      {[](ArtCanvas& c) {  // captain's uniform
         BottomCut b;
         b.top = 318;
         Piece(c, Trousers(b), kNavy);
         for (double s : kSides) Line(c, {X(s, 48), 360, X(s, 40), 438}, kSun, 3);
         Sleeves(c, 340, kOffWhite);
         // The hem of 356 makes the jacket 12 units longer than the default cut, and it is drawn
         // over the trousers and the tops of their side stripes.
         const TopCut t = Cut(TopCut::kVee, 20, 24, 356);
         Piece(c, Torso(t), kOffWhite);
         for (double s : kSides) {
           Piece(c, Poly(Abs({{4, 252, 2}, {22, 236, 3}, {30, 244, 3}, {20, 262, 2}}, s)),
                 kOffWhite);
           Piece(c, Poly(Abs({{44, 246, 3}, {78, 252, 3}, {80, 262, 3}, {46, 258, 3}}, s)), kNavy);
           Line(c, {X(s, 52), 253, X(s, 72), 256}, kSun, 2.4);
           Line(c, {X(s, 47), 326, X(s, 81), 326}, kSun, 2.4);
         }
         // Buttons are 24 apart; the last, at 342, still lies on the jacket because its hem is at
         // 356.
         for (double y : {270.0, 294.0, 318.0, 342.0}) Dot(c, kCx, y, 3.4, kSun, 1.6);
       },
       nullptr},
      {[](ArtCanvas& c) {  // loose kaftan
         Dress(c, kMustard, Cut(TopCut::kVee, 20, 26), 318, 426, 62,
               {Pattern::kDiagonal, kSunset.WithAlpha(0.5), 18}, 0);
         Cuffs(c, 318, kFadedRed, 8);
         // A V-shaped trim whose upper corners repeat the neck's half width of 20, so a change to
         // the cut needs a change here.
         Piece(c,
               Poly({{kCx - 20, 240, 2},
                     {kCx, 268, 2},
                     {kCx + 20, 240, 2},
                     {kCx + 24, 242, 2},
                     {kCx, 274, 2},
                     {kCx - 24, 242, 2}}),
               kFadedRed);
       },
       nullptr},
      {[](ArtCanvas& c) {  // playsuit
         const TopCut t = Cut(TopCut::kSquare, 26, 18);
         Suit(c, kSunset, 280, 380, t, {Pattern::kDots, kCream.WithAlpha(0.8), 14});
         Belt(c, 316, kCoral.Darker(0.85));
       },
       nullptr},
      {[](ArtCanvas& c) {  // pinafore over a blouse
         // The blouse goes down first; the skirt, bib and straps then cover it. The bib overlaps
         // the skirt by eight units and the straps overlap the bib by four.
         Sleeves(c, 300, kCream, {}, 3);
         Piece(c, Torso(Cut(TopCut::kRound, 22, 8)), kCream);
         Piece(c, Skirt(318, 402, 62), kFadedRed);
         Piece(c, Sym({{0, 270, 0}, {30, 270, 4}, {36, 326, 3}, {0, 326, 0}}), kFadedRed);
         for (double s : kSides)
           Piece(c, Poly(Abs({{24, 242, 2}, {34, 244, 2}, {32, 274, 2}, {22, 274, 2}}, s)),
                 kFadedRed);
         Piece(
             c,
             Poly({{kCx - 14, 352, 3}, {kCx + 14, 352, 3}, {kCx + 14, 372, 4}, {kCx - 14, 372, 4}}),
             kFadedRed.Darker(0.9));
       },
       nullptr},
      {[](ArtCanvas& c) {  // sailor dress
         const TopCut t = Cut(TopCut::kVee, 22, 32);
         Dress(c, kOffWhite, t, 290, 404, 62);
         // A second, shorter skirt with the dress's own hem and half width forms the navy border
         // over the last 26 units.
         Piece(c, Skirt(378, 404, 62), kNavy);
         for (double s : kSides)
           Piece(c, Poly(Abs({{0, 272, 2}, {22, 240, 3}, {50, 252, 6}, {40, 274, 4}}, s)), kNavy);
         Line(c, {kCx - 36, 264, kCx - 20, 246}, kOffWhite, 2);
         Line(c, {kCx + 36, 264, kCx + 20, 246}, kOffWhite, 2);
         // The tip at (kCx, 272) is where the two collar halves meet, so it is drawn after them.
         Piece(c, Poly({{kCx, 272, 1}, {kCx - 10, 290, 3}, {kCx + 10, 290, 3}}), kFadedRed);
         Cuffs(c, 290, kNavy, 7);
       },
       nullptr},
      {[](ArtCanvas& c) {  // shipwreck rags
         Dress(c, kDriftwood.Lighter(0.2), Cut(TopCut::kVee, 20, 24), 300, 400, 58, {}, 0);
         for (double s : kSides)
           Line(c, {X(s, 49), 300, X(s, 56), 306, X(s, 64), 298, X(s, 72), 306, X(s, 80), 299},
                kInk, 2);
         // The torn edge zigzags between 398 and 412 around the dress's straight hem at 400.
         Line(c,
              {kCx - 58, 400, kCx - 40, 410, kCx - 24, 398, kCx - 6, 412, kCx + 10, 398, kCx + 28,
               410, kCx + 44, 398, kCx + 58, 404},
              kInk, kLw);
         Belt(c, 316, kSand);
         Piece(
             c,
             Poly({{kCx + 20, 340, 2}, {kCx + 40, 342, 2}, {kCx + 38, 362, 2}, {kCx + 20, 360, 2}}),
             kSea.Darker(0.9));
       },
       [](ArtCanvas& c) {
         // Skin showing through two tears: this one lies over the skirt, the next over the torso,
         // both clear of the patch.
         SkinPiece(c, Poly({{kCx - 30, 372, 1},
                            {kCx - 18, 366, 1},
                            {kCx - 10, 376, 1},
                            {kCx - 16, 386, 1},
                            {kCx - 28, 382, 1}}));
         SkinPiece(
             c,
             Poly(
                 {{kCx + 18, 282, 1}, {kCx + 30, 278, 1}, {kCx + 34, 290, 1}, {kCx + 22, 294, 1}}));
       }},
      {[](ArtCanvas& c) {  // one-shoulder wrap dress
         Piece(c, Skirt(318, 420, 64, 3), kPalm, {Pattern::kLeaves, kJungle, 18, kSun});
         // Drawn point by point because one bare shoulder makes it lopsided, which a mirrored
         // shape cannot give. It still ends at 344 like the default cut, overlapping the skirt.
         const Path body = Poly({{kCx - 48, 300, 6},
                                 {kCx + 18, 240, 4},
                                 {kCx + 40, 242, 6},
                                 {kCx + 54, 280, 8},
                                 {kCx + 49, 320, 10},
                                 {kCx + 51, 344, 3},
                                 {kCx - 51, 344, 3},
                                 {kCx - 49, 320, 10}});
         Piece(c, body, kPalm, {Pattern::kLeaves, kJungle, 18, kSun});
         Belt(c, 316, kCream);
       },
       nullptr},
  };
  for (size_t i = 0; i < list.size(); ++i) {
    // Numbers start at 1, so the first outfit is wholebodyclothes_1 and its skin layer, if it had
    // one, would be wholebodyclothes_1_skin.
    const std::string name = "wholebodyclothes_" + std::to_string(i + 1);
    AddPart(sheet, name, list[i].draw);
    if (list[i].skin) AddPart(sheet, name + "_skin", list[i].skin);
  }
}
}  // namespace FigureClothesKit
