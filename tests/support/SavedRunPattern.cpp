#include "support/SavedRunPattern.h"

#include <vector>

#include "persistence/PlayingDataSaveManager.h"
#include "run/CharacterManager.h"
#include "run/PlayerDataManager.h"

namespace {
int Gauge(int k, int i) {
  return (k * 3 + i * 17) % 101;
}
SituationLocation Location(int k) {
  return {k % 90 + 2, k % 3, k % 5 + 1};
}
std::vector<int> Dead(int k) {
  std::vector<int> dead;
  for (int i = 0; i < k % 6; ++i) dead.push_back(2 + (k + i) % 10);
  return dead;
}
}  // namespace

namespace SavedRunPattern {
void Fill(int k, PlayerDataManager& p, CharacterManager& cast, PlayingDataSaveManager& saveMng) {
  for (int i = 0; i < 4; ++i) p.stateNumDic[kStateOrder[i]] = Gauge(k, i);
  p.dayCnt = k;
  p.nextDieDay = k + 3;
  p.goldMagnifyingGlassCnt = k % 11;
  p.rebirthCnt = k % 2;
  p.getKeyNum = k % 7;
  p.isDayUpCancle = k % 2 == 0;
  cast.InitData();
  cast.InitCharacter();
  for (int id : Dead(k)) cast.KillCharacter(id);
  saveMng.SetCharacterMng(&cast);
  const SituationLocation at = Location(k);
  saveMng.saveSituationData.characterId = at.categoryId;
  saveMng.saveSituationData.location = at;
  saveMng.saveLastCardChoiceType = static_cast<eCardChoiceStateType>(k % 3);
  saveMng.beforeSituationLocation = {at.categoryId, at.packId, at.talkId - 1};
}

std::string Mismatch(int k, const PlayerDataManager& p, const PlayingDataSaveManager& s) {
  std::string out;
  const auto check = [&out](bool ok, const char* what) {
    if (!ok) out += std::string(out.empty() ? "" : ", ") + what;
  };
  for (int i = 0; i < 4; ++i) check(p.stateNumDic.Get(kStateOrder[i]) == Gauge(k, i), "gauge");
  check(p.dayCnt == k, "dayCnt");
  check(p.nextDieDay == k + 3, "nextDieDay");
  check(p.goldMagnifyingGlassCnt == k % 11, "goldMagnifyingGlassCnt");
  check(p.rebirthCnt == k % 2, "rebirthCnt");
  check(p.getKeyNum == k % 7, "getKeyNum");
  check(p.isDayUpCancle == (k % 2 == 0), "isDayUpCancle");
  const SituationLocation at = Location(k);
  check(s.saveSituationData.characterId == at.categoryId, "characterId");
  check(s.saveSituationData.location == at, "location");
  check(s.saveLastCardChoiceType == k % 3, "last choice");
  check(s.beforeSituationLocation == SituationLocation{at.categoryId, at.packId, at.talkId - 1},
        "before location");
  check(s.dieCharacterList == Dead(k), "dead list");
  return out;
}
}  // namespace SavedRunPattern
