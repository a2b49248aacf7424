/*
 * Supplies the Korean texts for magic, death and clue cards. Magic texts are chosen by card type,
 * while death and clue texts are put together from a name and a line.
 */
#include "cards/CardStatic.h"

#include <array>

#include "common/UniformRandom.h"

namespace CardStatic {
std::string GetMagicCardNameStr(eMagicItemCardType type) {
  switch (type) {
    case TYPE_MAGICITEMCARD_GOLDMAGNIFYINGGLASS: return "황금 돋보기";
    case TYPE_MAGICITEMCARD_REBIRTH: return "부활석";
    case TYPE_MAGICITEMCARD_BUFF: return "회복 마법";
  }
  // Reached only by a value outside the three named types.
  return "type_null";
}

std::string GetMagicCardQuestionStr(eMagicItemCardType type) {
  switch (type) {
    case TYPE_MAGICITEMCARD_GOLDMAGNIFYINGGLASS: return "10일간 스텟 변화를 예측할 수 있습니다.";
    case TYPE_MAGICITEMCARD_REBIRTH: return "한 번 부활할 수 있습니다.";
    case TYPE_MAGICITEMCARD_BUFF: return "모든스탯을 상승 시킵니다.";
  }
  return "type_null";
}

const std::array<const char*, 4>& DieCardQuestionLines() {
  // Built once and kept for the program's life, so callers may hold the returned reference.
  static const std::array<const char*, 4> kLines = {
      "음식스텟이 낮아 죽었습니다", "멘탈스텟이 낮아 죽었습니다", "사교스텟이 낮아 죽었습니다",
      "건강스텟이 낮아 죽었습니다"};
  return kLines;
}

// The line is drawn by chance, not by which stat ran out. The indices are 0 to 3, so this relies
// on Range leaving out its upper bound.
std::string GetDieCardQuestionStr(UniformRandom& random) {
  return DieCardQuestionLines()[random.Range(0, 4)];
}

std::string GetDieCardQuestionLine(const std::string& islanderName, const std::string& line) {
  return "\"" + islanderName + "\" " + line;
}

std::string GetClueCardQuestionStr(const std::string& clueName) {
  return "\"" + clueName + "\" 획득하였습니다.";
}

std::string GetMagicCardUseStr(eMagicItemCardType type) {
  switch (type) {
    case TYPE_MAGICITEMCARD_GOLDMAGNIFYINGGLASS: return "돋보기를 쓴다";
    case TYPE_MAGICITEMCARD_REBIRTH: return "다시 일어선다";
    case TYPE_MAGICITEMCARD_BUFF: return "마법을 받는다";
  }
  // Unlike the two lookups above, the fallback here is a readable general wording.
  return "사용한다";
}
}  // namespace CardStatic
