// Descendants fade with their parent: every step each collected descendant takes this
// node's alpha, keeping its own colour.
#pragma once

#include <vector>

#include "engine/core/Node.h"

class SyncOpacity final : public Component {
 public:
  void Start() override;
  void Update(float dtSec) override;

 private:
  struct Target {
    Node* node;
    bool isUiGraphic;  // no sprite but a graphic: takes the alpha of this node's graphic
  };
  std::vector<Target> targets_;
};
