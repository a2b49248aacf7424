// A clue card: answered either way, the run unlocks its clue; the last clue leads to the real
// ending when it has not been seen.
#pragma once

#include "cards/scene/DeckCard.h"
#include "content/ClueInformation.h"

class ClueItemCard final : public DeckCard {
 public:
  ClueInformation clueInfo;

  void ApplyClueInfo(const ClueInformation& clueInfo_);
  bool Choice() override;
  // The swipe input writes the hold directly.
  void SetHold(eCardChoiceStateType type) { ChangeHold(type); }
};
