// The deck: where the card in play lies. The turn loop asks it for the special cards.
#pragma once

#include "engine/core/Node.h"
#include "run/RunPorts.h"

class CardControl;

class CardDeck final : public Component, public ICardDeck {
 public:
  static constexpr const char* kBackOfCardName = "BackOfCardSprite";

  // Set by the scene's builder.
  CardControl* cardControl = nullptr;
  Node* backOfCardObj = nullptr;  // the stack under the card in play

  void Start() override;
  void SpawnClueItemCard(const ClueInformation& clueInfo) override;
  void SpawnMagicItemCard(eMagicItemCardType toType) override;
  void NpcDie(const CharacterInformation& info) override;
  void GameOver(eGameOverType gameOverType) override;
  void HideBackCardSpr() override;
};
