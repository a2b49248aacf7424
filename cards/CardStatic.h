// Fixed texts shown above the special cards.
#pragma once

#include <array>
#include <string>

#include "common/Enums.h"

class UniformRandom;

namespace CardStatic {
// Speaker line of a magic item card; "type_null" for an unknown type.
std::string GetMagicCardNameStr(eMagicItemCardType type);
// Question line of a magic item card; "type_null" for an unknown type.
std::string GetMagicCardQuestionStr(eMagicItemCardType type);
// The four death lines.
const std::array<const char*, 4>& DieCardQuestionLines();
// One of the four death lines, drawn at random (it names no real cause).
std::string GetDieCardQuestionStr(UniformRandom& random);
// Label of a magic item card's left answer (use the item) and right answer (pass).
std::string GetMagicCardUseStr(eMagicItemCardType type);
inline std::string GetMagicCardPassStr() {
  return "패스";
}
}  // namespace CardStatic
