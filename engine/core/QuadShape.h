// The shape of a drawn quad on the screen, for choosing how to draw it: a rectangle turned
// about its centre (possibly mirrored) is one rotated copy; any other quad is split into tiles
// small enough for a software triangle filler whose fixed-point texture maths overflows on
// large textured triangles.
#pragma once

#include "engine/core/Math.h"

namespace QuadShape {
// A rectangle of w x h pixels centred on centre, turned clockwise on the screen (y down) by
// angleDeg in (-90, 90], its picture mirrored left-right and/or top-bottom.
struct TurnedRect {
  Vec2 centre;
  float w = 0, h = 0;
  float angleDeg = 0;
  bool flipX = false, flipY = false;
};

// Corners top-left, top-right, bottom-right, bottom-left of the picture, in screen pixels.
// True when they form a rectangle to within tolerancePx at every corner; out then holds it.
bool AsTurnedRect(const Vec2 corners[4], TurnedRect& out, float tolerancePx = 0.5f);

// Tiles along the quad's top edge and along its left edge, so that every triangle of a tile
// keeps 4 x (its doubled area in pixels) x maxTexel under 2^30 (half the 32-bit limit).
// maxTexel is the largest texture coordinate the quad reaches, in texels.
struct Tiles {
  int across = 1, down = 1;
};
Tiles TilesFor(const Vec2 corners[4], float maxTexel);
}  // namespace QuadShape
