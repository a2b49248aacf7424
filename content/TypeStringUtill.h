#pragma once

#include <string>

#include "common/Enums.h"

namespace TypeStringUtill {
// Table names: "test", "test2", "event_fansign"; "" for any other value.
std::string GetSituationDataTypeStr(eSituationTableType type);
// Part names used in sprite names: "body", "head", ..., "wholebodyclothes"; "" otherwise.
std::string GetCharacterPartTypeStr(eCharacterPartType type);
}  // namespace TypeStringUtill
