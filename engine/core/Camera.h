// The orthographic game camera: orthographicSize is half the view height in world units
// (11.04 fits the 2208-pixel reference height at 100 pixels per unit).
#pragma once

#include "common/Color.h"
#include "engine/core/Math.h"

struct ScreenSize {
  int widthPx = 540;
  int heightPx = 960;
  float aspect() const {
    return heightPx > 0 ? static_cast<float>(heightPx) / static_cast<float>(widthPx) : 0;
  }
};

struct Camera {
  static constexpr float kReferenceSize = 11.04f;

  float orthographicSize = kReferenceSize;
  Vec2 position;  // world point at the centre of the view
  Color background{0, 0, 0, 1};

  // Screen pixels per world unit for a screen of that height.
  float PixelsPerUnit(const ScreenSize& s) const {
    return static_cast<float>(s.heightPx) / (2.0f * orthographicSize);
  }
  // World point to viewport coordinates, (0, 0) bottom left to (1, 1) top right.
  Vec2 WorldToViewport(Vec3 world, const ScreenSize& s) const;
  // World point to screen pixels, origin top left, y down.
  Vec2 WorldToScreen(Vec3 world, const ScreenSize& s) const;
  Vec3 ScreenToWorld(Vec2 screenPx, const ScreenSize& s) const;
};
