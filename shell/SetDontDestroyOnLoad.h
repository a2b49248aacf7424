// Keeps the first copy of a scene object by name: a later scene's copy of the same name
// destroys itself, so the object that survives from an earlier scene wins.
#pragma once

#include "engine/core/World.h"

class SetDontDestroyOnLoad final : public Component {
 public:
  void Awake() override {
    Node* found = world().FindNode(node().name());  // kept objects are searched first
    if (found && found != &node()) {
      world().Destroy(node());
      return;
    }
    world().DontDestroyOnLoad(node());
  }
};
