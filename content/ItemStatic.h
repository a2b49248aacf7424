#pragma once

#include "common/Enums.h"

namespace ItemStatic {
// Number of indices of a part type (indices run 0..count-1); 0 for an unknown type.
int GetCharacterPartMaxCnt(eCharacterPartType type);
// True for TOPCLOTHES and COAT.
bool GetIsTopClothes(eCharacterPartType type);
}  // namespace ItemStatic
