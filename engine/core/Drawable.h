#pragma once

#include <cstdint>

#include "engine/core/DrawList.h"

class World;

// What a drawing component gets while the frame's list is built.
struct DrawContext {
  World& world;
  DrawList& list;
  uint32_t sequence = 0;  // tree order of the items
  ClipRect clip;          // the clip of the enclosing mask, if any
};

// A component that puts items on the frame's draw list.
class Drawable {
 public:
  virtual ~Drawable() = default;
  virtual void CollectDraw(DrawContext& context) = 0;
};
