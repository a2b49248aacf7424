/*
 * Builds, combines and applies rotations held as quaternions, and turns them back into Euler
 * degrees. A product applies its right factor first, which fixes the axis order in Euler that
 * ToEuler has to undo.
 */
#include "engine/core/Math.h"

namespace {
Quat AxisAngle(float ax, float ay, float az, float deg) {
  const float half = deg * kDegToRad * 0.5f;
  const float s = std::sin(half);
  return {ax * s, ay * s, az * s, std::cos(half)};
}

float Wrap360(float deg) {
  float d = std::fmod(deg, 360.0f);
  if (d < 0) d += 360.0f;
  // A tiny negative angle such as -1e-6 rounds to exactly 360 once 360 is added, so values this
  // close to a full turn become 0 and the result stays below 360.
  if (d >= 360.0f - 1e-4f) d = 0;
  return d;
}
}  // namespace

Quat operator*(const Quat& a, const Quat& b) {
  return {
      a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
      a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

Quat Quat::Euler(float xDeg, float yDeg, float zDeg) {
  // z first, then x, then y: q = qy * qx * qz.
  return AxisAngle(0, 1, 0, yDeg) * AxisAngle(1, 0, 0, xDeg) * AxisAngle(0, 0, 1, zDeg);
}

Vec3 Quat::Rotate(Vec3 v) const {
  const Quat p{v.x, v.y, v.z, 0};
  // The conjugate is the inverse only at unit length; any other length would also scale the
  // vector.
  const Quat conj{-x, -y, -z, w};
  const Quat r = (*this) * p * conj;
  return {r.x, r.y, r.z};
}

Vec3 Quat::ToEuler() const {
  // Inverse of Euler() for the yxz composition.
  const float sinX = 2.0f * (w * x - y * z);
  float ex, ey, ez;
  // With x near 90 or -90 degrees, y and z turn about the same line, so y takes the whole turn and
  // z becomes 0.
  if (std::fabs(sinX) >= 0.9999f) {
    ex = std::copysign(90.0f, sinX);
    ey = std::atan2(2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z)) * kRadToDeg * -1.0f;
    ez = 0;
  } else {
    ex = std::asin(sinX) * kRadToDeg;
    ey = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y)) * kRadToDeg;
    ez = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z)) * kRadToDeg;
  }
  return {Wrap360(ex), Wrap360(ey), Wrap360(ez)};
}

Quat Quat::Normalized() const {
  const float n = std::sqrt(x * x + y * y + z * z + w * w);
  if (n <= 0) return {};
  return {x / n, y / n, z / n, w / n};
}
