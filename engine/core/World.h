// The running game: the scene tree (the loaded scene and the objects kept across scene
// loads), the scene registry, time, tweens, timers, input and the camera. One fixed step
// (Step) updates components, then tweens and timers, then applies the structural changes
// queued during the step (destroys and scene loads) at one point.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Camera.h"
#include "engine/core/Clock.h"
#include "engine/core/Input.h"
#include "engine/core/Node.h"
#include "engine/core/Physics2D.h"
#include "engine/core/Scheduler.h"
#include "engine/core/SpriteAtlas.h"
#include "engine/core/TweenManager.h"
#include "engine/core/UiEvents.h"

class World {
 public:
  static constexpr float kStepSec = 1.0f / 60.0f;

  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // ---- scenes ----
  using SceneBuilder = std::function<void(World&, Node& sceneRoot)>;
  void RegisterScene(std::string name, SceneBuilder builder);
  bool HasScene(std::string_view name) const;
  // Queued: the scene changes at the end of the current step (or of the next one when called
  // between steps). The old scene's nodes are destroyed, the kept ones stay.
  void LoadScene(std::string name);
  const std::string& activeSceneName() const { return activeScene_; }
  // Called after a scene has been built (the loop takes a screenshot here with --capture).
  std::function<void(const std::string&)> onSceneLoaded;

  Node& sceneRoot() { return *sceneRoot_; }
  Node& keptRoot() { return *keptRoot_; }
  // Moves the node under the kept root: it survives scene loads.
  void DontDestroyOnLoad(Node& node);
  bool IsKept(const Node& node) const;
  // The first node of that name: kept objects first, then the scene (depth first).
  Node* FindNode(std::string_view name);

  // Destroys the node (with its subtree) at the end of the step, or after delaySec of game time.
  void Destroy(Node& node, float delaySec = 0);

  // ---- singletons ----
  // The one component of a type that this world keeps for every scene (the managers and the
  // sound player). Two worlds in one process never share them.
  Component* FindSingleton(std::type_index type) const;
  void RegisterSingleton(std::type_index type, Component& instance);
  void ForgetSingleton(std::type_index type, const Component& instance);

  // ---- input ----
  // Routes an event to the widgets at once and queues it for the input state, which takes it
  // at the start of the next step. Every event reaches a step: NeedsFrames() stays true while
  // any waits, and a step takes no event that would hide one it already took (a release and
  // the next press, a key pressed twice), so a quick tap is seen as a press and a release.
  // Returns true when a widget took it.
  bool FeedInput(const InputEvent& e);

  // ---- captures ----
  // Asks the loop for a screenshot of the next drawn frame, named by the label.
  void RequestCapture(std::string label) {
    captures_.push_back(std::move(label));
    redraw_ = true;
  }
  // The same, for the frame after the next step (a scene just built has started by then).
  void RequestCaptureAfterStep(std::string label) {
    capturesAfterStep_.push_back(std::move(label));
  }
  std::vector<std::string> TakeCaptureRequests() { return std::exchange(captures_, {}); }
  bool captureRequested() const { return !captures_.empty(); }

  // ---- the step ----
  void Step(float dtSec = kStepSec);
  uint64_t stepCount() const { return steps_; }
  // Something animates or waits: the loop must keep stepping and drawing.
  bool NeedsFrames() const;
  // Something changed since the last frame was drawn.
  bool redrawRequested() const { return redraw_; }
  void RequestRedraw() { redraw_ = true; }
  void ClearRedraw() { redraw_ = false; }

  // ---- services ----
  Clock& clock() { return clock_; }
  TweenManager& tweens() { return tweens_; }
  Scheduler& scheduler() { return scheduler_; }
  InputState& input() { return input_; }
  Camera& camera() { return camera_; }
  Physics2D& physics() { return *physics_; }
  const ScreenSize& screen() const { return screen_; }
  // A new size (a resized window, a turned phone) counts up screenGeneration(): what is laid
  // out for the screen compares it in its step and lays out again.
  void SetScreen(ScreenSize size) {
    if (size.widthPx == screen_.widthPx && size.heightPx == screen_.heightPx) return;
    screen_ = size;
    ++screenGeneration_;
    redraw_ = true;
  }
  uint64_t screenGeneration() const { return screenGeneration_; }
  SpriteAtlasRegistry& atlases() { return atlases_; }

  // Keeps the loop stepping while set (a physics body in flight, say); counted.
  void HoldFrames() { ++frameHolds_; }
  void ReleaseFrames() {
    if (frameHolds_ > 0) --frameHolds_;
  }
  // New or newly active components start on the next step: the loop must take it.
  void NoteUnstarted() { holdNextStep_ = true; }
  // Keeps the loop stepping through the next step only (a glide in progress, say).
  void HoldFramesForStep() { holdNextStep_ = true; }

 private:
  void UpdateTree(Node& node, float dtSec);
  void TakePendingInput();
  void ApplyStructuralChanges();
  void DestroyNow(Node& node);

  std::unique_ptr<Physics2D> physics_;  // before the roots: bodies leave it as nodes go
  std::unique_ptr<Node> keptRoot_;
  std::unique_ptr<Node> sceneRoot_;
  std::map<std::string, SceneBuilder, std::less<>> scenes_;
  std::string activeScene_;
  std::string pendingScene_;
  struct PendingDestroy {
    Node* node;
    float dueGameSec;
  };
  std::vector<PendingDestroy> destroys_;
  Clock clock_;
  TweenManager tweens_;
  Scheduler scheduler_;
  InputState input_;
  std::deque<InputEvent> pendingInput_;  // fed, not yet taken by a step
  std::unordered_map<std::type_index, Component*> singletons_;
  UiEvents uiEvents_;
  std::vector<std::string> captures_, capturesAfterStep_;
  Camera camera_;
  ScreenSize screen_;
  uint64_t screenGeneration_ = 0;
  SpriteAtlasRegistry atlases_;
  uint64_t steps_ = 0;
  int frameHolds_ = 0;
  bool holdNextStep_ = false;
  bool redraw_ = true;
};
