// What the two ending scenes share: their music, and the one way out. The home button plays
// the click, marks the ending as shown in the profile (saved), fades to black and loads the
// title when the screen is black; a second press while leaving does nothing. Without the fade
// the title still loads, at the same moment.
#pragma once

#include "persistence/UserDataManager.h"

class SceneChangeEffectCanvas;
class World;

class EndingHome {
 public:
  static constexpr const char* kTitleScene = "TitleScene";
  using MarkShown = void (UserDataManager::*)(bool value, bool isSave);

  // Stops whatever music plays and starts the credits music.
  static void StartMusic(World& world);

  // False when the scene is already leaving.
  bool Leave(World& world, SceneChangeEffectCanvas* fade, float fadeSec, MarkShown markShown);
  bool leaving() const { return leaving_; }

 private:
  bool leaving_ = false;
};
