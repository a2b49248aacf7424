// One instance of a manager component per world, created on first use as a node named after
// its type that survives scene loads. A second copy placed in a later scene destroys its whole
// node when it starts up; the first instance and its data stay. The instance belongs to the
// world that made it: two worlds in one process (two hosts, say) each have their own.
//
//   class TranslateManager final : public Singleton<TranslateManager> {
//    public: static constexpr const char* kTypeName = "TranslateManager"; ...
//   };
#pragma once

#include <typeinfo>

#include "engine/core/World.h"

template <typename T>
class Singleton : public Component {
 public:
  static T* getInstance(World& world) {
    if (T* instance = existing(world)) return instance;
    Node& node = world.keptRoot().AddChild(T::kTypeName);
    node.AddComponent<T>();  // its Awake stores it
    return existing(world);
  }
  // The instance if one has been made; null otherwise.
  static T* existing(const World& world) { return static_cast<T*>(world.FindSingleton(typeid(T))); }

  void Awake() override {
    if (T* first = existing(world()); first && first != this) {
      duplicate_ = true;
      world().Destroy(node());
      return;
    }
    world().RegisterSingleton(typeid(T), *this);
    world().DontDestroyOnLoad(node());
    SingletonAwake();
  }
  void OnDestroy() override {
    if (node().world()) world().ForgetSingleton(typeid(T), *this);
  }
  bool isDuplicate() const { return duplicate_; }

 protected:
  // Runs once, on the instance only.
  virtual void SingletonAwake() {}

 private:
  bool duplicate_ = false;
};
