// Shared pieces for the scene cards: sky, sea, ground, plants, weather, all at card scale.
#pragma once

#include <cstdint>
#include <functional>

#include "tools/art/ArtCanvas.h"
#include "tools/art/Palette.h"

namespace SceneKit {
inline constexpr double W = 700, H = 980;

// Deterministic pseudo-random numbers, so every build draws the same pixels.
struct Rng {
  uint32_t s;
  explicit Rng(uint32_t seed) : s(seed * 2654435761u + 12345u) {}
  double Next() {
    s = s * 1664525u + 1013904223u;
    return (s >> 8) / 16777216.0;
  }
  double Range(double a, double b) { return a + (b - a) * Next(); }
};

constexpr Rgb Mix(const Rgb& a, const Rgb& b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}

struct Pt {
  double x, y;
};

// Draws body clipped to the card's rounded shape, then the ink border.
void Card(ArtCanvas& c, const std::function<void(ArtCanvas&)>& body);

void Rect(ArtCanvas& c, double x, double y, double w, double h, const Rgb& fill);
void GradRect(ArtCanvas& c, double y0, double y1, const Rgb& top, const Rgb& bottom);
// A soft round light that fades to nothing at radius r.
void Glow(ArtCanvas& c, double x, double y, double r, const Rgb& color, double alpha);

// Open smooth curve through the points (replaces the current path).
void Curve(ArtCanvas& c, const Pt* p, int n, bool continuePath = false);
// The area under a smooth curve down past the bottom edge, filled with a top-down gradient.
void Ground(ArtCanvas& c, const Pt* p, int n, const Rgb& top, const Rgb& bottom, double lw = 6.0);
// The horizon: a sea band from y0 down to y1 with soft wave lines.
void Sea(ArtCanvas& c, double y0, double y1, const Rgb& top, const Rgb& bottom, const Rgb& wave,
         double waveAlpha, uint32_t seed);

void Sun(ArtCanvas& c, double x, double y, double r, const Rgb& fill, const Rgb& halo);
void Moon(ArtCanvas& c, double x, double y, double r, const Rgb& fill, const Rgb& sky,
          bool crescent);
// A puffy cloud, s = 1 is about 200 px wide.
void Cloud(ArtCanvas& c, double x, double y, double s, const Rgb& fill, double lw = 5.0);
void Stars(ArtCanvas& c, uint32_t seed, int n, double x0, double y0, double x1, double y1,
           const Rgb& color);
void Rain(ArtCanvas& c, uint32_t seed, int n, double slant, double len, const Rgb& color,
          double y0 = 0, double y1 = H);
void Grain(ArtCanvas& c, uint32_t seed, int n, double y0, double y1, const Rgb& color,
           double rMin = 2, double rMax = 4);
void Bird(ArtCanvas& c, double x, double y, double s, const Rgb& color);

// A leaf from base p0 bending through ctrl to tip p2, width w at its widest.
void Leaf(ArtCanvas& c, Pt p0, Pt ctrl, Pt p2, double w, const Rgb& fill, double lw = 4.0,
          bool rib = true);
// A palm: base at (x, y), crown at (x + lean, y - height).
void Palm(ArtCanvas& c, double x, double y, double height, double lean, double s, const Rgb& leaf,
          const Rgb& trunk, double lw = 6.0);
void Bush(ArtCanvas& c, double x, double y, double r, const Rgb& fill, double lw = 5.0);
void Rock(ArtCanvas& c, double x, double y, double w, double h, const Rgb& fill, double lw = 6.0,
          uint32_t seed = 1);
void Fern(ArtCanvas& c, double x, double y, double angle, double len, const Rgb& fill,
          double lw = 3.5);

// Colours shared by the scenes.
inline constexpr Rgb kDaySkyTop = Mix(Palette::kLagoon, Palette::kSea, 0.15);
inline constexpr Rgb kHaze = Mix(Palette::kCream, Palette::kLagoon, 0.25);
inline constexpr Rgb kNightSand = Mix(Palette::kSand, Palette::kNight, 0.62);
inline constexpr Rgb kLeaf = Palette::kPalm;
inline constexpr Rgb kTrunk = Palette::kDriftwood;

void DaySky(ArtCanvas& c, double hz);
// A wavy line of surf along a shore.
void Foam(ArtCanvas& c, const Pt* p, int n, double alpha = 1.0);
void IsletFar(ArtCanvas& c, double x, double y, double s, const Rgb& fill);
void Shell(ArtCanvas& c, double x, double y, double s, const Rgb& fill);
void Starfish(ArtCanvas& c, double x, double y, double r, double rot, const Rgb& fill);
void Vine(ArtCanvas& c, double x, double y0, double len, double sway, const Rgb& fill);
void LightRays(ArtCanvas& c, double alpha);
// A jungle backdrop of layered leaf masses down to y = bottom.
void JungleBackdrop(ArtCanvas& c, double bottom, uint32_t seed);
void Flower(ArtCanvas& c, double x, double y, double r, const Rgb& petal, const Rgb& heart);
}  // namespace SceneKit
