/*
 * Deals each kind of card along one path: a Generate method has CardTemplates build the node, Deal
 * makes it the card in play, and the content is then applied to the returned component. Update
 * moves the overlay onto that card on each call. Awake has to store the pose before the first
 * deal, and Start has to find the overlay's RectTransform before SyncUiObj runs.
 */
#include "cards/scene/CardControl.h"

#include "cards/scene/CardCharacter.h"
#include "cards/scene/CardDeck.h"
#include "cards/scene/CardTemplates.h"
#include "cards/scene/ClueItemCard.h"
#include "cards/scene/GameOverCard.h"
#include "cards/scene/MagicItemCard.h"
#include "cards/scene/NpcDieCard.h"
#include "cards/scene/PlayingCard.h"
#include "common/Check.h"
#include "engine/core/Ui.h"
#include "engine/core/World.h"
#include "run/RunSession.h"
#include "shell/TranslateManager.h"

void CardControl::Awake() {
  // The situation card's pose, as its template carries it.
  const CardTemplates::Pose pose = CardTemplates::StandardPose();
  standardStartLocalPos = pose.localPosition;
  standardStartLocalQuater = pose.localRotation;
}

void CardControl::Start() {
  LI_CHECK(cardContext.complete() && cardDeckUiObj, "the scene's builder wires the card factory");
  overlayRect_ = cardDeckUiObj->GetComponent<RectTransform>();
  LI_CHECK(overlayRect_, "the card-deck overlay is a widget");
  playingCardHoldState = TYPE_CHOICESSTATE_NONE;
}

void CardControl::Update(float) {
  SyncUiObj(false);
}

Node& CardControl::Deck() {
  // A factory without a parent serves as the deck itself.
  return node().parent() ? *node().parent() : node();
}

void CardControl::SetChildCard(Node& card) {
  if (card.parent() != &Deck()) card.SetParent(Deck());
  card.localPosition = standardStartLocalPos;
  card.localRotation = standardStartLocalQuater;
}

// The node must carry a component of type Card, or the check fails. The context goes in before the
// reference is returned, so the Apply call that follows finds it in place.
template <typename Card>
Card& CardControl::Deal(Node& node, eCardType type) {
  nowPlayingCardObj = &node;
  SetChildCard(node);
  controlCardType = type;
  world().RequestRedraw();
  Card* card = node.GetComponent<Card>();
  LI_CHECK(card, "the template makes the card kind it is named after");
  card->SetContext(cardContext);
  return *card;
}

void CardControl::GeneratePlayingCard(const SituationInformation& situationInformation,
                                      const CharacterInformation& characterInfo) {
  auto& playing = Deal<PlayingCard>(CardTemplates::SituationCard(Deck()), TYPE_CARD_PLAYING);
  // Kept ahead of the null test below: the template fills cardCharacterObj on each situation card,
  // so an empty one can only come from a step after the template.
  playing.ApplySituationInfo(situationInformation);
  if (playing.cardCharacterObj)  // the tutorial's first card shows no islander
    playing.cardCharacterObj->GetComponent<CardCharacter>()->ApplyCharacterInfo(characterInfo);
}

void CardControl::GenerateGameOverCard(eGameOverType gameOverType) {
  Deal<GameOverCard>(CardTemplates::GameOverCard(Deck()), TYPE_CARD_GAMEOVER)
      .ApplyGameOverType(gameOverType);
}

void CardControl::GenerateNpcDieCard(const CharacterInformation& info) {
  Deal<NpcDieCard>(CardTemplates::NpcDieCard(Deck()), TYPE_CARD_NPCDIE).ApplyDieCharacterInfo(info);
}

void CardControl::GenerateMagicItemCard(eMagicItemCardType type) {
  Deal<MagicItemCard>(CardTemplates::MagicItemCard(Deck()), TYPE_CARD_MAGICITEM)
      .ApplyMagicItemCardType(type);
}

void CardControl::GenerateClueItemCard(const ClueInformation& clueInfo) {
  Deal<ClueItemCard>(CardTemplates::ClueItemCard(Deck()), TYPE_CARD_CLUEITEM)
      .ApplyClueInfo(clueInfo);
}

void CardControl::SyncUiObj(bool isOrigin) {
  RectTransform* overlay = overlayRect_;
  TranslateManager* translate = cardContext.translate;
  // With no card, or one already due for destruction, the overlay keeps its last place and turn.
  if (Node* card = nowPlayingCardObj.get(); card && !card->pendingDestroy()) {
    const WorldTransform t = card->GetWorldTransform();
    overlay->SetScreenPosition(translate->WorldPosToCanvasPos(t.position));
    cardDeckUiObj->localRotation = t.rotation;
  }
  // Comes after the card's branch so that it wins: with isOrigin set, the overlay ends at the
  // factory's own position with the standard rotation, even while a card is in play.
  if (isOrigin) {
    overlay->SetScreenPosition(translate->WorldPosToCanvasPos(node().WorldPosition()));
    cardDeckUiObj->localRotation = standardStartLocalQuater;
  }
}

void CardControl::PlayingCardChoiceHoldState(eCardChoiceStateType type) {
  // A drag may report the same state repeatedly; the run hears of it once per change. Left, left,
  // none results in two Hold calls.
  if (type == playingCardHoldState) return;
  playingCardHoldState = type;
  cardContext.run->Hold(type);
}
