/*
 * Builds sprite names from a part's type string and index; the skin name extends the plain one, so
 * both stay in step.
 */
#include "content/ResourcePathUtill.h"

#include "content/TypeStringUtill.h"

namespace ResourcePathUtill {
std::string GetCharacterPart(eCharacterPartType type, int index) {
  return TypeStringUtill::GetCharacterPartTypeStr(type) + "_" + std::to_string(index);
}

std::string GetCharacterPartSkin(eCharacterPartType type, int index) {
  return GetCharacterPart(type, index) + "_skin";
}
}  // namespace ResourcePathUtill
