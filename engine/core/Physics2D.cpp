/*
 * Connects nodes to a Box2D world. Bodies and colliders enter the lists here in Awake and leave
 * them in OnDestroy, so the raw pointers last only as long as the components. Until SetDynamic the
 * node's transform is the source and the body copies it on request; from then on Step moves the
 * body and writes the result to the node. Point lookup tests the colliders against their nodes and
 * does not ask Box2D.
 */
#include "engine/core/Physics2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"

Physics2D::Physics2D() : world_(std::make_unique<b2World>(b2Vec2(0, kDefaultGravity))) {}
Physics2D::~Physics2D() = default;

void Physics2D::SetGravity(Vec2 g) {
  world_->SetGravity({g.x, g.y});
}
Vec2 Physics2D::gravity() const {
  const b2Vec2 g = world_->GetGravity();
  return {g.x, g.y};
}

void Physics2D::Step(float dtSec) {
  if (bodies_.empty()) return;
  bool anyDynamic = false;
  for (Rigidbody2D* b : bodies_) anyDynamic = anyDynamic || b->dynamic_;
  // Static bodies do not move, so without a dynamic one there is nothing to simulate or write
  // back.
  if (!anyDynamic) return;
  world_->Step(dtSec, 8, 3);
  world_->ClearForces();  // forces act over one step
  for (Rigidbody2D* b : bodies_)
    if (b->dynamic_) b->WriteToNode();
}

bool Physics2D::HasMovingBodies() const {
  // Box2D puts a body to sleep once it has come to rest, so a dynamic body stops counting here
  // while it sleeps.
  for (const Rigidbody2D* b : bodies_)
    if (b->dynamic_ && b->body_ && b->body_->IsAwake()) return true;
  return false;
}

std::vector<Node*> Physics2D::OverlapPoint(Vec2 p, const std::string& layer) const {
  std::vector<Node*> hits;
  for (BoxCollider2D* c : colliders_)
    if (c->layer == layer && c->node().ActiveInHierarchy() && c->Contains(p))
      hits.push_back(&c->node());
  // The sort is stable, so colliders at equal z keep the order in which they woke.
  std::stable_sort(hits.begin(), hits.end(),
                   [](Node* a, Node* b) { return a->WorldPosition().z < b->WorldPosition().z; });
  return hits;
}

// ---- Rigidbody2D ----------------------------------------------------------------------

void Rigidbody2D::Awake() {
  physics_ = &world().physics();
  const WorldTransform t = node().GetWorldTransform();
  b2BodyDef def;
  def.type = b2_staticBody;
  def.position = {t.position.x, t.position.y};
  def.angle = t.rotation.ToEuler().z * kDegToRad;
  body_ = physics_->world_->CreateBody(&def);
  b2PolygonShape box;
  // SetAsBox takes half sizes, so this is a 1 by 1 box, used when the node has no collider at this
  // moment. A collider of size 2 by 3 gives 1 and 1.5.
  box.SetAsBox(0.5f, 0.5f);
  if (BoxCollider2D* c = node().GetComponent<BoxCollider2D>())
    box.SetAsBox(c->size.x / 2, c->size.y / 2);
  b2FixtureDef fixture;
  fixture.shape = &box;
  fixture.density = 1.0f;
  fixture.isSensor = true;  // cards fly through each other
  body_->CreateFixture(&fixture);
  physics_->bodies_.push_back(this);
}

void Rigidbody2D::OnDestroy() {
  if (!physics_) return;
  auto& v = physics_->bodies_;
  v.erase(std::remove(v.begin(), v.end(), this), v.end());
  if (body_) physics_->world_->DestroyBody(body_);
  body_ = nullptr;
  // Matches the HoldFrames in SetDynamic, so only a body that became dynamic releases.
  if (dynamic_ && node().world()) node().world()->ReleaseFrames();
}

void Rigidbody2D::SetDynamic() {
  // A second call must not hold frames again, since OnDestroy releases them once.
  if (dynamic_ || !body_) return;
  // The node may have moved since Awake, and the simulation has to start from where it is now.
  SyncFromNode();
  body_->SetType(b2_dynamicBody);
  body_->SetFixedRotation(false);
  body_->SetGravityScale(gravityScale);
  // Has to follow SetType, which recomputes the mass from the fixture. A 2 by 3 collider has mass
  // 6, so a wanted mass of 3 halves the rotational inertia as well. The inertia is scaled first
  // because the factor needs the old mass.
  if (mass > 0) {
    b2MassData data;
    body_->GetMassData(&data);
    if (data.mass > 0) {
      data.I *= mass / data.mass;  // the same shape, scaled to the mass
      data.mass = mass;
      body_->SetMassData(&data);
    }
  }
  body_->SetAwake(true);
  dynamic_ = true;
  world().HoldFrames();
}

void Rigidbody2D::AddForce(Vec2 f) {
  if (body_) body_->ApplyForceToCenter({f.x, f.y}, true);
}

void Rigidbody2D::AddTorque(float torque) {
  if (body_) body_->ApplyTorque(torque, true);
}

Vec2 Rigidbody2D::velocity() const {
  if (!body_) return {};
  const b2Vec2 v = body_->GetLinearVelocity();
  return {v.x, v.y};
}

float Rigidbody2D::angularVelocityDeg() const {
  return body_ ? body_->GetAngularVelocity() * kRadToDeg : 0;
}

void Rigidbody2D::SyncFromNode() {
  if (!body_) return;
  const WorldTransform t = node().GetWorldTransform();
  body_->SetTransform({t.position.x, t.position.y}, t.rotation.ToEuler().z * kDegToRad);
}

void Rigidbody2D::WriteToNode() {
  const b2Vec2 p = body_->GetPosition();
  // Box2D knows only x, y and one angle, so the depth is read from the node and put back
  // unchanged.
  const Vec3 old = node().WorldPosition();
  node().SetWorldPosition({p.x, p.y, old.z});
  Vec3 euler = node().LocalEuler();
  euler.z = body_->GetAngle() * kRadToDeg;
  node().SetLocalEuler(euler);
}

// ---- BoxCollider2D --------------------------------------------------------------------

void BoxCollider2D::Awake() {
  physics_ = &world().physics();
  physics_->colliders_.push_back(this);
}

void BoxCollider2D::OnDestroy() {
  if (!physics_) return;
  auto& v = physics_->colliders_;
  v.erase(std::remove(v.begin(), v.end(), this), v.end());
}

bool BoxCollider2D::Contains(Vec2 p) const {
  const WorldTransform t = node().GetWorldTransform();
  const Quat inverse{-t.rotation.x, -t.rotation.y, -t.rotation.z, t.rotation.w};
  // The point borrows the collider's own z, so depth adds no offset. Turning the difference back
  // lets the test run along the box's own axes.
  const Vec3 local = inverse.Rotate(Vec3{p.x, p.y, t.position.z} - t.position);
  // Mirrored nodes have negative scale, hence the absolute value: width 2 at scale -1.5 gives a
  // half width of 1.5. Points exactly on the edge count as inside.
  const float hw = size.x * std::fabs(t.scale.x) / 2, hh = size.y * std::fabs(t.scale.y) / 2;
  return std::fabs(local.x) <= hw && std::fabs(local.y) <= hh;
}
