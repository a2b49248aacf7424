// The state of one run (gauges, days, items, keys) and the result of the last run. One object
// for the process: the result and ending screens read what the game scene wrote.
#pragma once

#include "common/Enums.h"
#include "common/InlineEnumMap.h"

using StateNumMap = InlineEnumMap<eStateType, int, 4>;

class PlayerDataManager {
 public:
  // Days between two islanders' deaths; the first is due on this day.
  static constexpr int kDieDayInterval = 3;

  PlayerDataManager() { InitAll(); }

  // Resets the run (not the result fields, nor isIphoneX).
  void InitAll();
  void InitStateList();  // FOOD, MENTAL, TALK, HEALTH at 50, in that order
  void InitDayCnt() { dayCnt = 0; }
  void InitNextDieDay() { nextDieDay = kDieDayInterval; }
  void InitGoldMagnifyingGlassCnt() { goldMagnifyingGlassCnt = 0; }
  void InitRebirthCnt() { rebirthCnt = 0; }
  void InitGetKeyNum() { getKeyNum = 0; }
  void InitIsDayUpCancle() { isDayUpCancle = false; }

  void SumGoldMagnifyingGlassCnt(int num) { goldMagnifyingGlassCnt += num; }
  void SumRebirthCnt(int num) { rebirthCnt += num; }

  // Whether a gauge is at 0 or less (the run is lost).
  bool IsAnyStateEmpty() const;
  // The first empty gauge in gauge order as a cause of death; FOOD when none is empty.
  eGameOverType GetGameOverType() const;

  StateNumMap stateNumDic;
  int dayCnt = 0;
  int nextDieDay = kDieDayInterval;
  int goldMagnifyingGlassCnt = 0;
  int rebirthCnt = 0;
  int getKeyNum = 0;
  bool isDayUpCancle = false;
  bool isIphoneX = false;

  // Result of the last finished run.
  int maxCharacterNum = 0;
  int rankingNum = 0;
  eGameOverType gameOverType = TYPE_GAMEOVER_FOOD_UNDER;
  eEndingType endingType = TYPE_ENDING_NONE;
};
