/*
 * Derives a whole saved run from one number and compares a loaded one against it. Mismatch
 * rebuilds the expected record with Make, so both sides follow one formula and a field added to
 * Make needs its own check there. PrintTo gives the same record as readable text for failure
 * messages.
 */
#include "support/SavedRunPattern.h"

#include <vector>

void PrintTo(const SavedRun& r, std::ostream* out) {
  *out << "{gauges " << r.gauges[0] << "/" << r.gauges[1] << "/" << r.gauges[2] << "/"
       << r.gauges[3] << ", day " << r.dayCnt << ", nextDie " << r.nextDieDay << ", gold "
       << r.goldMagnifyingGlassCnt << ", rebirth " << r.rebirthCnt << ", keys " << r.getKeyNum
       << ", dayUpCancle " << r.isDayUpCancle << ", situation " << r.saveSituationData.dataType
       << "/" << r.saveSituationData.characterId << r.saveSituationData.location.ToString()
       << ", last choice " << r.saveLastCardChoiceType << ", before "
       << r.beforeSituationLocation.ToString() << ", dead [";
  for (std::size_t i = 0; i < r.dieCharacterList.size(); ++i)
    *out << (i ? " " : "") << r.dieCharacterList[i];
  *out << "], random " << RandomStateText(r.randomState);
  // Shown only when there is something to report, so a normal record prints without it.
  if (!r.unreadable.empty()) *out << ", unreadable: " << r.unreadable;
  *out << "}";
}

namespace SavedRunPattern {
SavedRun Make(int k) {
  SavedRun r;
  // Values stay within 0 to 100 and differ between the gauges: k = 10 gives 30, 47, 64, 81, and k
  // = 30 wraps to 90, 6, 23, 40.
  for (std::size_t i = 0; i < r.gauges.size(); ++i)
    r.gauges[i] = (k * 3 + static_cast<int>(i) * 17) % 101;
  r.dayCnt = k;
  r.nextDieDay = k + 3;
  r.goldMagnifyingGlassCnt = k % 11;
  r.rebirthCnt = k % 2;
  r.getKeyNum = k % 7;
  r.isDayUpCancle = k % 2 == 0;
  // For k = 10 this is category 12, pack 1, talk 1. Talk starts at 1 so that the earlier location
  // below, one talk back, does not go negative.
  const SituationLocation at{k % 90 + 2, k % 3, k % 5 + 1};
  r.saveSituationData = {static_cast<eSituationTableType>(k % 3), at.categoryId, at};
  r.saveLastCardChoiceType = static_cast<eCardChoiceStateType>(k % 3);
  r.beforeSituationLocation = {at.categoryId, at.packId, at.talkId - 1};
  // The length varies from 0 to 5, so empty lists are covered too: k = 10 gives 2, 3, 4, 5 and k =
  // 12 gives none. With at most 5 entries the modulo 10 cannot repeat an id.
  for (int i = 0; i < k % 6; ++i) r.dieCharacterList.push_back(2 + (k + i) % 10);
  const auto word = static_cast<uint64_t>(k);
  // Four different multiples, so words that were swapped or left from another save show up; k >= 1
  // keeps them nonzero.
  r.randomState = {word, word * 3, word * 5, word * 7};
  return r;
}

std::string Mismatch(int k, const SavedRun& s) {
  const SavedRun want = Make(k);
  std::string out;
  // Collects the differences instead of stopping at the first, joined as in "gauges, dayCnt".
  const auto check = [&out](bool ok, const char* what) {
    if (!ok) out += std::string(out.empty() ? "" : ", ") + what;
  };
  check(s.gauges == want.gauges, "gauges");
  check(s.dayCnt == want.dayCnt, "dayCnt");
  check(s.nextDieDay == want.nextDieDay, "nextDieDay");
  check(s.goldMagnifyingGlassCnt == want.goldMagnifyingGlassCnt, "goldMagnifyingGlassCnt");
  check(s.rebirthCnt == want.rebirthCnt, "rebirthCnt");
  check(s.getKeyNum == want.getKeyNum, "getKeyNum");
  check(s.isDayUpCancle == want.isDayUpCancle, "isDayUpCancle");
  check(s.saveSituationData == want.saveSituationData, "situation");
  check(s.saveLastCardChoiceType == want.saveLastCardChoiceType, "last choice");
  check(s.beforeSituationLocation == want.beforeSituationLocation, "before location");
  check(s.dieCharacterList == want.dieCharacterList, "dead list");
  check(s.randomState == want.randomState, "random state");
  return out;
}
}  // namespace SavedRunPattern
