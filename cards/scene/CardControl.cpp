#include "cards/scene/CardControl.h"

#include "cards/scene/CardCharacter.h"
#include "cards/scene/CardDeck.h"
#include "cards/scene/CardTemplates.h"
#include "cards/scene/ClueItemCard.h"
#include "cards/scene/GameOverCard.h"
#include "cards/scene/MagicItemCard.h"
#include "cards/scene/NpcDieCard.h"
#include "cards/scene/PlayingCard.h"
#include "engine/core/Ui.h"
#include "engine/core/World.h"
#include "run/scene/GameRun.h"
#include "shell/TranslateManager.h"

void CardControl::Awake() {
  // The situation card's pose, as its template carries it.
  const CardTemplates::Pose pose = CardTemplates::StandardPose();
  standardStartLocalPos = pose.localPosition;
  standardStartLocalQuater = pose.localRotation;
}

void CardControl::Start() {
  if (CardDeck* deck = Deck().GetComponent<CardDeck>()) {
    cardDeckUiObj = deck->cardDeckUiObj;
    if (deck->progressMngObj) progressMng = deck->progressMngObj->GetComponent<GameRun>();
  }
  playingCardHoldState = TYPE_CHOICESSTATE_NONE;
}

void CardControl::Update(float) {
  SyncUiObj(false);
}

Node& CardControl::Deck() {
  return node().parent() ? *node().parent() : node();
}

void CardControl::SetChildCard(Node& card) {
  if (card.parent() != &Deck()) card.SetParent(Deck());
  card.localPosition = standardStartLocalPos;
  card.localRotation = standardStartLocalQuater;
}

void CardControl::Deal(Node& card, eCardType type) {
  nowPlayingCardObj = &card;
  SetChildCard(card);
  controlCardType = type;
  world().RequestRedraw();
}

void CardControl::GeneratePlayingCard(const SituationInformation& situationInformation,
                                      const CharacterInformation& characterInfo) {
  Node& card = CardTemplates::SituationCard(Deck());
  Deal(card, TYPE_CARD_PLAYING);
  auto* playing = card.GetComponent<PlayingCard>();
  playing->ApplySituationInfo(situationInformation);
  if (playing->cardCharacterObj)
    playing->cardCharacterObj->GetComponent<CardCharacter>()->ApplyCharacterInfo(characterInfo);
}

void CardControl::GenerateGameOverCard(eGameOverType gameOverType) {
  Node& card = CardTemplates::GameOverCard(Deck());
  Deal(card, TYPE_CARD_GAMEOVER);
  card.GetComponent<GameOverCard>()->ApplyGameOverType(gameOverType);
}

void CardControl::GenerateNpcDieCard(const CharacterInformation& info) {
  Node& card = CardTemplates::NpcDieCard(Deck());
  Deal(card, TYPE_CARD_NPCDIE);
  card.GetComponent<NpcDieCard>()->ApplyDieCharacterInfo(info);
}

void CardControl::GenerateMagicItemCard(eMagicItemCardType type) {
  Node& card = CardTemplates::MagicItemCard(Deck());
  Deal(card, TYPE_CARD_MAGICITEM);
  card.GetComponent<MagicItemCard>()->ApplyMagicItemCardType(type);
}

void CardControl::GenerateClueItemCard(const ClueInformation& clueInfo) {
  Node& card = CardTemplates::ClueItemCard(Deck());
  Deal(card, TYPE_CARD_CLUEITEM);
  card.GetComponent<ClueItemCard>()->ApplyClueInfo(clueInfo);
}

void CardControl::SyncUiObj(bool isOrigin) {
  if (!cardDeckUiObj) return;
  auto* overlay = cardDeckUiObj->GetComponent<RectTransform>();
  if (!overlay) return;
  TranslateManager* translate = TranslateManager::getInstance(world());
  if (Node* card = nowPlayingCardObj.get(); card && !card->pendingDestroy()) {
    const WorldTransform t = card->GetWorldTransform();
    overlay->SetScreenPosition(translate->WorldPosToCanvasPos(t.position));
    cardDeckUiObj->localRotation = t.rotation;
  }
  if (isOrigin) {
    overlay->SetScreenPosition(translate->WorldPosToCanvasPos(node().WorldPosition()));
    cardDeckUiObj->localRotation = standardStartLocalQuater;
  }
}

void CardControl::PlayingCardChoiceHoldState(eCardChoiceStateType type) {
  if (type == playingCardHoldState) return;
  playingCardHoldState = type;
  if (progressMng && progressMng->progressManager())
    progressMng->progressManager()->PlayingCardChoiceHoldState(type);
}
