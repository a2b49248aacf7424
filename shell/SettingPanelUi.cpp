/*
 * Ties two toggles and a title button to the sound player and the scene fade. Start copies the
 * player's mute flags into the toggles; a later press runs the other way, from toggle to flag to
 * picture to player. The sense is inverted between the two sides: on here means not muted there.
 */
#include "shell/SettingPanelUi.h"

#include "common/Check.h"
#include "common/Clips.h"
#include "content/AssetManager.h"
#include "engine/core/Ui.h"
#include "engine/core/Widgets.h"
#include "engine/core/World.h"
#include "shell/GameServices.h"
#include "shell/SceneChangeEffectCanvas.h"
#include "shell/SoundManager.h"

void SettingPanelUi::Start() {
  sound_ = SoundManager::existing(world());
  LI_CHECK(sound_, "the host makes the sound player before any scene");
  isBgmOn = !sound_->isMute;
  isSfxOn = !sound_->isSfxMute;
  if (bgmToggle) {
    // The value is set before the handler is attached, so matching the toggle to the player does
    // not run OnBgmToggle and write the flag back.
    bgmToggle->SetIsOn(isBgmOn, false);
    bgmToggle->onValueChanged = [this](bool) { OnBgmToggle(); };
  }
  if (sfxToggle) {
    sfxToggle->SetIsOn(isSfxOn, false);
    sfxToggle->onValueChanged = [this](bool) { OnSfxToggle(); };
  }
  Renew(bgmToggle, isBgmOn, "btn_sound_on", "btn_sound_off");
  Renew(sfxToggle, isSfxOn, "btn_sfx_on", "btn_sfx_off");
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
  sound_->ChangeMute(!isBgmOn);
}

void SettingPanelUi::OnSfxToggle() {
  isSfxOn = sfxToggle && sfxToggle->isOn;
  Renew(sfxToggle, isSfxOn, "btn_sfx_on", "btn_sfx_off");
  sound_->ChangeSfxMute(!isSfxOn);
}

void SettingPanelUi::OnTitleBtn() {
  SceneChangeEffectCanvas* fade = SceneChangeEffectCanvas::Find(world());
  LI_CHECK(fade, "the host makes the fade before any scene");
  // FadeToScene returns false while a load is pending, so repeated presses give one click sound.
  if (fade->FadeToScene("TitleScene", kLeaveFadeSec)) sound_->PlaySfx(Clips::click_sfx);
}
