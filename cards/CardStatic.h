// Every sentence the game builds for the lines above the special cards, defined once: the
// game, the simulator, content-check and the tests all take them from here.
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
// The islander-death card's question: the name in double quotation marks, then the line.
std::string GetDieCardQuestionLine(const std::string& islanderName, const std::string& line);
// The clue card's question: "<the clue's name>" 획득하였습니다.
std::string GetClueCardQuestionStr(const std::string& clueName);
// The game-over card's question.
inline constexpr const char* kGameOverQuestionStr = "당신은 죽었습니다";
// Label of a magic item card's left answer (use the item) and right answer (pass).
std::string GetMagicCardUseStr(eMagicItemCardType type);
inline std::string GetMagicCardPassStr() {
  return "패스";
}
}  // namespace CardStatic
