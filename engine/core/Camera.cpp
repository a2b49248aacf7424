/*
 * Converts points between world, viewport and screen space for a view centred on the camera's
 * position.
 */
#include "engine/core/Camera.h"

Vec2 Camera::WorldToViewport(Vec3 world, const ScreenSize& s) const {
  const float halfH = orthographicSize;
  const float halfW =
      orthographicSize * static_cast<float>(s.widthPx) / static_cast<float>(s.heightPx);
  return {(world.x - position.x + halfW) / (2 * halfW),
          (world.y - position.y + halfH) / (2 * halfH)};
}

Vec2 Camera::WorldToScreen(Vec3 world, const ScreenSize& s) const {
  const Vec2 v = WorldToViewport(world, s);
  // Viewport y grows upward and screen y downward, hence the flip: v.y = 1 lands on pixel row 0.
  return {v.x * static_cast<float>(s.widthPx), (1.0f - v.y) * static_cast<float>(s.heightPx)};
}

Vec3 Camera::ScreenToWorld(Vec2 p, const ScreenSize& s) const {
  const float ppu = PixelsPerUnit(s);
  return {position.x + (p.x - static_cast<float>(s.widthPx) * 0.5f) / ppu,
          position.y - (p.y - static_cast<float>(s.heightPx) * 0.5f) / ppu, 0};
}
