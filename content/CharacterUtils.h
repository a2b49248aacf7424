#pragma once

#include "common/Enums.h"

namespace CharacterUtils {
// Every part can change except BODY and HEAD, which always use index 0.
inline bool GetIsPossibleChangePart(eCharacterPartType type) {
  return type != TYPE_CHARACTERPART_BODY && type != TYPE_CHARACTERPART_HEAD;
}
}  // namespace CharacterUtils
