#include "shell/SettingPanelUi.h"

#include "content/AssetManager.h"
#include "engine/core/Ui.h"
#include "engine/core/Widgets.h"
#include "engine/core/World.h"
#include "shell/GameServices.h"

void SettingPanelUi::Start() {
  isBgmOn = isSfxOn = true;
  if (bgmToggle) {
    bgmToggle->SetIsOn(true, false);
    bgmToggle->onValueChanged = [this](bool) { OnBgmToggle(); };
  }
  if (sfxToggle) {
    sfxToggle->SetIsOn(true, false);
    sfxToggle->onValueChanged = [this](bool) { OnSfxToggle(); };
  }
  Renew(bgmToggle, true, "btn_sound_on", "btn_sound_off");
  Renew(sfxToggle, true, "btn_sfx_on", "btn_sfx_off");
}

void SettingPanelUi::Renew(Toggle* toggle, bool on, const char* onSprite, const char* offSprite) {
  if (!toggle || !toggle->graphic) return;
  const uint32_t atlas = GameServices::getInstance(world())->assets().inGameUiAtlas;
  toggle->graphic->sprite = world().atlases().Find(atlas, on ? onSprite : offSprite);
  world().RequestRedraw();
}

void SettingPanelUi::OnBgmToggle() {
  isBgmOn = bgmToggle && bgmToggle->isOn;
  Renew(bgmToggle, isBgmOn, "btn_sound_on", "btn_sound_off");
}

void SettingPanelUi::OnSfxToggle() {
  isSfxOn = sfxToggle && sfxToggle->isOn;
  Renew(sfxToggle, isSfxOn, "btn_sfx_on", "btn_sfx_off");
}
