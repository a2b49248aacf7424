/*
 * Keeps the ownership tree of nodes, hands each node its world, and composes transforms from the
 * ancestors. A parent owns its children, while parent_ is a plain back pointer that has to change
 * together with the list. Components wake when they and their node are first in a world, either
 * through Attach or through SetWorldRecursive, and awakened_ keeps that to once.
 */
#include "engine/core/Node.h"

#include <algorithm>
#include <cassert>

#include "engine/core/World.h"

World& Component::world() const {
  assert(node_ && node_->world() && "component used outside a world");
  return *node_->world();
}

Node::~Node() {
  if (selfRef_) *selfRef_ = nullptr;  // references read empty from here on
  // Children first, then own components, each told once.
  children_.clear();
  // Left to member destruction, the components would go before the children. One that never woke
  // gets no OnDestroy.
  for (auto& c : components_)
    if (c->awakened_) c->OnDestroy();
}

Node& Node::AddChild(std::string name) {
  auto child = std::make_unique<Node>(std::move(name));
  Node& ref = *child;
  ref.parent_ = this;
  children_.push_back(std::move(child));
  ref.SetWorldRecursive(world_);
  return ref;
}

std::unique_ptr<Node> Node::Detach(Node& child) {
  auto it = std::find_if(children_.begin(), children_.end(),
                         [&](const auto& c) { return c.get() == &child; });
  assert(it != children_.end());
  // Ownership is taken before the erase, which would otherwise destroy the child. The child keeps
  // its world_, so a move within one world does not count as arriving.
  std::unique_ptr<Node> owned = std::move(*it);
  children_.erase(it);
  owned->parent_ = nullptr;
  return owned;
}

void Node::SetParent(Node& newParent) {
  assert(parent_ && "the roots cannot be moved");
  if (parent_ == &newParent) return;
  // Walks up to the root, since hanging a node under its own descendant would cut a loop off from
  // the tree.
  for (Node* p = &newParent; p; p = p->parent_)
    assert(p != this && "a node cannot go under itself");
  std::unique_ptr<Node> owned = parent_->Detach(*this);
  parent_ = &newParent;
  newParent.children_.push_back(std::move(owned));
  SetWorldRecursive(newParent.world_);
}

void Node::SetWorldRecursive(World* world) {
  const bool arriving = world && world_ != world;
  world_ = world;
  if (arriving)
    for (auto& c : components_)
      if (!c->awakened_) {
        c->awakened_ = true;
        world->NoteUnstarted();
        c->Awake();
      }
  for (auto& child : children_) child->SetWorldRecursive(world);
}

void Node::Attach(std::unique_ptr<Component> component) {
  component->node_ = this;
  // The reference is taken before the move empties the pointer, and it stays valid if Awake
  // attaches more components and the vector reallocates. Without a world, Awake waits for
  // SetWorldRecursive.
  Component& ref = *component;
  components_.push_back(std::move(component));
  if (world_) {
    ref.awakened_ = true;
    world_->NoteUnstarted();
    ref.Awake();
    world_->RequestRedraw();
  }
}

Node* Node::Find(std::string_view name) {
  if (name_ == name) return this;
  for (auto& child : children_)
    if (Node* found = child->Find(name)) return found;
  return nullptr;
}

// "Panel/Button" steps to the first child named Panel, then to its first child named Button,
// without trying a second Panel. An empty path gives this node, and a missing name gives null.
Node* Node::FindPath(std::string_view path) {
  Node* at = this;
  while (at && !path.empty()) {
    const std::size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    Node* next = nullptr;
    for (auto& child : at->children_)
      if (child->name_ == part) {
        next = child.get();
        break;
      }
    at = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return at;
}

void Node::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  if (world_) {
    world_->RequestRedraw();
    // Components that have not had Start may be due for it now that the node is active.
    if (active) world_->NoteUnstarted();
  }
}

bool Node::ActiveInHierarchy() const {
  for (const Node* n = this; n; n = n->parent_)
    if (!n->activeSelf_) return false;
  return true;
}

// The ancestor's own transform is left out, so asking relative to this node gives the identity. If
// the ancestor is not above this node, the walk ends at the root and the result is the world
// transform.
WorldTransform Node::GetTransformRelativeTo(const Node* ancestor) const {
  WorldTransform local{localPosition, localRotation, localScale};
  if (!parent_ || parent_ == ancestor || this == ancestor) {
    if (this == ancestor) return WorldTransform{};
    return local;
  }
  const WorldTransform up = parent_->GetTransformRelativeTo(ancestor);
  WorldTransform out;
  out.position = up.Apply(localPosition);
  out.rotation = up.rotation * localRotation;
  out.scale = up.scale * localScale;
  return out;
}

WorldTransform Node::GetWorldTransform() const {
  WorldTransform local{localPosition, localRotation, localScale};
  if (!parent_) return local;
  const WorldTransform up = parent_->GetWorldTransform();
  WorldTransform out;
  // Scale, then rotation, then offset: under a parent at (10, 0, 0), scaled by 2 and turned 90
  // degrees about z, local (1, 0, 0) becomes (2, 0, 0), then (0, 2, 0), then (10, 2, 0).
  out.position = up.Apply(localPosition);
  out.rotation = up.rotation * localRotation;
  out.scale = up.scale * localScale;
  return out;
}

void Node::SetWorldPosition(Vec3 p) {
  if (!parent_) {
    localPosition = p;
    return;
  }
  // Undoes Apply in reverse: subtract the position, turn back, divide by the scale. An axis the
  // parent scales to 0 cannot be undone and gets 0.
  const WorldTransform up = parent_->GetWorldTransform();
  const Quat inverse{-up.rotation.x, -up.rotation.y, -up.rotation.z, up.rotation.w};
  Vec3 local = inverse.Rotate(p - up.position);
  localPosition = {up.scale.x != 0 ? local.x / up.scale.x : 0,
                   up.scale.y != 0 ? local.y / up.scale.y : 0,
                   up.scale.z != 0 ? local.z / up.scale.z : 0};
}

// The cell is made on first request and then shared by later references. It holds a plain pointer
// that does not own the node.
const std::shared_ptr<Node*>& Node::SelfRef() {
  if (!selfRef_) selfRef_ = std::make_shared<Node*>(this);
  return selfRef_;
}

NodeRef::NodeRef(Node* node) {
  if (node) ref_ = node->SelfRef();
}
