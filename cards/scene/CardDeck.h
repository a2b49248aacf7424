// The deck: where the card in play lies. The turn loop asks it for the special cards.
#pragma once

#include "engine/core/Node.h"
#include "run/RunPorts.h"

class CardControl;

class CardDeck final : public Component, public ICardDeck {
 public:
  static constexpr const char* kBackOfCardName = "BackOfCardSprite";

  Node* cardDeckUiObj = nullptr;
  Node* cardControlObj = nullptr;
  Node* progressMngObj = nullptr;

  void SpawnClueItemCard(const ClueInformation& clueInfo) override;
  void SpawnMagicItemCard(eMagicItemCardType toType) override;
  void NpcDie(const CharacterInformation& info) override;
  void GameOver(eGameOverType gameOverType) override;
  void HideBackCardSpr() override;

 private:
  CardControl* Control();
};
