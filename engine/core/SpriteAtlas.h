// Sprite atlases by name: each atlas is one texture and an index of named rectangles. The
// index is plain text, one sprite a line: "name x y w h [pivotX pivotY]" in pixels of the
// texture (pivot 0..1 from the bottom left; default the centre). Names may hold spaces when
// the line is written as "name<TAB>x y w h ...".
//
// The registry holds the metadata only; the platform layer owns the textures, keyed by
// atlas id.
#pragma once

#include <functional>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "common/SpriteHandle.h"
#include "engine/core/Math.h"

struct SpriteInfo {
  std::string name;
  int x = 0, y = 0, w = 0, h = 0;  // rectangle in the atlas texture, pixels
  Vec2 pivot{0.5f, 0.5f};          // 0..1 from the bottom left of the rectangle
};

struct AtlasInfo {
  uint32_t id = 0;
  std::string name;
  int textureWidth = 0, textureHeight = 0;
  std::vector<SpriteInfo> sprites;
  std::unordered_map<std::string, uint32_t> byName;
};

class SpriteAtlasRegistry {
 public:
  static constexpr float kPixelsPerUnit = 100.0f;

  // Registers an atlas from its index text; returns its id (never 0). Throws
  // std::runtime_error naming the line on a malformed index.
  uint32_t AddAtlas(std::string name, int textureWidth, int textureHeight,
                    std::string_view indexText);
  // Registers an atlas from sprite records (generated art, tests).
  uint32_t AddAtlas(std::string name, int textureWidth, int textureHeight,
                    std::vector<SpriteInfo> sprites);

  const AtlasInfo* Atlas(uint32_t id) const;
  uint32_t AtlasId(std::string_view name) const;  // 0 when unknown
  // The sprite of that name in the atlas; an empty handle when there is none.
  SpriteHandle Find(uint32_t atlasId, std::string_view spriteName) const;
  const SpriteInfo* Info(SpriteHandle sprite) const;
  // Size of a sprite in world units at 100 pixels per unit.
  Vec2 WorldSize(SpriteHandle sprite) const;
  std::vector<std::string> AllSpriteNames() const;  // "atlas/sprite"

  // Whether an atlas's pixels are at hand, so drawing from it waits on nothing (the host
  // answers; without a host every atlas is). Asking also asks for it to be read.
  std::function<bool(uint32_t atlasId)> ready;
  bool Ready(uint32_t atlasId) const { return !ready || ready(atlasId); }

 private:
  std::vector<AtlasInfo> atlases_;  // id = index + 1
};
