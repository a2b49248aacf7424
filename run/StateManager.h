// The only way the gauges change during play: every value is clamped to 0..100 and the HUD
// is told.
#pragma once

#include "common/Enums.h"

class IGameHud;
class PlayerDataManager;

class StateManager {
 public:
  StateManager(PlayerDataManager& playerData, IGameHud& hud)
      : playerDataMng(playerData), uiMng(hud) {}

  void ChangeStateNum(eStateType type, int num, bool uiChangeAction);
  void SumStateNum(eStateType type, int num, bool uiChangeAction);
  void FixedStateNum(eStateType type, int num, bool uiChangeAction) {
    ChangeStateNum(type, num, uiChangeAction);
  }
  int GetStateNum(eStateType type) const;

  PlayerDataManager& playerDataMng;
  IGameHud& uiMng;
};
