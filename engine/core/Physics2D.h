// 2D physics on Box2D, in world units. A Rigidbody2D stays where its node is (static) until
// it is switched to dynamic; forces and torques act over the next physics step only; the
// world has gravity. Colliders belong to a named layer and can be found by point.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Node.h"

class b2World;
class b2Body;
class Rigidbody2D;
class BoxCollider2D;

class Physics2D {
 public:
  static constexpr float kDefaultGravity = -9.81f;

  Physics2D();
  ~Physics2D();
  Physics2D(const Physics2D&) = delete;
  Physics2D& operator=(const Physics2D&) = delete;

  void SetGravity(Vec2 gravity);
  Vec2 gravity() const;
  // Advances the bodies and writes their positions and angles back to their nodes.
  void Step(float dtSec);
  // Dynamic bodies that are still moving: the loop keeps drawing while there are any.
  bool HasMovingBodies() const;
  // Colliders of the layer containing the world point, nearest (most negative z) first.
  std::vector<Node*> OverlapPoint(Vec2 worldPoint, const std::string& layer) const;

  b2World& native() { return *world_; }

 private:
  friend class Rigidbody2D;
  friend class BoxCollider2D;
  std::unique_ptr<b2World> world_;
  std::vector<Rigidbody2D*> bodies_;
  std::vector<BoxCollider2D*> colliders_;
};

class Rigidbody2D final : public Component {
 public:
  void Awake() override;
  void OnDestroy() override;

  // From static to dynamic: gravity and forces act from the next step on; constraints clear.
  void SetDynamic();
  bool isDynamic() const { return dynamic_; }
  // Applied over the next physics step, in world units (mass 1 per unit area of the collider).
  void AddForce(Vec2 force);
  void AddTorque(float torque);
  Vec2 velocity() const;
  float angularVelocityDeg() const;
  float gravityScale = 1.0f;
  // The body's whole mass once dynamic; 0 keeps density 1 (mass = the collider's area).
  float mass = 0;

  b2Body* body() const { return body_; }
  // Moves the body to its node's current transform (when game code moved the node).
  void SyncFromNode();

 private:
  friend class Physics2D;
  void WriteToNode();
  b2Body* body_ = nullptr;
  bool dynamic_ = false;
  Physics2D* physics_ = nullptr;
};

class BoxCollider2D final : public Component {
 public:
  explicit BoxCollider2D(Vec2 sizeUnits = {1, 1}, std::string layerName = "Default")
      : size(sizeUnits), layer(std::move(layerName)) {}
  void Awake() override;
  void OnDestroy() override;

  Vec2 size;  // world units
  std::string layer;
  bool Contains(Vec2 worldPoint) const;

 private:
  Physics2D* physics_ = nullptr;
};
