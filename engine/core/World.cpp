/*
 * Owns two node trees, one kept across scene changes and one rebuilt by each scene's builder, and
 * advances them in fixed order each step. Destroys and scene loads are only queued when requested
 * and take effect near the end of Step, after nodes, tweens, scheduler and physics have run, so
 * none of those loses a node midway. Input reaches the widgets as soon as it is fed, then waits in
 * a queue for the step's polled state.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <cassert>

World::World()
    : physics_(std::make_unique<Physics2D>()),
      keptRoot_(std::make_unique<Node>("DontDestroyOnLoad")),
      sceneRoot_(std::make_unique<Node>("Scene")) {
  keptRoot_->SetWorldRecursive(this);
  sceneRoot_->SetWorldRecursive(this);
}

// Tweens go first so that none outlives its target. Resetting the trees here, ahead of the
// automatic member destruction, lets nodes still reach the world's other members while they go.
World::~World() {
  tweens_.KillAll();
  destroys_.clear();
  sceneRoot_.reset();
  keptRoot_.reset();
}

// Registering a name again replaces its builder.
void World::RegisterScene(std::string name, SceneBuilder builder) {
  scenes_[std::move(name)] = std::move(builder);
}

bool World::HasScene(std::string_view name) const {
  return scenes_.find(name) != scenes_.end();
}

// Only records the name; a later call before the load happens replaces it.
void World::LoadScene(std::string name) {
  assert(HasScene(name) && "unknown scene");
  pendingScene_ = std::move(name);
  redraw_ = true;
}

// Moves just this node with its subtree, not its ancestors. A node without a parent stays as it
// is.
void World::DontDestroyOnLoad(Node& node) {
  if (IsKept(node)) return;
  if (node.parent()) node.SetParent(*keptRoot_);
}

bool World::IsKept(const Node& node) const {
  for (const Node* n = &node; n; n = n->parent())
    if (n == keptRoot_.get()) return true;
  return false;
}

// Kept nodes win over scene nodes of the same name, and the roots themselves are not returned.
Node* World::FindNode(std::string_view name) {
  if (Node* kept = keptRoot_->Find(name); kept && kept != keptRoot_.get()) return kept;
  Node* found = sceneRoot_->Find(name);
  return found == sceneRoot_.get() ? nullptr : found;
}

void World::Destroy(Node& node, float delaySec) {
  assert(&node != keptRoot_.get() && &node != sceneRoot_.get() && "the roots are not destroyed");
  if (node.pendingDestroy_) return;
  // An immediate destroy stops updates from now on, though the node is freed later in
  // ApplyStructuralChanges. A delayed one keeps updating until it is due.
  if (delaySec <= 0) node.pendingDestroy_ = true;
  destroys_.push_back({&node, static_cast<float>(clock_.gameTimeSec()) + std::max(0.0f, delaySec)});
}

void World::UpdateTree(Node& node, float dtSec) {
  if (!node.activeSelf_ || node.pendingDestroy_) return;
  // Index loops: components and children may be added while they update.
  for (std::size_t i = 0; i < node.components_.size(); ++i) {
    Component* c = node.components_[i].get();
    if (!c->started_) {
      c->started_ = true;
      c->Start();
    }
    // Start may destroy its own node, which then gets no Update.
    if (node.pendingDestroy_) return;
    c->Update(dtSec);
    if (node.pendingDestroy_ || !node.activeSelf_) return;
  }
  for (std::size_t i = 0; i < node.children_.size(); ++i) UpdateTree(*node.children_[i], dtSec);
}

void World::Step(float dtSec) {
  ++steps_;
  // Taken out first, so captures requested during this step wait for the next one.
  std::vector<std::string> capturesDue = std::exchange(capturesAfterStep_, {});
  if (NeedsFrames()) redraw_ = true;  // whatever waits or moves may change the picture
  // Cleared after NeedsFrames has read it, so a hold set during this step counts for the next.
  holdNextStep_ = false;
  clock_.Advance(dtSec);
  TakePendingInput();
  UpdateTree(*keptRoot_, clock_.gameDt());
  UpdateTree(*sceneRoot_, clock_.gameDt());
  // Asked before the update, so the last change of a tween that finishes now is still drawn.
  if (tweens_.HasActive()) redraw_ = true;
  tweens_.Update(clock_);
  scheduler_.Update(clock_);
  if (clock_.gameDt() > 0) physics_->Step(clock_.gameDt());
  ApplyStructuralChanges();
  input_.EndStep();
  for (std::string& label : capturesDue) RequestCapture(std::move(label));
}

void World::DestroyNow(Node& node) {
  // Stop what refers to the subtree before it goes.
  std::vector<Node*> stack{&node};
  while (!stack.empty()) {
    Node* n = stack.back();
    stack.pop_back();
    const auto forget = [this](const void* owner) {
      tweens_.Kill(owner);
      scheduler_.CancelAll(owner);
      scheduler_.StopAll(owner);
    };
    // Tweens and scheduled work are keyed by owner address, which may be the node or one of its
    // components, so both are cleared.
    forget(n);
    for (auto& c : n->components_) forget(c.get());
    for (auto& child : n->children_) stack.push_back(child.get());
  }
  // Pending delayed destroys inside the subtree are dropped with it.
  destroys_.erase(std::remove_if(destroys_.begin(), destroys_.end(),
                                 [&](const PendingDestroy& d) {
                                   for (const Node* p = d.node; p; p = p->parent())
                                     if (p == &node) return true;
                                   return false;
                                 }),
                  destroys_.end());
  // Must precede the freeing below: this and the erase above walk parent pointers, which need the
  // subtree alive.
  uiEvents_.Forget(node);
  if (Node* parent = node.parent()) parent->Detach(node).reset();
  redraw_ = true;
}

void World::ApplyStructuralChanges() {
  // The small tolerance keeps rounding from pushing a destroy one step late.
  const double now = clock_.gameTimeSec() + kTimeEpsilonSec;
  for (bool again = true; again;) {
    again = false;
    for (const PendingDestroy& d : destroys_) {
      if (d.dueGameSec <= now) {
        DestroyNow(*d.node);  // edits destroys_: start over
        again = true;
        break;
      }
    }
  }
  if (!pendingScene_.empty()) {
    const std::string name = std::move(pendingScene_);
    // A moved-from string has no guaranteed content. Clearing it before the builder runs also
    // keeps a load the builder requests, for the next pass.
    pendingScene_.clear();
    // The old scene goes; kept objects stay.
    while (!sceneRoot_->children_.empty()) DestroyNow(*sceneRoot_->children_.back());
    // The scene root itself survives, so its components are told and removed by hand.
    for (auto& c : sceneRoot_->components_) c->OnDestroy();
    sceneRoot_->components_.clear();
    camera_ = Camera{};
    activeScene_ = name;
    scenes_.at(name)(*this, *sceneRoot_);
    redraw_ = true;
    if (onSceneLoaded) onSceneLoaded(name);
  }
}

Component* World::FindSingleton(std::type_index type) const {
  const auto it = singletons_.find(type);
  return it == singletons_.end() ? nullptr : it->second;
}

void World::RegisterSingleton(std::type_index type, Component& instance) {
  assert(!FindSingleton(type) && "one instance per type");
  singletons_[type] = &instance;
}

// Erases only its own entry, so an old instance going away late does not unregister its successor.
void World::ForgetSingleton(std::type_index type, const Component& instance) {
  const auto it = singletons_.find(type);
  if (it != singletons_.end() && it->second == &instance) singletons_.erase(it);
}

// The event is queued even when a widget took it; the return value lets the caller tell.
bool World::FeedInput(const InputEvent& e) {
  redraw_ = true;
  const bool tookUi = uiEvents_.Feed(*this, e);
  pendingInput_.push_back(e);
  return tookUi;
}

// Stops at the first event that does not fit, so order is kept and the rest wait for later steps.
void World::TakePendingInput() {
  while (!pendingInput_.empty() && input_.FitsThisStep(pendingInput_.front())) {
    input_.Feed(pendingInput_.front());
    pendingInput_.pop_front();
  }
}

// A delayed destroy counts from the moment it is queued, so frames keep coming until it is due.
bool World::NeedsFrames() const {
  return tweens_.HasActive() || scheduler_.HasPending() || frameHolds_ > 0 || holdNextStep_ ||
         input_.Active() || !pendingInput_.empty() || !destroys_.empty() ||
         !pendingScene_.empty() || !capturesAfterStep_.empty();
}
