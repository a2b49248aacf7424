/*
 * Turns a finished run into profile progress. OpenResultScreen reads the outcome that the turn
 * loop stored and returns the islanders newly unlocked by a win. PendingEnding works from the
 * profile alone, and MarkEndingSeen sets the flag that keeps it from returning the same ending
 * again.
 */
#include "run/RunResult.h"

#include <algorithm>
#include <map>

#include "persistence/PlayingDataSaveManager.h"
#include "persistence/UserDataManager.h"
#include "run/PlayerDataManager.h"

namespace RunResult {
std::vector<int> OpenResultScreen(const PlayerDataManager& outcome, UserDataManager& userData,
                                  PlayingDataSaveManager& saveMng) {
  saveMng.ChangeIsPlaying(false, true);
  std::vector<int> unlocked;
  // The run banked a win: a victory, or the real ending (reached with islanders still alive).
  const bool won = outcome.rankingNum == 1 || outcome.endingType == TYPE_ENDING_REAL;
  if (!won) return unlocked;
  const int before = userData.unlockCharCnt;
  // A copy, not a reference: the loop below compares the map before and after
  // RenewUnlockCharacter.
  const std::map<int, bool> old = userData.characterUnlockDataDic;
  userData.RenewUnlockCharacter();
  // Without growth in the count nothing is reported, as when the screen opens again for the same
  // win.
  if (userData.unlockCharCnt <= before) return unlocked;
  for (const auto& [id, isUnlocked] : userData.characterUnlockDataDic) {
    const auto was = old.find(id);
    if (isUnlocked && (was == old.end() || !was->second)) unlocked.push_back(id);
  }
  return unlocked;
}

eEndingType PendingEnding(const UserDataManager& userData) {
  const auto all = [](const std::map<int, bool>& map) {
    // all_of is true for an empty range, so an empty map has to be ruled out first.
    return !map.empty() &&
           std::all_of(map.begin(), map.end(), [](const auto& e) { return e.second; });
  };
  // With both endings due, the real one goes first; the normal one follows once the real one is
  // marked seen.
  if (!userData.isShowRealEnding && all(userData.clueUnlockDataDic)) return TYPE_ENDING_REAL;
  if (!userData.isShowNormalEnding && all(userData.characterUnlockDataDic))
    return TYPE_ENDING_NORMAL;
  return TYPE_ENDING_NONE;
}

void MarkEndingSeen(eEndingType ending, UserDataManager& userData) {
  if (ending == TYPE_ENDING_NORMAL) userData.ChangeIsShowNormalEnding(true, true);
  if (ending == TYPE_ENDING_REAL) userData.ChangeIsShowRealEnding(true, true);
}
}  // namespace RunResult
