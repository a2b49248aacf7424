/*
 * Passes requests for special cards on to the card factory, which builds and places them. A game
 * over also hides the stack of backs. The factory and the stack must both be set before Start,
 * since the other methods use them directly.
 */
#include "cards/scene/CardDeck.h"

#include "cards/scene/CardControl.h"
#include "common/Check.h"
#include "engine/core/World.h"

void CardDeck::Start() {
  LI_CHECK(cardControl && backOfCardObj, "the scene's builder wires the deck");
}

void CardDeck::SpawnClueItemCard(const ClueInformation& clueInfo) {
  cardControl->GenerateClueItemCard(clueInfo);
}

void CardDeck::SpawnMagicItemCard(eMagicItemCardType toType) {
  cardControl->GenerateMagicItemCard(toType);
}

void CardDeck::NpcDie(const CharacterInformation& info) {
  cardControl->GenerateNpcDieCard(info);
}

void CardDeck::GameOver(eGameOverType gameOverType) {
  cardControl->GenerateGameOverCard(gameOverType);
  HideBackCardSpr();
}

void CardDeck::HideBackCardSpr() {
  backOfCardObj->SetActive(false);
  world().RequestRedraw();
}
