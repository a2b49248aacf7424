/*
 * Tests a loaded run field by field and returns the text of the first mismatch, or an empty string
 * when all tests pass. The order counts: the record must be readable first, the dead are gathered
 * before the speaker is tested against them, and nextDieDay is bounded before it serves as a bound
 * for dayCnt. Nothing is changed here, so a refused run leaves the cast and the tables as they
 * were.
 */
#include "run/SavedRunCheck.h"

#include <algorithm>
#include <set>

#include "common/CommonConfig.h"
#include "content/ParseDataManager.h"
#include "run/CharacterManager.h"
#include "run/PlayerDataManager.h"

namespace {
// A death is due when the day reaches nextDieDay; special cards put it off by a turn or two.
constexpr int kDaysPastDeath = 2 * PlayerDataManager::kDieDayInterval;
// The magnifier adds ten days per card; far more than a run can gather.
constexpr int kMaxMagnifierDays = 10000;

std::string Range(const char* name, int value) {
  return std::string(name) + " " + std::to_string(value) + " is out of range";
}

bool Within(int value, int low, int high) {
  return value >= low && value <= high;
}

// A negative id from the parser means that the table has no such location.
bool HasSituation(const ParseDataManager& tables, const SituationLocation& at) {
  return tables.situationDataParser->GetSituaionDataId(TYPE_SITUATIONDATA_TEST, at) >= 0;
}
}  // namespace

std::string SavedRunFault(const SavedRun& r, const ParseDataManager& tables,
                          const CharacterManager& cast) {
  if (!r.unreadable.empty()) return r.unreadable;

  const SituationLocation& next = r.saveSituationData.location;
  if (!HasSituation(tables, next)) return "no situation at " + next.ToString();
  if (!HasSituation(tables, r.beforeSituationLocation))
    return "no situation at " + r.beforeSituationLocation.ToString() + " (the answered card)";
  if (!Within(r.saveLastCardChoiceType, TYPE_CHOICESSTATE_NONE, TYPE_CHOICESSTATE_RIGHT))
    return Range("the answer", r.saveLastCardChoiceType);

  // The deaths are not replayed yet, so this list must still hold the whole cast; otherwise a
  // valid death would be reported as unknown.
  const std::vector<int>& alive = cast.surviveCharacterIdList;
  std::set<int> dead;
  for (int id : r.dieCharacterList) {
    if (std::find(alive.begin(), alive.end(), id) == alive.end())
      return "dead islander " + std::to_string(id) + " is not in the cast";
    // insert() reports false for an id already in the set, which catches an islander listed twice.
    if (!dead.insert(id).second) return "islander " + std::to_string(id) + " died twice";
  }
  const int speaker = r.saveSituationData.characterId;
  const bool guide = speaker == 0 || speaker == 1;  // the tutorial's and the introduction's
  if (!guide &&
      (std::find(alive.begin(), alive.end(), speaker) == alive.end() || dead.count(speaker)))
    return "the speaker " + std::to_string(speaker) + " is not a living islander";

  for (std::size_t i = 0; i < r.gauges.size(); ++i)
    if (!Within(r.gauges[i], 0, static_cast<int>(CommonConfig::MAX_STATE_NUM)))
      return Range("a gauge", r.gauges[i]);
  const int deaths = static_cast<int>(r.dieCharacterList.size());
  // One interval for each islander plus one more: with a cast of five, nextDieDay may lie between
  // one and six intervals.
  const int lastDeathDay = PlayerDataManager::kDieDayInterval * (cast.maxCharacterCnt + 1);
  if (!Within(r.nextDieDay, PlayerDataManager::kDieDayInterval, lastDeathDay))
    return Range("nextDieDay", r.nextDieDay);
  // nextDieDay is known to be in range here, so a damaged huge value cannot overflow this sum.
  if (!Within(r.dayCnt, 0, r.nextDieDay + kDaysPastDeath)) return Range("dayCnt", r.dayCnt);
  if (!Within(r.goldMagnifyingGlassCnt, 0, kMaxMagnifierDays))
    return Range("goldMagnifyingGlassCnt", r.goldMagnifyingGlassCnt);
  if (!Within(r.rebirthCnt, 0, 1)) return Range("rebirthCnt", r.rebirthCnt);
  // A key drops with a death at most.
  if (!Within(r.getKeyNum, 0, deaths)) return Range("getKeyNum", r.getKeyNum);
  return {};
}
