// A magic item card: the left answer uses the item, the right one passes.
#pragma once

#include "cards/scene/DeckCard.h"

class GameRun;

class MagicItemCard final : public DeckCard {
 public:
  Node* cardSpeechPanel = nullptr;
  eMagicItemCardType magicItemCardType = TYPE_MAGICITEMCARD_GOLDMAGNIFYINGGLASS;
  GameRun* castProgressMng = nullptr;

  void ApplyMagicItemCardType(eMagicItemCardType toType);
  bool Choice() override;
  void RunMagic();
  void CancleMagic();

 protected:
  void OnStartUp() override;
  void OnHoldChanged(eCardChoiceStateType type) override;
  void OnFling() override;
};
