// The twelve sound clips the game loads, by the names it plays them with.
#pragma once

#include <string_view>
#include <vector>

#include "tools/synth/Audio.h"

struct ClipInfo {
  std::string_view name;  // file stem: <name>.wav
  bool music;             // loops on the music channel
  Audio (*render)();
};

const std::vector<ClipInfo>& AllClips();
// nullptr for a name that is not a clip.
const ClipInfo* FindClip(std::string_view name);
