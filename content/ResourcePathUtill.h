#pragma once

#include <string>

#include "common/Enums.h"

namespace ResourcePathUtill {
// Sprite name of a part in the character atlas: "hair_12", "body_0".
std::string GetCharacterPart(eCharacterPartType type, int index);
// The separately tinted companion layer of a part sprite: "hair_12_skin".
std::string GetCharacterPartSkin(eCharacterPartType type, int index);
}  // namespace ResourcePathUtill
