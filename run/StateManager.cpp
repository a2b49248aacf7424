/*
 * Writes a gauge to the player data and shows the same clamped value on the HUD, so the two cannot
 * drift apart.
 */
#include "run/StateManager.h"

#include <algorithm>

#include "common/CommonConfig.h"
#include "run/PlayerDataManager.h"
#include "run/RunPorts.h"

void StateManager::ChangeStateNum(eStateType type, int num, bool uiChangeAction) {
  const int stored = std::clamp(num, 0, static_cast<int>(CommonConfig::MAX_STATE_NUM));
  playerDataMng.stateNumDic[type] = stored;
  // The HUD takes a fraction: 40 is shown as 0.4.
  uiMng.ChangeGaugeStateUi(type, static_cast<float>(stored) / 100.0f, uiChangeAction);
}

void StateManager::SumStateNum(eStateType type, int num, bool uiChangeAction) {
  // Widen so that a huge table value cannot overflow before the clamp.
  const long long sum = static_cast<long long>(GetStateNum(type)) + num;
  // Narrowed to just outside the valid range, then clamped again by ChangeStateNum(): 95 + 20
  // gives 115, then 101, and 100 is stored.
  ChangeStateNum(type, static_cast<int>(std::clamp<long long>(sum, -1, 101)), uiChangeAction);
}

int StateManager::GetStateNum(eStateType type) const {
  return playerDataMng.stateNumDic.Get(type);
}
