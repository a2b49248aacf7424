#include "engine/core/QuadShape.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
float Dot(Vec2 a, Vec2 b) {
  return a.x * b.x + a.y * b.y;
}
float Cross(Vec2 a, Vec2 b) {
  return a.x * b.y - a.y * b.x;
}
// Which way the outline winds: its inside lies on this side of each of its edges.
float Winding(const Vec2 outline[4]) {
  return Cross(outline[1] - outline[0], outline[3] - outline[0]) >= 0 ? 1.0f : -1.0f;
}
// How far inside edge i of the outline the point lies (negative: outside).
float Inwards(const Vec2 outline[4], float winding, int i, Vec2 p) {
  const Vec2 a = outline[i], b = outline[(i + 1) % 4];
  return winding * Cross(b - a, p - a);
}
}  // namespace

namespace QuadShape {
bool TurnedRect::Unturned() const {
  return std::fabs(std::sin(angleDeg * std::numbers::pi_v<float> / 180)) * std::max(w, h) < 0.01f;
}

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

Overlap Against(const Vec2 quad[4], const Vec2 outline[4]) {
  const float outlineWinding = Winding(outline), quadWinding = Winding(quad);
  bool inside = true;
  for (int i = 0; i < 4; ++i) {
    int in = 0;
    for (int k = 0; k < 4; ++k) in += Inwards(outline, outlineWinding, i, quad[k]) >= 0;
    if (in == 0) return Overlap::Outside;  // wholly beyond one edge of the outline
    inside = inside && in == 4;
  }
  if (inside) return Overlap::Inside;
  for (int i = 0; i < 4; ++i) {
    bool beyond = true;
    for (int k = 0; k < 4 && beyond; ++k) beyond = Inwards(quad, quadWinding, i, outline[k]) < 0;
    if (beyond) return Overlap::Outside;  // the outline wholly beyond one edge of the quad
  }
  return Overlap::Crossing;
}

int Cut(const Corner* polygon, int n, const Vec2 outline[4], Corner* out) {
  const float winding = Winding(outline);
  Corner a[8 + 4], b[8 + 4];
  std::copy(polygon, polygon + n, a);
  for (int i = 0; i < 4 && n > 0; ++i) {
    int m = 0;
    for (int k = 0; k < n; ++k) {
      const Corner& p = a[k];
      const Corner& q = a[(k + 1) % n];
      const float dp = Inwards(outline, winding, i, p.at), dq = Inwards(outline, winding, i, q.at);
      if (dp >= 0) b[m++] = p;
      if ((dp >= 0) != (dq >= 0)) {
        const float t = dp / (dp - dq);
        b[m++] = {p.at + (q.at - p.at) * t, p.uv + (q.uv - p.uv) * t};
      }
    }
    std::copy(b, b + m, a);
    n = m;
  }
  std::copy(a, a + n, out);
  return n;
}
}  // namespace QuadShape
