// Shoes at the figure's feet, both feet mirrored around each leg's centre.
#include <string>

#include "tools/art/FigureClothesKit.h"

namespace FigureClothesKit {
namespace {
using namespace Palette;
// Draws the footwear sprites and registers them as numbered parts. Small path builders take a side
// and offsets from one leg's centre, and F and FX turn these into frame coordinates, so one set of
// numbers serves both feet. The shoe painters loop over kSides and lay pieces from back to front,
// which makes the order of calls part of the picture. Footwear that shows bare skin has a second
// drawing, a grey foot with the strap areas erased, made from the same strap paths as the shoe.
// AddShoes lists the pairs of drawings and names them by position.
constexpr double kLegX = FigureFrame::kLegDX;

// Offsets from one leg's centre, positive outward.
std::vector<Pt> F(double s, std::vector<Pt> pts) {
  // The side multiplies the leg offset and the point's own offset together, so a positive x points
  // outward on both feet. With s = -1 and x = 13 the result is kCx - kLegX - 13, the outer edge of
  // the left foot.
  for (Pt& p : pts) p.x = kCx + s * (kLegX + p.x);
  return pts;
}
// Same mapping as F for a single x, for Line, Curve and Dot, which take plain coordinates. The two
// formulas must stay equal or details drift off the shapes they decorate.
double FX(double s, double dx) {
  return kCx + s * (kLegX + dx);
}

// A closed shoe over the whole foot, optionally with a shaft up the leg.
Path Dome(double s, double top = 436, double half = 20) {
  // Only the top height and the lower width vary: the top edge keeps its half-width of 13 and the
  // shoulder stays at 451, so top has to be smaller than 451. With half = 20 the base is 41 wide
  // at 463.
  return Poly(F(s, {{-13, top, 6},
                    {13, top, 6},
                    {half, 451, 10},
                    {half + 0.5, 463, 4},
                    {-half - 0.5, 463, 4},
                    {-half, 451, 10}}));
}
// A slightly flared tube, also used as a short band: Boot draws its cuff with a top and bottom
// only 10 apart.
Path Shaft(double s, double top, double half = 17, double bottom = 450) {
  return Poly(
      F(s, {{-half, top, 4}, {half, top, 4}, {half + 1, bottom, 2}, {-half - 1, bottom, 2}}));
}
Path Sole(double s, double y0, double y1, double half = 21) {
  return Poly(F(s, {{-half, y0, 3}, {half, y0, 3}, {half + 1, y1, 4}, {-half - 1, y1, 4}}));
}
// A positive tilt raises the inner end and lowers the outer one. With y = 440 and tilt = 4 the
// upper edge runs from 436 inside to 444 outside, mirrored on the other foot.
Path Strap(double s, double y, double h, double half, double tilt = 0) {
  return Poly(F(s, {{-half, y - tilt, 3},
                    {half, y + tilt, 3},
                    {half, y + h + tilt, 3},
                    {-half, y + h - tilt, 3}}));
}
// The bare foot of a sandal's companion: toes over the sole.
Path Foot(double s) {
  // The foot ends at 459, just below the top edge of the sandal soles at 457 or 458, so no gap
  // opens between foot and sole.
  return Poly(F(
      s, {{-12, 432, 6}, {12, 432, 6}, {17, 449, 9}, {17, 459, 6}, {-17, 459, 6}, {-17, 449, 9}}));
}
void Toes(ArtCanvas& c, double s) {
  for (double dx : {-8.0, -1.0, 6.0}) Line(c, {FX(s, dx), 453, FX(s, dx), 459}, kSkinLine, 2);
}

// Companion of an open shoe: the foot, with the straps' areas kept clear.
void FootSkin(ArtCanvas& c, const std::vector<Path>& straps) {
  // Both feet are painted before anything is erased, because the strap list holds the straps of
  // both sides together.
  for (double s : kSides) {
    SkinPiece(c, Foot(s));
    Toes(c, s);
  }
  cairo_t* cr = c.cr();
  cairo_save(cr);
  // CLEAR makes the covered pixels transparent instead of painting them. The save and restore
  // around it keep this operator from erasing whatever is drawn next.
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  for (const Path& p : straps) {
    p(cr);
    cairo_fill_preserve(cr);
    // The stroke widens the erased area by (3.5 + 1) / 2 = 2.25 beyond the strap's edge. A kLw
    // outline centred on that edge reaches 1.75, so no skin touches the ink.
    cairo_set_line_width(cr, kLw + 1);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

// An empty skin means the footwear has no companion sprite, and AddShoes then registers only draw.
struct Shoe {
  Draw draw;
  Draw skin;
};

// A high sneaker gets its shaft first, so the dome covers the shaft's lower end at 452. The toecap
// flag chooses between a cap in the sole colour and a side flash in the accent colour.
void Sneaker(ArtCanvas& c, Rgb upper, Rgb sole, Rgb accent, bool high, bool toecap) {
  for (double s : kSides) {
    if (high) Piece(c, Shaft(s, 414, 16, 452), upper);
    Piece(c, Dome(s), upper);
    if (toecap)
      Piece(c, Poly(F(s, {{-16, 452, 6}, {16, 452, 6}, {19, 462, 3}, {-19, 462, 3}})), sole);
    else
      Piece(c, Poly(F(s, {{-12, 446, 6}, {-3, 441, 4}, {14, 452, 6}, {18, 458, 3}, {-12, 458, 3}})),
            accent);
    // Painted after the upper so that it hides the lower edges of the dome at 463 and of the
    // toecap at 462.
    Piece(c, Sole(s, 457, 466), sole);
    // The tongue starts at 432, above the dome's top at 436, so it sticks out of the shoe. It must
    // come before the laces that cross it.
    Piece(c, Poly(F(s, {{-6, 432, 3}, {6, 432, 3}, {6, 448, 3}, {-6, 448, 3}})),
          upper.Lighter(0.3));
    for (double y : {438.0, 444.0}) Line(c, {FX(s, -8), y, FX(s, 8), y}, kInk, 2.4);
    if (high)
      for (double y : {420.0, 426.0, 432.0}) Line(c, {FX(s, -7), y, FX(s, 7), y}, kInk, 2.4);
  }
}

void Boot(ArtCanvas& c, Rgb body, Rgb sole, double top, bool laces, bool shine, Rgb cuff) {
  for (double s : kSides) {
    // Shaft and dome overlap from 440 to 452 and are merged, so no outline cuts across the ankle.
    Merged(c, {Shaft(s, top, 17, 452), Dome(s, 440, 21)}, body);
    Piece(c, Sole(s, 457, 467, 22), sole);
    // A cuff colour with zero alpha means no cuff, which is why some callers pass {0, 0, 0, 0}.
    if (cuff.a > 0) Piece(c, Shaft(s, top - 2, 19, top + 8), cuff);
    // Laces fill whatever height the shaft has. With top = 420 they start at 430, 437 and 444;
    // with top = 414 there are four, from 424 to 445.
    if (laces)
      for (double y = top + 10; y < 446; y += 7)
        Line(c, {FX(s, -7), y, FX(s, 7), y + 2}, kCream, 2.6);
    if (shine) Line(c, {FX(s, -10), top + 8, FX(s, -10), 446}, body.Lighter(0.45), 3.5);
  }
}

// Straps are collected first and then either painted or erased, so a shoe and its companion fit
// only when both calls pass the same kind.
void Sandal(ArtCanvas& c, Rgb sole, Rgb strap, int kind, bool skin) {
  std::vector<Path> straps;
  for (double s : kSides) {
    switch (kind) {
      case 0:  // two straps
        straps.push_back(Strap(s, 444, 6, 17));
        straps.push_back(Strap(s, 434, 5, 14));
        break;
      case 1:  // flip-flop thong
        // A bent band whose low point lies at -2, slightly inward of the foot's centre.
        straps.push_back(Poly(F(s, {{-16, 447, 2},
                                    {-2, 452, 2},
                                    {16, 446, 2},
                                    {16, 450, 2},
                                    {-2, 456, 2},
                                    {-16, 451, 2}})));
        break;
      case 2:  // crossed
        // Opposite tilts make the two bands cross at the centre of the foot, and a narrower level
        // strap closes the top.
        straps.push_back(Strap(s, 440, 5, 17, 4));
        straps.push_back(Strap(s, 440, 5, 17, -4));
        straps.push_back(Strap(s, 433, 4, 14));
        break;
      case 3:  // one wide band
        straps.push_back(Strap(s, 441, 10, 18));
        break;
    }
  }
  // The companion stops here: it needs neither sole nor colours, only the strap shapes.
  if (skin) {
    FootSkin(c, straps);
    return;
  }
  for (double s : kSides) {
    // The wide-band sandal gets a sole 12 high instead of 8, which leaves room for the line its
    // caller draws at 466.
    const double y0 = kind == 1 ? 457 : 458;
    Piece(c, Sole(s, y0, kind == 3 ? 470 : 466, 21), sole);
  }
  for (const Path& p : straps) Piece(c, p, strap);
}

void Anklet(ArtCanvas& c, Rgb bead, Rgb bead2, bool chain) {
  for (double s : kSides) {
    // Without a chain only the right side of the frame gets an anklet; with one, both sides do.
    if (s < 0 && !chain) continue;
    Curve(c, FX(s, -14), 434, FX(s, 0), 441, FX(s, 14), 434, kInk, 2.6);
    for (int i = 0; i < 7; ++i) {
      const double t = i / 6.0;
      // The parabola is 0 at both ends and 1 in the middle, so the beads hang in an arc. Bead 3
      // has t = 0.5 and lands at offset 0, y = 440.5, while beads 0 and 6 sit at 434.
      const double x = FX(s, -13 + 26 * t), y = 434 + 6.5 * (1 - (2 * t - 1) * (2 * t - 1));
      Dot(c, x, y, 3.2, i % 2 ? bead2 : bead, 1.6);
    }
    if (chain) {
      Curve(c, FX(s, 0), 440, FX(s, -3), 450, FX(s, -7), 456, kSun.Darker(0.8), 2);
      Dot(c, FX(s, -7), 456, 2.6, kSun, 1.5);
    }
  }
}

void Flat(ArtCanvas& c, Rgb body, Rgb trim, int kind) {
  for (double s : kSides) {
    const Path shoe = Poly(F(s, {{-17, 444, 10},
                                 {17, 444, 10},
                                 {20.5, 455, 8},
                                 {20.5, 463, 4},
                                 {-20.5, 463, 4},
                                 {-20.5, 455, 8}}));
    // The slipper has its own wider outline and skips the sole and the other kinds' details
    // through the continue.
    if (kind == 1) {  // slipper: fluffy
      Piece(c,
            Poly(F(s, {{-19, 442, 12},
                       {19, 442, 12},
                       {22, 456, 10},
                       {22, 465, 4},
                       {-22, 465, 4},
                       {-22, 456, 10}})),
            body);
      Dot(c, FX(s, 0), 446, 6, trim, 2.4);
      continue;
    }
    Piece(c, shoe, body);
    Piece(c, Sole(s, 459, 466, 21), trim);
    if (kind == 0) Piece(c, Strap(s, 437, 4, 15), body);  // mary-jane strap
    if (kind == 0) Dot(c, FX(s, 12), 439, 2.4, kSun, 1.4);
    if (kind == 2)
      Piece(c, Poly(F(s, {{-9, 447, 3}, {9, 447, 3}, {9, 452, 3}, {-9, 452, 3}})), trim);
    if (kind == 3) {  // deck shoe lace round the top
      Curve(c, FX(s, -16), 446, FX(s, 0), 451, FX(s, 16), 446, kCream, 2.4);
      Dot(c, FX(s, 5), 449, 2.2, kCream, 1.2);
      Dot(c, FX(s, -5), 449, 2.2, kCream, 1.2);
    }
  }
}
}  // namespace

void AddShoes(SpriteSheet& sheet) {
  // The order of this list sets the part numbers, so inserting or removing an entry renames the
  // ones after it.
  std::vector<Shoe> shoes = {
      {[](ArtCanvas& c) { Sneaker(c, kOffWhite, kCream, kCoral, false, false); }, nullptr},
      {[](ArtCanvas& c) { Sneaker(c, kTeal, kOffWhite, kSun, false, false); }, nullptr},
      {[](ArtCanvas& c) { Sneaker(c, kNavy, kOffWhite, kOffWhite, false, true); }, nullptr},
      {[](ArtCanvas& c) { Sneaker(c, kMustard, kOffWhite, kFadedRed, true, true); }, nullptr},
      {[](ArtCanvas& c) { Sandal(c, kCoral, kSun, 1, false); },
       [](ArtCanvas& c) { Sandal(c, kCoral, kSun, 1, true); }},
      {[](ArtCanvas& c) { Sandal(c, kLagoon, kNavy, 1, false); },
       [](ArtCanvas& c) { Sandal(c, kLagoon, kNavy, 1, true); }},
      {[](ArtCanvas& c) { Sandal(c, kWood, kBrown, 0, false); },
       [](ArtCanvas& c) { Sandal(c, kWood, kBrown, 0, true); }},
      {[](ArtCanvas& c) {  // leaf sandals: a leaf sole and a vine
         // The leaf goes down before Sandal, whose sole and straps lie on top. Its tips at 452 and
         // 470 reach past that sole, which spans 458 to 466.
         for (double s : kSides) {
           Piece(c,
                 Poly(F(s, {{0, 452, 2},
                            {20, 457, 8},
                            {22, 466, 6},
                            {0, 470, 2},
                            {-22, 466, 6},
                            {-20, 457, 8}})),
                 kPalm);
           Line(c, {FX(s, -16), 464, FX(s, 16), 464}, kJungle, 2);
         }
         Sandal(c, kPalm, kJungle, 2, false);
       },
       [](ArtCanvas& c) { Sandal(c, kPalm, kJungle, 2, true); }},
      {[](ArtCanvas& c) {  // rope sandals
         // The sandal comes first here, since its sole would otherwise cover the rope marks.
         Sandal(c, kDriftwood, kSand, 2, false);
         for (double s : kSides)
           for (double dx = -14; dx <= 14; dx += 7)
             Line(c, {FX(s, dx), 460, FX(s, dx + 3), 465}, kBrown, 1.6);
       },
       [](ArtCanvas& c) { Sandal(c, kDriftwood, kSand, 2, true); }},
      {[](ArtCanvas& c) { Anklet(c, kSea, kCream, false); }, nullptr},
      {[](ArtCanvas& c) {  // socks with sandals
         // The sock covers the foot, so this entry has no skin companion even though it ends with
         // a sandal.
         for (double s : kSides) {
           Merged(c, {Shaft(s, 418, 16, 452), Dome(s, 440, 19)}, kOffWhite);
           // Half a unit wider than the sock on either side, so the band covers the sock's outline
           // at its edges.
           Piece(c, Shaft(s, 418, 16.5, 426), kFadedRed);
           Line(c, {FX(s, -16), 430, FX(s, 16), 430}, kNavy, 2.6);
         }
         Sandal(c, kBrown, kWood, 0, false);
       },
       nullptr},
      {[](ArtCanvas& c) { Flat(c, kWood, kOffWhite, 3); }, nullptr},
      {[](ArtCanvas& c) { Flat(c, kRose.Lighter(0.3), kOffWhite, 1); }, nullptr},
      {[](ArtCanvas& c) {
         Boot(c, kSun, kRubber, 402, false, true, {0, 0, 0, 0});
       },
       nullptr},
      {[](ArtCanvas& c) { Boot(c, kFadedRed, kRubber, 406, false, true, kOffWhite); }, nullptr},
      {[](ArtCanvas& c) { Boot(c, kBrown, kRubber, 420, true, false, kFadedRed); }, nullptr},
      {[](ArtCanvas& c) {
         Boot(c, kWood, kDriftwood.Darker(0.6), 414, true, false, {0, 0, 0, 0});
       },
       nullptr},
      {[](ArtCanvas& c) { Flat(c, kNight, kRubber, 2); }, nullptr},
      {[](ArtCanvas& c) {  // espadrilles: striped canvas, jute sole
         for (double s : kSides) {
           Piece(c, Dome(s, 442), kOffWhite, {Pattern::kStripes, kNavy, 10});
           Piece(c, Sole(s, 458, 467), kSand);
           // Six marks from -16 to 14; the next step would be 20, past the limit.
           for (double dx = -16; dx <= 16; dx += 6)
             Line(c, {FX(s, dx), 460, FX(s, dx), 465}, kDriftwood, 1.6);
         }
       },
       nullptr},
      {[](ArtCanvas& c) {  // water shoes
         for (double s : kSides) {
           Piece(c, Dome(s, 434), kTeal, {Pattern::kDots, kDeepSea, 7});
           Piece(c, Strap(s, 442, 6, 19), kStone);
           Piece(c, Sole(s, 458, 466), kRubber);
         }
       },
       nullptr},
      {[](ArtCanvas& c) {  // diving fins
         for (double s : kSides) {
           // The blade is painted first so that the rubber foot pocket, from 436 to 454, covers
           // its upper edge.
           Piece(
               c,
               Poly(F(s, {{-14, 440, 6}, {14, 440, 6}, {26, 472, 6}, {0, 476, 10}, {-26, 472, 6}})),
               kSun);
           Line(c, {FX(s, -8), 458, FX(s, -12), 472}, kMustard.Darker(0.8), 2.4);
           Line(c, {FX(s, 8), 458, FX(s, 12), 472}, kMustard.Darker(0.8), 2.4);
           Piece(c, Poly(F(s, {{-15, 436, 8}, {15, 436, 8}, {17, 454, 6}, {-17, 454, 6}})),
                 kRubber);
         }
       },
       nullptr},
      {[](ArtCanvas& c) {
         // The companion below may name a different sole colour without harm, because skin mode
         // paints no sole.
         Sandal(c, kWood.Lighter(0.15), kFadedRed, 3, false);
         for (double s : kSides) Line(c, {FX(s, -20), 466, FX(s, 20), 466}, kBrown, 2);
       },
       [](ArtCanvas& c) { Sandal(c, kWood, kFadedRed, 3, true); }},
      {[](ArtCanvas& c) {  // tire sandals: thick tread, rope
         Sandal(c, kRubber, kDriftwood, 0, false);
         for (double s : kSides)
           for (double dx = -15; dx <= 15; dx += 6)
             Line(c, {FX(s, dx), 461, FX(s, dx), 464}, kStone, 2);
       },
       [](ArtCanvas& c) { Sandal(c, kRubber, kDriftwood, 0, true); }},
      {[](ArtCanvas& c) {  // foot wraps
         for (double s : kSides) {
           Merged(c, {Shaft(s, 424, 16, 452), Dome(s, 440, 19)}, kLinen);
           // The wrap lines run from -22 to 22, wider than the foot, and need this clip. Its paths
           // must repeat those given to Merged, or the lines spill over or stop short.
           Clipped(c, Join({Shaft(s, 424, 16, 452), Dome(s, 440, 19)}), [&] {
             for (double y = 420; y < 470; y += 9)
               Line(c, {FX(s, -22), y + 5, FX(s, 22), y - 3}, kDriftwood, 2.2);
           });
         }
       },
       nullptr},
      {[](ArtCanvas& c) {  // rubber clogs with holes
         for (double s : kSides) {
           Piece(c, Dome(s, 440, 21), kMint, {Pattern::kDots, kJungle.WithAlpha(0.55), 8});
           Piece(c, Strap(s, 432, 5, 17), kMint.Darker(0.85));
           Piece(c, Sole(s, 460, 466), kMint.Darker(0.8));
         }
       },
       nullptr},
      {[](ArtCanvas& c) { Flat(c, kFadedRed, kBrown, 0); }, nullptr},
      {[](ArtCanvas& c) { Flat(c, kOlive, kBrown, 2); }, nullptr},
      {[](ArtCanvas& c) {
         Boot(c, kTeal, kRubber, 424, false, true, {0, 0, 0, 0});
       },
       nullptr},
      {[](ArtCanvas& c) { Boot(c, kOffWhite, kStone, 396, false, true, kNavy); }, nullptr},
      {[](ArtCanvas& c) { Anklet(c, kCoral, kSun, true); }, nullptr},
  };
  // Names count from 1, so entry 0 becomes shoes_1 and its companion, if it has one, shoes_1_skin.
  for (size_t i = 0; i < shoes.size(); ++i) {
    const std::string name = "shoes_" + std::to_string(i + 1);
    AddPart(sheet, name, shoes[i].draw);
    if (shoes[i].skin) AddPart(sheet, name + "_skin", shoes[i].skin);
  }
}
}  // namespace FigureClothesKit
