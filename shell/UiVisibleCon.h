// Shows or hides a widget tree by enabling or disabling its graphics (the nodes stay active).
#pragma once

#include "engine/core/Node.h"

class UiVisibleCon final : public Component {
 public:
  void ChangeVisible(bool isVisible);
  void Show() { ChangeVisible(true); }
  void Hide() { ChangeVisible(false); }
};
