// Shared pieces of the clue, item and game-over cards: the three card grounds and small
// drawing helpers.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "tools/art/ArtCanvas.h"

namespace EventCardKit {
inline constexpr int kW = 700, kH = 980;
// Where the object of a card sits.
inline constexpr double kCx = 350, kCy = 455;

Rgb Mix(const Rgb& a, const Rgb& b, double t);
// Towards a warm grey: the sombre cards' colours.
Rgb Muted(const Rgb& c, double amount = 0.45);

// Paths (replace the current path).
void Polygon(ArtCanvas& c, std::initializer_list<double> xy);
void Polyline(ArtCanvas& c, std::initializer_list<double> xy);
// Strokes the current path; it is consumed.
void Stroke(ArtCanvas& c, const Rgb& col, double width);
void Line(ArtCanvas& c, double x0, double y0, double x1, double y1, const Rgb& col, double width);

// A four-pointed twinkle.
void Sparkle(ArtCanvas& c, double x, double y, double r, const Rgb& col);
// A soft round light fading to nothing.
void Glow(ArtCanvas& c, double x, double y, double r, const Rgb& col);
// A soft shadow under an object.
void Shadow(ArtCanvas& c, double cx, double cy, double rx, double ry, double alpha = 0.18);
// A water drop with its tip up.
void Drop(ArtCanvas& c, double x, double y, double size);
// Rotates the canvas by degrees around a point (callers save and restore).
void Turn(ArtCanvas& c, double cx, double cy, double degrees);

// Deterministic 0..1 noise.
double Rand(uint32_t& state);

// The card grounds; each leaves the inner area unclipped.
void DiscoveryCard(ArtCanvas& c);
void MagicCard(ArtCanvas& c, const Rgb& glow);
void DuskCard(ArtCanvas& c);
// The finishing touch drawn over a magic card's object.
void MagicSparkles(ArtCanvas& c, const Rgb& col, uint32_t seed);
}  // namespace EventCardKit
