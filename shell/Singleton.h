// One instance of a manager component for the whole game, created on first use as a node
// named after its type that survives scene loads. A second copy placed in a later scene
// destroys its whole node when it starts up; the first instance and its data stay.
//
//   class TranslateManager final : public Singleton<TranslateManager> {
//    public: static constexpr const char* kTypeName = "TranslateManager"; ...
//   };
#pragma once

#include "engine/core/World.h"

template <typename T>
class Singleton : public Component {
 public:
  static T* getInstance(World& world) {
    if (!instance_) {
      Node& node = world.keptRoot().AddChild(T::kTypeName);
      node.AddComponent<T>();  // its Awake stores it
    }
    return instance_;
  }
  static T* existing() { return instance_; }

  void Awake() override {
    if (instance_ && instance_ != this) {
      duplicate_ = true;
      world().Destroy(node());
      return;
    }
    instance_ = static_cast<T*>(this);
    world().DontDestroyOnLoad(node());
    SingletonAwake();
  }
  void OnDestroy() override {
    if (instance_ == this) instance_ = nullptr;
  }
  bool isDuplicate() const { return duplicate_; }

 protected:
  // Runs once, on the instance only.
  virtual void SingletonAwake() {}

 private:
  static inline T* instance_ = nullptr;
  bool duplicate_ = false;
};
