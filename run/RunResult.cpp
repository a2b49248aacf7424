#include "run/RunResult.h"

#include "persistence/PlayingDataSaveManager.h"
#include "persistence/UserDataManager.h"
#include "run/PlayerDataManager.h"

namespace RunResult {
std::vector<int> OpenResultScreen(const PlayerDataManager& outcome, UserDataManager& userData,
                                  PlayingDataSaveManager& saveMng) {
  saveMng.ChangeIsPlaying(false, true);
  std::vector<int> unlocked;
  if (outcome.rankingNum != 1) return unlocked;
  const int before = userData.unlockCharCnt;
  const std::map<int, bool> old = userData.characterUnlockDataDic;
  userData.RenewUnlockCharacter();
  if (userData.unlockCharCnt <= before) return unlocked;
  for (const auto& [id, isUnlocked] : userData.characterUnlockDataDic) {
    const auto was = old.find(id);
    if (isUnlocked && (was == old.end() || !was->second)) unlocked.push_back(id);
  }
  return unlocked;
}

void MarkEndingSeen(eEndingType ending, UserDataManager& userData) {
  if (ending == TYPE_ENDING_NORMAL) userData.ChangeIsShowNormalEnding(true, true);
  if (ending == TYPE_ENDING_REAL) userData.ChangeIsShowRealEnding(true, true);
}
}  // namespace RunResult
