// The simulator's player: picks a side for the card on the deck.
#pragma once

#include <string>

#include "app/sim/HeadlessTable.h"
#include "common/Enums.h"

class PlayerDataManager;
class UniformRandom;

enum class SimPolicy {
  Random,    // either side, evenly
  Cautious,  // the side whose worst resulting gauge is highest; items are always used
  Left,      // always left on a situation card; special cards either side, evenly
  Right,     // always right on a situation card; special cards either side, evenly
};

bool ParseSimPolicy(const std::string& text, SimPolicy& out);
const char* SimPolicyName(SimPolicy policy);

class SimBot {
 public:
  SimBot(SimPolicy policy, UniformRandom& random) : policy_(policy), random_(random) {}
  eCardChoiceStateType Choose(const DealtCard& card, const PlayerDataManager& playerData);

  // The lowest gauge after taking that side of the card (days not counted).
  static int WorstGaugeAfter(const SituationInformation& card, eCardChoiceStateType side,
                             const PlayerDataManager& playerData);

 private:
  SimPolicy policy_;
  UniformRandom& random_;
};
