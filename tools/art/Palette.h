// The island palette (see docs/ART_STYLE.md). Outlines use kInk, never pure black.
#pragma once

#include "tools/art/ArtCanvas.h"

namespace Palette {
inline constexpr Rgb kInk = Rgb::Hex(0x3D2C2E);
inline constexpr Rgb kSand = Rgb::Hex(0xF6E3C1);
inline constexpr Rgb kCream = Rgb::Hex(0xFFF6E5);
inline constexpr Rgb kCoral = Rgb::Hex(0xF08A5D);
inline constexpr Rgb kSunset = Rgb::Hex(0xF4A261);
inline constexpr Rgb kSun = Rgb::Hex(0xF9C74F);
inline constexpr Rgb kSea = Rgb::Hex(0x2A9D8F);
inline constexpr Rgb kDeepSea = Rgb::Hex(0x264653);
inline constexpr Rgb kLagoon = Rgb::Hex(0x8ECAE6);
inline constexpr Rgb kPalm = Rgb::Hex(0x6A994E);
inline constexpr Rgb kJungle = Rgb::Hex(0x386641);
inline constexpr Rgb kWood = Rgb::Hex(0x9C6644);
inline constexpr Rgb kDriftwood = Rgb::Hex(0xB08968);
inline constexpr Rgb kStone = Rgb::Hex(0x8D8D8D);
inline constexpr Rgb kNight = Rgb::Hex(0x22223B);

// Line weight at card scale (700 pixels wide): thick enough to read on a small phone.
inline constexpr double kLine = 6.0;
}  // namespace Palette
