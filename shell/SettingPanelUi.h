// The settings in the game scene's bottom panel: a music toggle and an effects toggle, and the
// way back to the title. The toggles start as the sound player stands (the stored flags) and
// switch its music or effects on and off, each showing its own on / off picture.
#pragma once

#include "engine/core/Node.h"

class SoundManager;
class Toggle;

class SettingPanelUi final : public Component {
 public:
  static constexpr float kLeaveFadeSec = 1.2f;  // the title loads at half of it

  Node* bgObj = nullptr;
  Toggle* bgmToggle = nullptr;
  Toggle* sfxToggle = nullptr;
  bool isBgmOn = true;
  bool isSfxOn = true;

  void Start() override;
  void OnBgmToggle();
  void OnSfxToggle();
  // Back to the title; the run is saved after every answer and resumes from the title.
  void OnTitleBtn();

 private:
  void Renew(Toggle* toggle, bool on, const char* onSprite, const char* offSprite);

  SoundManager* sound_ = nullptr;
};
