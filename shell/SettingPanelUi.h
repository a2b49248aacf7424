// The settings in the game scene's bottom panel: a music toggle and an effects toggle. Each
// shows its own on / off picture and, by design, changes nothing else.
#pragma once

#include "engine/core/Node.h"

class Toggle;

class SettingPanelUi final : public Component {
 public:
  Node* bgObj = nullptr;
  Toggle* bgmToggle = nullptr;
  Toggle* sfxToggle = nullptr;
  bool isBgmOn = true;
  bool isSfxOn = true;

  void Start() override;
  void OnBgmToggle();
  void OnSfxToggle();

 private:
  void Renew(Toggle* toggle, bool on, const char* onSprite, const char* offSprite);
};
