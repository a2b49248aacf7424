#pragma once

#include <cstdint>

// A sprite as the engine knows it: an atlas and a sprite within it. Game code keeps handles,
// never the engine's objects. The default handle names no sprite.
struct SpriteHandle {
  uint32_t atlasId = 0;  // 0: none
  uint32_t spriteIndex = 0;

  explicit operator bool() const { return atlasId != 0; }
  friend bool operator==(const SpriteHandle&, const SpriteHandle&) = default;
};
