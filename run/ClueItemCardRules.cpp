/*
 * Shows a found clue and unlocks it in the profile before counting, so the total that decides on
 * the real ending includes the clue just answered.
 */
#include "run/ClueItemCardRules.h"

#include "common/CommonConfig.h"
#include "content/ClueInformation.h"
#include "persistence/UserDataManager.h"
#include "run/RunPorts.h"

namespace ClueItemCardRules {
bool Choose(const ClueInformation& clue, UserDataManager& userData, IGameHud& hud) {
  hud.GenerateNewClueCollectionUi({clue.id});
  userData.ChangeClueUnlockData(clue.id, true, true);
  return userData.CountUnlockedClues() > CommonConfig::MAX_CLUE_CNT - 1 &&
         !userData.isShowRealEnding;
}
}  // namespace ClueItemCardRules
