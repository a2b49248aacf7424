#include "cards/scene/CardDeck.h"

#include "cards/scene/CardControl.h"
#include "engine/core/World.h"

CardControl* CardDeck::Control() {
  return cardControlObj ? cardControlObj->GetComponent<CardControl>() : nullptr;
}

void CardDeck::SpawnClueItemCard(const ClueInformation& clueInfo) {
  if (CardControl* c = Control()) c->GenerateClueItemCard(clueInfo);
}

void CardDeck::SpawnMagicItemCard(eMagicItemCardType toType) {
  if (CardControl* c = Control()) c->GenerateMagicItemCard(toType);
}

void CardDeck::NpcDie(const CharacterInformation& info) {
  if (CardControl* c = Control()) c->GenerateNpcDieCard(info);
}

void CardDeck::GameOver(eGameOverType gameOverType) {
  if (CardControl* c = Control()) c->GenerateGameOverCard(gameOverType);
  HideBackCardSpr();
}

void CardDeck::HideBackCardSpr() {
  if (Node* back = node().Find(kBackOfCardName)) back->SetActive(false);
  world().RequestRedraw();
}
