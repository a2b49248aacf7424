// The splash scene's one job: go straight to the game scene when an unfinished run is saved,
// otherwise to the title.
#pragma once

#include "engine/core/Node.h"

class SplashObj final : public Component {
 public:
  void Start() override;
};
