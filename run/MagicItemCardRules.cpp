/*
 * Applies the answer to a magic item card to the gauges and the run's item counters.
 */
#include "run/MagicItemCardRules.h"

#include "run/PlayerDataManager.h"
#include "run/StateManager.h"

namespace MagicItemCardRules {
void RunMagic(eMagicItemCardType type, StateManager& stateMng, PlayerDataManager& playerData) {
  switch (type) {
    case TYPE_MAGICITEMCARD_GOLDMAGNIFYINGGLASS: playerData.SumGoldMagnifyingGlassCnt(10); break;
    case TYPE_MAGICITEMCARD_REBIRTH:
      // Lifts low gauges only: 0 or 24 becomes 25, while 25 or 60 stays as it is.
      for (eStateType state : kStateOrder)
        if (stateMng.GetStateNum(state) <= 24) stateMng.FixedStateNum(state, 25, true);
      playerData.SumRebirthCnt(1);
      break;
    case TYPE_MAGICITEMCARD_BUFF:
      for (eStateType state : kStateOrder) stateMng.SumStateNum(state, 25, true);
      break;
  }
}

void CancleMagic(eMagicItemCardType type, PlayerDataManager& playerData) {
  // With the offer counted, NextProgress ends the run at the next empty gauge instead of offering
  // again.
  if (type == TYPE_MAGICITEMCARD_REBIRTH) playerData.SumRebirthCnt(1);
}
}  // namespace MagicItemCardRules
