/*
 * Starts the credits music and handles the single exit to the title, with a flag that lets only
 * the first press act.
 */
#include "screens/EndingHome.h"

#include "common/Clips.h"
#include "engine/core/World.h"
#include "shell/GameServices.h"
#include "shell/SceneChangeEffectCanvas.h"
#include "shell/SoundManager.h"

void EndingHome::StartMusic(World& world) {
  if (SoundManager* sound = SoundManager::existing(world)) {
    sound->Stop_Bgm();
    sound->PlayBgm(Clips::credit_Bgm);
  }
}

bool EndingHome::Leave(World& world, SceneChangeEffectCanvas* fade, float fadeSec,
                       MarkShown markShown) {
  // leaving_ is never cleared, so a repeated press can't save the profile or schedule the load
  // twice.
  if (leaving_) return false;
  leaving_ = true;
  if (SoundManager* sound = SoundManager::existing(world)) sound->PlaySfx(Clips::click_sfx);
  (GameServices::getInstance(world)->userData().*markShown)(true, true);
  if (fade) {
    fade->FadeToScene(kTitleScene, fadeSec);
  } else {
    World* w = &world;
    // Without a fade, a fadeSec of 5 loads the title after 2.5 s.
    world.scheduler().Invoke(this, "ChangeToTitleScene", fadeSec / 2,
                             [w] { w->LoadScene(kTitleScene); });
  }
  return true;
}
