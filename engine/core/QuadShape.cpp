#include "engine/core/QuadShape.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
float Dot(Vec2 a, Vec2 b) {
  return a.x * b.x + a.y * b.y;
}
}  // namespace

namespace QuadShape {
bool AsTurnedRect(const Vec2 corners[4], TurnedRect& out, float tolerancePx) {
  const Vec2 top = corners[1] - corners[0], left = corners[3] - corners[0];
  const float w = top.Length(), h = left.Length();
  if (w <= 0 || h <= 0) return false;
  // A parallelogram: the fourth corner where the other three put it.
  if ((corners[0] + top + left - corners[2]).Length() > tolerancePx) return false;
  // Square corners: the left edge leans along the top edge by less than the tolerance.
  if (std::fabs(Dot(top, left)) / w > tolerancePx) return false;
  // The picture's x axis, turned into (-90, 90]; mirrored when it points leftwards.
  Vec2 axis = top * (1 / w);
  out.flipX = axis.x < 0 || (axis.x == 0 && axis.y < 0);
  if (out.flipX) axis = axis * -1;
  // The picture's y axis runs along the axis turned a quarter clockwise unless mirrored.
  const Vec2 down{-axis.y, axis.x};
  out.flipY = Dot(left, down) < 0;
  out.centre = (corners[0] + corners[2]) * 0.5f;
  out.w = w;
  out.h = h;
  out.angleDeg = std::atan2(axis.y, axis.x) * 180 / std::numbers::pi_v<float>;
  return true;
}

Tiles TilesFor(const Vec2 corners[4], float maxTexel) {
  constexpr double kBudget = 1 << 30;
  const double texel = std::max(1.0, static_cast<double>(maxTexel) + 1);
  // A tile's area is at most the product of its edges; keep it under the budget's square.
  const double side = std::sqrt(kBudget / (4 * texel));
  const double across =
      std::max((corners[1] - corners[0]).Length(), (corners[2] - corners[3]).Length());
  const double down =
      std::max((corners[3] - corners[0]).Length(), (corners[2] - corners[1]).Length());
  const auto count = [side](double length) {
    return std::clamp(static_cast<int>(std::ceil(length / side)), 1, 64);
  };
  return {count(across), count(down)};
}
}  // namespace QuadShape
