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
  // Turned so little that no corner moves by a hundredth of a pixel.
  bool Unturned() const;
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

// How a quad lies against a convex outline (both corners in the same order as above).
enum class Overlap { Inside, Outside, Crossing };
Overlap Against(const Vec2 quad[4], const Vec2 outline[4]);

// A polygon's corner with its texture coordinate.
struct Corner {
  Vec2 at;
  Vec2 uv;
};
// Cuts the convex polygon (n corners) by the convex outline; returns the corners left, at
// most n + 4, written to out.
int Cut(const Corner* polygon, int n, const Vec2 outline[4], Corner* out);
}  // namespace QuadShape
