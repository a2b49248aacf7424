// The game's colours by name (the art's palette, docs/ART_STYLE.md), for the screens' widgets.
#pragma once

#include <cstdint>

#include "common/Color.h"

namespace Palette {
// Builds colours at compile time from 0xRRGGBB numbers: each byte is divided by 255 so that the
// channels lie in 0..1, and alpha is passed apart. Hex(0xF08A5D) has red 240/255, about 0.94.
constexpr Color Hex(uint32_t rgb, float alpha = 1.0f) {
  return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f,
          static_cast<float>((rgb >> 8) & 0xFF) / 255.0f, static_cast<float>(rgb & 0xFF) / 255.0f,
          alpha};
}

inline constexpr Color kInk = Hex(0x3D2C2E);
inline constexpr Color kCream = Hex(0xFFF6E5);
inline constexpr Color kSand = Hex(0xF6E3C1);
inline constexpr Color kCoral = Hex(0xF08A5D);
inline constexpr Color kSunset = Hex(0xF4A261);
inline constexpr Color kSun = Hex(0xF9C74F);
inline constexpr Color kSea = Hex(0x2A9D8F);
inline constexpr Color kDeepSea = Hex(0x264653);
inline constexpr Color kLagoon = Hex(0x8ECAE6);
inline constexpr Color kPalm = Hex(0x6A994E);
inline constexpr Color kWhite{1, 1, 1, 1};
// White rather than black at zero alpha, so a blend from here to kWhite changes only the opacity.
inline constexpr Color kClear{1, 1, 1, 0};
}  // namespace Palette
