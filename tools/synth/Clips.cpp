/*
 * Ties each clip's name to the function that renders it, in one table that FindClip searches.
 */
#include "tools/synth/Clips.h"

#include "tools/synth/Effects.h"
#include "tools/synth/Music.h"

const std::vector<ClipInfo>& AllClips() {
  // Built on the first call and kept until the program ends, so pointers from FindClip stay valid.
  static const std::vector<ClipInfo> kClips = {
      {"title_Bgm", true, TitleTheme},
      {"gamescene_Bgm", true, GameSceneTheme},
      {"credit_Bgm", true, CreditTheme},
      {"clear_sfx", false, ClearFanfare},
      {"gameover_sfx", false, GameOverCadence},
      {"click_sfx", false, ClickTap},
      {"cardSelect_sfx", false, CardSelectFlick},
      {"cardChoice_sfx", false, CardChoiceTick},
      {"dieCard_sfx", false, DieCardSigh},
      {"getclue_sfx", false, GetClueSparkle},
      {"keylock_sfx", false, KeyLockClunk},
      {"keyunlock_sfx", false, KeyUnlockChime},
  };
  return kClips;
}

// Compares the whole name, case included, without the .wav ending.
const ClipInfo* FindClip(std::string_view name) {
  for (const ClipInfo& clip : AllClips())
    if (clip.name == name) return &clip;
  return nullptr;
}
