// A magic item card: the left answer uses the item, the right one passes (the run applies
// either).
#pragma once

#include "cards/scene/DeckCard.h"

class MagicItemCard final : public DeckCard {
 public:
  Node* cardSpeechPanel = nullptr;
  eMagicItemCardType magicItemCardType = TYPE_MAGICITEMCARD_GOLDMAGNIFYINGGLASS;

  void ApplyMagicItemCardType(eMagicItemCardType toType);
  bool Choice() override;

 protected:
  void OnHoldChanged(eCardChoiceStateType type) override;
  void OnFling() override;
};
