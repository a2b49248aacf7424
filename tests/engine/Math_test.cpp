/*
 * Checks that Euler angles in degrees survive the way into a quaternion and back, and that
 * rotating a vector turns it the expected way.
 */
#include <gtest/gtest.h>

#include "engine/core/Math.h"

namespace {
TEST(Quat, EulerRoundTripsAndRotates) {
  struct Case {
    Vec3 euler;
  };
  // 270 and 350 must come back as they are, not as the equal angles -90 and -10.
  for (const Case& c : {Case{{0, 0, 30}}, Case{{0, 270, 0}}, Case{{10, 20, 30}}, Case{{0, 0, 0}},
                        Case{{45, 0, 350}}}) {
    const Vec3 back = Quat::Euler(c.euler).ToEuler();
    EXPECT_NEAR(back.x, c.euler.x, 1e-3) << c.euler.x << "," << c.euler.y << "," << c.euler.z;
    EXPECT_NEAR(back.y, c.euler.y, 1e-3);
    EXPECT_NEAR(back.z, c.euler.z, 1e-3);
  }
  const Vec3 v = Quat::Euler(0, 0, 90).Rotate({1, 0, 0});
  EXPECT_NEAR(v.x, 0, 1e-6);
  EXPECT_NEAR(v.y, 1, 1e-6);
  // A quarter turn about the vertical axis shows the card edge-on.
  const Vec3 edge = Quat::Euler(0, -90, 0).Rotate({1, 0, 0});
  EXPECT_NEAR(edge.x, 0, 1e-6);
}
}  // namespace
