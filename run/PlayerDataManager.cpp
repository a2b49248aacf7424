/*
 * Resets the run's values and finds out whether an empty gauge has ended it, and which one.
 */
#include "run/PlayerDataManager.h"

void PlayerDataManager::InitAll() {
  InitStateList();
  InitDayCnt();
  InitGoldMagnifyingGlassCnt();
  InitRebirthCnt();
  InitGetKeyNum();
  InitNextDieDay();
  InitIsDayUpCancle();
}

void PlayerDataManager::InitStateList() {
  stateNumDic.Clear();
  for (eStateType type : kStateOrder) stateNumDic[type] = 50;
}

bool PlayerDataManager::IsAnyStateEmpty() const {
  for (const auto& [type, value] : stateNumDic)
    if (value <= 0) return true;
  return false;
}

eGameOverType PlayerDataManager::GetGameOverType() const {
  // The cast keeps the number, so eGameOverType has to number its gauge causes as eStateType
  // numbers the gauges.
  for (const auto& [type, value] : stateNumDic)
    if (value <= 0) return static_cast<eGameOverType>(type);
  return TYPE_GAMEOVER_FOOD_UNDER;
}
