// What a frame draws, as plain data: the platform layer turns it into GPU calls. Items are
// textured quads (sprites, images, filled rectangles) and text runs; the list is built by
// walking the scene and is sorted world first (by layer, order, depth, then tree order),
// then the canvas in tree order.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/Color.h"
#include "common/SpriteHandle.h"
#include "engine/core/Math.h"

enum class TextAlign : uint8_t {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

struct ClipRect {
  bool enabled = false;
  float x = 0, y = 0, w = 0, h = 0;  // screen pixels, origin top left
  friend bool operator==(const ClipRect&, const ClipRect&) = default;
};

struct DrawItem {
  enum class Kind : uint8_t { Quad, Text };
  Kind kind = Kind::Quad;

  // Quad: the sprite (an empty handle draws a flat colour), its source rectangle in the
  // atlas (pixels, may be cut by a fill amount), and the four corners on screen (pixels,
  // origin top left) in the order top-left, top-right, bottom-right, bottom-left.
  SpriteHandle sprite;
  float srcX = 0, srcY = 0, srcW = 0, srcH = 0;
  Vec2 corners[4];
  Color color{1, 1, 1, 1};

  // Text: the string, its font and pixel size, the box it is laid out in (screen pixels,
  // origin top left, before rotation about the box centre) and its alignment.
  std::string text;
  uint32_t fontId = 0;
  int fontSizePx = 0;
  float boxX = 0, boxY = 0, boxW = 0, boxH = 0;
  float rotationDeg = 0;
  TextAlign align = TextAlign::MiddleCenter;
  bool wrap = true;
  float lineSpacing = 1.0f;

  ClipRect clip;
  // Quad: cut by this outline as well (a composed group's face, which it is drawn over);
  // corners in the same order as the quad's.
  bool clipToOutline = false;
  Vec2 outline[4];

  // Ordering of world items.
  int layer = 0;
  int order = 0;
  float depth = 0;  // world z: nearer (more negative) draws later
  uint32_t sequence = 0;
  bool screenSpace = false;

  friend bool operator==(const DrawItem&, const DrawItem&) = default;
};

// Sprites whose atlas id is at or above this draw a composed group's texture instead:
// the group's index is atlasId - kComposedAtlasBase.
inline constexpr uint32_t kComposedAtlasBase = 0x80000000u;

struct DrawList {
  Color clearColor{0, 0, 0, 1};
  std::vector<DrawItem> items;
  // Groups drawn into textures first (cards with their figures), each with its own list.
  struct Composed {
    int widthPx = 0, heightPx = 0;
    std::vector<DrawItem> items;
  };
  std::vector<Composed> composed;
  void Clear() {
    items.clear();
    composed.clear();
  }
  // World items by layer, order, depth (far first), tree order; canvas items after, in tree order.
  void Sort();
};
