// Shared tools for the figure's clothes and shoes: cloth shapes with an ink outline and a soft
// top light, gentle patterns, and the garment outlines fitted to the figure frame.
#pragma once

#include <cairo.h>

#include <functional>
#include <string>
#include <vector>

#include "tools/art/ArtCanvas.h"
#include "tools/art/FigureFrame.h"
#include "tools/art/Palette.h"

class SpriteSheet;

namespace FigureClothesKit {
inline constexpr double kCx = FigureFrame::kCenterX;
// Left and right, for drawing a symmetric pair; X(side, dx) is dx from the centre to that side.
inline constexpr double kSides[2] = {-1.0, 1.0};
inline double X(double side, double dx) {
  return kCx + side * dx;
}
inline constexpr double kLw = 3.5;    // outlines
inline constexpr double kThin = 2.2;  // seams and details

// Summer cloth colours next to the island palette.
inline constexpr Rgb kOffWhite = Rgb::Hex(0xFBF3E4);
inline constexpr Rgb kFadedRed = Rgb::Hex(0xC8553D);
inline constexpr Rgb kMustard = Rgb::Hex(0xE0A526);
inline constexpr Rgb kTeal = Rgb::Hex(0x3A8A8C);
inline constexpr Rgb kNavy = Rgb::Hex(0x34466E);
inline constexpr Rgb kLinen = Rgb::Hex(0xEADCC2);
inline constexpr Rgb kKhaki = Rgb::Hex(0xC4A97A);
inline constexpr Rgb kOlive = Rgb::Hex(0x80854F);
inline constexpr Rgb kDenim = Rgb::Hex(0x5577A3);
inline constexpr Rgb kRose = Rgb::Hex(0xE8918B);
inline constexpr Rgb kLilac = Rgb::Hex(0xA99AC9);
inline constexpr Rgb kMint = Rgb::Hex(0x9ED4B8);
inline constexpr Rgb kSafety = Rgb::Hex(0xF26B2A);
inline constexpr Rgb kRubber = Rgb::Hex(0x4A4446);
inline constexpr Rgb kBrown = Rgb::Hex(0x7A5238);

// Skin companions: light grey shapes the game tints with the character's skin.
inline constexpr Rgb kSkinFill = Rgb::Hex(0xF6F6F6);
inline constexpr Rgb kSkinLine = Rgb::Hex(0x6B5957);

struct Pt {
  double x, y, r = 6;  // r: how round the corner is
};
using Path = std::function<void(cairo_t*)>;

// A closed path through the points with rounded corners.
Path Poly(std::vector<Pt> pts);
// Points given for the right half (x as offsets from the centre, top to bottom), mirrored.
Path Sym(const std::vector<Pt>& rightHalf);
// The same points mirrored to the left side only (for paired pieces).
std::vector<Pt> Mirror(std::vector<Pt> pts);
std::vector<Pt> Abs(std::vector<Pt> pts, double side);  // offsets to frame x on one side
Path Ellipse(double cx, double cy, double rx, double ry);
Path Join(std::vector<Path> parts);

struct Pattern {
  enum Kind { kNone, kStripes, kVStripes, kDots, kFlowers, kCheck, kLeaves, kWaves, kDiagonal };
  Kind kind = kNone;
  Rgb color{0, 0, 0, 0};
  double size = 16;
  Rgb accent{0, 0, 0, 0};
};

// A cloth shape: flat fill with a soft top light, a pattern inside, an ink outline.
void Piece(ArtCanvas& c, const Path& path, const Rgb& fill, const Pattern& pattern = {},
           double lw = kLw);
// Several shapes filled as one, outlined only outside.
void Merged(ArtCanvas& c, const std::vector<Path>& parts, const Rgb& fill,
            const Pattern& pattern = {}, double lw = kLw);
// Redraws a path's ink outline (after details painted over it).
void Outline(ArtCanvas& c, const Path& path, double lw = kLw);
// A skin area of a companion sprite.
void SkinPiece(ArtCanvas& c, const Path& path);
// Open lines (seams, folds, straps).
void Line(ArtCanvas& c, std::vector<double> xy, const Rgb& color, double lw = kThin);
void Curve(ArtCanvas& c, double x0, double y0, double x1, double y1, double x2, double y2,
           const Rgb& color, double lw = kThin);
void Dot(ArtCanvas& c, double x, double y, double r, const Rgb& fill, double lw = 2.0);
// Fills inside a path only (for shade bands and pattern pieces).
void Clipped(ArtCanvas& c, const Path& clip, const std::function<void()>& draw);
void ShadeBand(ArtCanvas& c, const Path& clip, double y0, double y1, const Rgb& color);

// ---- garment outlines -----------------------------------------------------------------
struct TopCut {
  enum Neck { kRound, kVee, kSquare, kHigh, kStraight, kBoat };
  Neck neck = kRound;
  double neckHalf = 22;   // neckline half-width at the shoulder line
  double neckDepth = 12;  // how far the neckline dips
  double hem = 344;
  double hemHalf = 51;
  bool sleeveless = false;
  double strapHalf = 40;  // sleeveless: outer edge of the shoulder strap
  double armhole = 286;   // sleeveless: bottom of the armhole
  double topY = 240;      // straight neckline (tube tops): its height
};
Path Torso(const TopCut& cut);
// One sleeve per side from the shoulder to endY; wide for coats.
Path Sleeve(double side, double endY, double flare = 0, bool wide = false);
void Sleeves(ArtCanvas& c, double endY, const Rgb& fill, const Pattern& pattern = {},
             double flare = 0, bool wide = false);
void Cuffs(ArtCanvas& c, double endY, const Rgb& fill, double h = 8, double flare = 0,
           bool wide = false);

struct BottomCut {
  double top = 322;
  double topHalf = 47;
  double hem = 440;    // trousers: where the legs end
  double legOut = 40;  // leg hem outer offset
  double legIn = 4;    // leg hem inner offset
  double crotch = 368;
};
Path Trousers(const BottomCut& cut);
Path Skirt(double top, double hem, double hemHalf, double wave = 0);
Path Waistband(double top, double h, double half = 48);

// ---- registration --------------------------------------------------------------------
using Draw = std::function<void(ArtCanvas&)>;
void AddPart(SpriteSheet& sheet, const std::string& name, Draw draw);

void AddShoes(SpriteSheet& sheet);
void AddBottoms(SpriteSheet& sheet);
void AddTops(SpriteSheet& sheet);
void AddCoats(SpriteSheet& sheet);
void AddWholeBody(SpriteSheet& sheet);
}  // namespace FigureClothesKit
