#pragma once

#include <cstdint>

#include "engine/core/Camera.h"
#include "engine/core/DrawList.h"

class World;
class Node;

// What a drawing component gets while the frame's list is built.
struct DrawContext {
  World& world;
  DrawList& list;
  uint32_t sequence = 0;  // tree order of the items
  ClipRect clip;          // the clip of the enclosing mask, if any
  // The projection: the world camera onto the screen, or, inside a composed group, the
  // group's own camera onto its texture (transforms then count from groupRoot).
  Camera camera;
  ScreenSize screen;
  const Node* groupRoot = nullptr;
};

// A component that puts items on the frame's draw list.
class Drawable {
 public:
  virtual ~Drawable() = default;
  virtual void CollectDraw(DrawContext& context) = 0;
};
