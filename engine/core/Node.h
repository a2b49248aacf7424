// The scene tree. A node has a name, a local transform (position, rotation as a quaternion,
// scale), an active flag, children and components. Structural changes requested while the
// tree is being walked (destroying nodes, delayed destroys, scene loads) are queued by the
// World and applied at one point of the frame.
//
// Index
//   Component   behaviour attached to a node: Awake, Start, Update, OnDestroy
//   Node        tree, transform, lookup by name, component access
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Math.h"

class Node;
class World;

class Component {
 public:
  virtual ~Component() = default;

  // Called once when the component is added (its node is in a world by then).
  virtual void Awake() {}
  // Called once before the first Update in which the node is active.
  virtual void Start() {}
  // Called every fixed step (1/60 s) while the node is active in the hierarchy.
  virtual void Update(float dtSec) { (void)dtSec; }
  // Called when the component's node is destroyed or the component removed.
  virtual void OnDestroy() {}

  Node& node() const { return *node_; }
  World& world() const;
  bool started() const { return started_; }

 private:
  friend class Node;
  friend class World;
  Node* node_ = nullptr;
  bool awakened_ = false;
  bool started_ = false;
};

// A 2D affine transform with depth: world position of the local origin, the x and y axes of
// the node in world units (rotation and scale folded in), and the world z for ordering.
struct WorldTransform {
  Vec3 position;
  Quat rotation;
  Vec3 scale{1, 1, 1};
  // Maps a local point to world space (full 3D rotation; the camera drops z).
  Vec3 Apply(Vec3 local) const { return position + rotation.Rotate(local * scale); }
};

class Node;

// A weak reference to a node: empty once the node is gone. Held where a node may be destroyed
// by others (a card in play, a dragged card).
class NodeRef {
 public:
  NodeRef() = default;
  NodeRef(Node* node);  // NOLINT: converts like a pointer
  Node* get() const {
    const auto p = ref_.lock();
    return p ? *p : nullptr;
  }
  Node* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Node* node) const { return get() == node; }

 private:
  std::weak_ptr<Node*> ref_;
};

class Node {
 public:
  explicit Node(std::string name = "Node") : name_(std::move(name)) {}
  ~Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  const std::string& name() const { return name_; }
  void set_name(std::string name) { name_ = std::move(name); }

  // Tree.
  Node* parent() const { return parent_; }
  // Creates a child at the end of the child list.
  Node& AddChild(std::string name);
  // Moves this node under newParent (kept world transform is not preserved: local values stay).
  void SetParent(Node& newParent);
  const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
  // Depth-first search of the subtree (this node included) by name; first match.
  Node* Find(std::string_view name);
  // A path of child names separated by '/', relative to this node ("Panel/Button").
  Node* FindPath(std::string_view path);
  World* world() const { return world_; }

  // Active state: activeSelf is this node's flag; ActiveInHierarchy also needs every ancestor.
  bool activeSelf() const { return activeSelf_; }
  void SetActive(bool active);
  bool ActiveInHierarchy() const;

  // Local transform. Rotation is a quaternion; Euler helpers use degrees.
  Vec3 localPosition;
  Quat localRotation;
  Vec3 localScale{1, 1, 1};
  void SetLocalEuler(Vec3 deg) { localRotation = Quat::Euler(deg); }
  Vec3 LocalEuler() const { return localRotation.ToEuler(); }

  // World transform, composed from the ancestors.
  WorldTransform GetWorldTransform() const;
  // The transform from this node to an ancestor's space (the world when ancestor is null).
  WorldTransform GetTransformRelativeTo(const Node* ancestor) const;
  Vec3 WorldPosition() const { return GetWorldTransform().position; }
  // Sets localPosition so that the node's world position becomes p.
  void SetWorldPosition(Vec3 p);

  // Components.
  template <typename T, typename... Args>
  T& AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    Attach(std::move(component));
    return ref;
  }
  template <typename T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <typename T>
  T* GetComponentInChildren() {
    if (T* t = GetComponent<T>()) return t;
    for (const auto& child : children_)
      if (T* t = child->GetComponentInChildren<T>()) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Destroy requests go through the World so they happen at the frame's structural point.
  bool pendingDestroy() const { return pendingDestroy_; }

  // The shared cell that NodeRef watches; it goes with the node.
  const std::shared_ptr<Node*>& SelfRef();

 private:
  friend class World;
  void Attach(std::unique_ptr<Component> component);
  void SetWorldRecursive(World* world);
  std::unique_ptr<Node> Detach(Node& child);

  std::string name_;
  Node* parent_ = nullptr;
  World* world_ = nullptr;
  bool activeSelf_ = true;
  bool pendingDestroy_ = false;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  std::shared_ptr<Node*> selfRef_;
};
