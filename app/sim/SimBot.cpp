/*
 * Translates policy names and picks the side a simulated player takes. Choose sorts the cards into
 * situation cards and special ones, and for the cautious policy weighs both sides with
 * WorstGaugeAfter. The bot keeps no memory between cards, but its random picks advance a source
 * owned by the caller.
 */
#include "app/sim/SimBot.h"

#include <algorithm>

#include "common/UniformRandom.h"
#include "content/SituationInformation.h"
#include "run/PlayerDataManager.h"

// Matches exact lower-case names. On an unknown name it returns false and leaves out as it was.
bool ParseSimPolicy(const std::string& text, SimPolicy& out) {
  if (text == "random") {
    out = SimPolicy::Random;
  } else if (text == "cautious") {
    out = SimPolicy::Cautious;
  } else if (text == "left") {
    out = SimPolicy::Left;
  } else if (text == "right") {
    out = SimPolicy::Right;
  } else {
    return false;
  }
  return true;
}

// Gives back the words ParseSimPolicy accepts, so a printed policy can be passed in again.
const char* SimPolicyName(SimPolicy policy) {
  switch (policy) {
    case SimPolicy::Cautious: return "cautious";
    case SimPolicy::Left: return "left";
    case SimPolicy::Right: return "right";
    default: return "random";
  }
}

int SimBot::WorstGaugeAfter(const SituationInformation& card, eCardChoiceStateType side,
                            const PlayerDataManager& playerData) {
  const bool left = side == TYPE_CHOICESSTATE_LEFT;
  const StateChangeMap& changes = left ? card.leftChangeStateDic : card.rightChangeStateDic;
  const bool fixed = left ? card.isLeftStateFixedValue : card.isRightStateFixedValue;
  // Starts at the upper limit, which no clamped gauge exceeds.
  int worst = 100;
  for (const auto& [type, value] : playerData.stateNumDic) {
    const int change = changes.Get(type);
    // A fixed card sets the gauge, another card adds to it: a gauge at 30 with a change of -40
    // ends at 0, while a fixed 50 makes it 50.
    const int after = std::clamp(fixed ? change : value + change, 0, 100);
    worst = std::min(worst, after);
  }
  return worst;
}

eCardChoiceStateType SimBot::Choose(const DealtCard& card, const PlayerDataManager& playerData) {
  const auto either = [this] {
    return random_.Range(0, 2) == 0 ? TYPE_CHOICESSTATE_LEFT : TYPE_CHOICESSTATE_RIGHT;
  };
  const bool situation = card.kind == TYPE_CARD_PLAYING && card.situation;
  if (policy_ == SimPolicy::Left || policy_ == SimPolicy::Right) {
    if (!situation) return either();
    return policy_ == SimPolicy::Left ? TYPE_CHOICESSTATE_LEFT : TYPE_CHOICESSTATE_RIGHT;
  }
  if (policy_ == SimPolicy::Random) return either();
  if (card.kind == TYPE_CARD_PLAYING && card.situation) {
    const int left = WorstGaugeAfter(*card.situation, TYPE_CHOICESSTATE_LEFT, playerData);
    const int right = WorstGaugeAfter(*card.situation, TYPE_CHOICESSTATE_RIGHT, playerData);
    // A tie is drawn at random, so the cautious player does not lean to one side. Otherwise the
    // higher minimum wins: 20 on the left against 35 on the right goes right.
    if (left == right) return either();
    return left > right ? TYPE_CHOICESSTATE_LEFT : TYPE_CHOICESSTATE_RIGHT;
  }
  return TYPE_CHOICESSTATE_LEFT;  // use the item; other special cards take either side
}
