/*
 * Tests 2D bodies and colliders through a World: nodes get a box collider and a body, the world is
 * stepped, and positions, velocities or query hits are compared with values worked out by hand. A
 * body stays where it is until SetDynamic, so the motion tests call that before they step. Point
 * queries need no step first.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"

namespace {
// The default box reaches 1 to each side in x and 1.5 in y; the point queries below depend on
// these numbers.
Node& Card(World& world, const char* name, Vec3 at, Vec2 size = {2, 3}) {
  Node& n = world.sceneRoot().AddChild(name);
  n.localPosition = at;
  n.AddComponent<BoxCollider2D>(size, "cardcamera");
  n.AddComponent<Rigidbody2D>();
  return n;
}

TEST(Physics2D, StillUntilDynamicThenGravity) {
  World world;
  Node& card = Card(world, "card", {0, 0, 0});
  for (int i = 0; i < 30; ++i) world.Step();
  EXPECT_EQ(card.localPosition.y, 0);
  EXPECT_FALSE(world.NeedsFrames());
  card.GetComponent<Rigidbody2D>()->SetDynamic();
  EXPECT_TRUE(world.NeedsFrames());
  for (int i = 0; i < 60; ++i) world.Step();  // one second of fall
  // Half of g over one second is 4.905. Integrating in 60 steps can differ by about half of g /
  // 60, or 0.08, which the tolerance allows for.
  EXPECT_NEAR(card.localPosition.y, -0.5f * 9.81f, 0.2f);
  EXPECT_NEAR(card.GetComponent<Rigidbody2D>()->velocity().y, -9.81f, 0.05f);
}

TEST(Physics2D, ForceAndTorqueActOverOneStep) {
  World world;
  // Without gravity the applied force and torque are the only causes of motion.
  world.physics().SetGravity({0, 0});
  Node& card = Card(world, "card", {0, 0, 0}, {1, 1});  // mass 1
  Rigidbody2D& body = *card.GetComponent<Rigidbody2D>();
  body.SetDynamic();
  body.AddForce({60, 0});
  body.AddTorque(5);
  world.Step();
  const float vx = body.velocity().x;
  EXPECT_NEAR(vx, 60 * World::kStepSec, 1e-3);  // impulse of one step
  EXPECT_GT(body.angularVelocityDeg(), 0);
  for (int i = 0; i < 10; ++i) world.Step();
  EXPECT_NEAR(body.velocity().x, vx, 1e-4);  // no more force after that step
  EXPECT_GT(card.LocalEuler().z, 0);
}

TEST(Physics2D, AGivenMassKeepsTheShapesInertia) {
  World world;
  world.physics().SetGravity({0, 0});
  // A 7 x 9.8 card of mass 1 instead of its area's 68.6.
  Node& card = Card(world, "card", {0, 0, 0}, {7, 9.8f});
  Rigidbody2D& body = *card.GetComponent<Rigidbody2D>();
  body.mass = 1;
  body.SetDynamic();
  body.AddForce({1500, 0});
  body.AddTorque(2000);
  world.Step();
  // 1500 / 60 = 25 units per second. With the area's mass of 68.6 it would be about 0.36.
  EXPECT_NEAR(body.velocity().x, 1500 * World::kStepSec, 1e-2);
  const float inertia = (7 * 7 + 9.8f * 9.8f) / 12;  // a box of mass 1 about its centre
  // The inertia is 145.04 / 12 = 12.09, so the spin is 33.3 / 12.09 = 2.76 rad/s, about 158
  // degrees per second.
  EXPECT_NEAR(body.angularVelocityDeg(), 2000 * World::kStepSec / inertia * 57.29578f, 0.5f);
}

TEST(Physics2D, PointQueryByLayerNearestFirst) {
  World world;
  Node& back = Card(world, "back", {0, 0, 0});
  Node& front = Card(world, "front", {0.5f, 0, -1});
  Node& other = world.sceneRoot().AddChild("ui");
  other.AddComponent<BoxCollider2D>(Vec2{5, 5}, "Default");
  // All three boxes cover this point; the layer name keeps the third out, and the lower z of the
  // front card puts it first.
  auto hits = world.physics().OverlapPoint({0.2f, 0.3f}, "cardcamera");
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0], &front);
  EXPECT_EQ(hits[1], &back);
  // x = 1.2 is past the back card's edge at 1 but inside the front card, which spans -0.5 to 1.5.
  EXPECT_TRUE(world.physics().OverlapPoint({1.2f, 0}, "cardcamera").size() == 1);
  front.SetActive(false);
  EXPECT_EQ(world.physics().OverlapPoint({0.2f, 0.3f}, "cardcamera").size(), 1u);
  EXPECT_TRUE(world.physics().OverlapPoint({9, 9}, "cardcamera").empty());
  // Rotated colliders test in their own frame.
  back.SetLocalEuler({0, 0, 90});
  // Turned by 90 degrees, the 2 x 3 box reaches 1.5 in x and only 1 in y, so 1.4 hits along x and
  // misses along y.
  EXPECT_EQ(world.physics().OverlapPoint({1.4f, 0}, "cardcamera").size(), 1u);
  EXPECT_TRUE(world.physics().OverlapPoint({0, 1.4f}, "cardcamera").empty());
}

TEST(Physics2D, DestroyedBodiesLeaveTheWorld) {
  World world;
  Node& card = Card(world, "card", {0, 0, 0});
  card.GetComponent<Rigidbody2D>()->SetDynamic();
  world.Destroy(card);
  world.Step();
  EXPECT_FALSE(world.NeedsFrames());
  EXPECT_TRUE(world.physics().OverlapPoint({0, 0}, "cardcamera").empty());
  // One more step after the removal must run without the destroyed body.
  world.Step();
}
}  // namespace
