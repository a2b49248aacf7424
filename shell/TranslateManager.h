// World points to positions on the screen-space canvas, through the game camera.
#pragma once

#include "engine/core/Math.h"
#include "shell/Singleton.h"

class TranslateManager final : public Singleton<TranslateManager> {
 public:
  static constexpr const char* kTypeName = "TranslateManager";

  // Set by the game scene's director; the world's camera when unset.
  const Camera* mainCamera = nullptr;

  // The point's viewport position times the screen size: pixels on the canvas, origin
  // bottom left.
  Vec2 WorldPosToCanvasPos(Vec3 worldPos) {
    const Camera& camera = mainCamera ? *mainCamera : world().camera();
    const ScreenSize& s = world().screen();
    const Vec2 v = camera.WorldToViewport({worldPos.x, worldPos.y, 0}, s);
    return {v.x * static_cast<float>(s.widthPx), v.y * static_cast<float>(s.heightPx)};
  }
};
