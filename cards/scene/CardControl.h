// The card factory inside the deck: deals every card (handing it the context the scene's
// builder gave the factory), knows which kind is on top, relays the situation card's hold to
// the run and keeps the card-deck overlay (the answer text's widget) on the top card.
#pragma once

#include "cards/scene/CardContext.h"
#include "common/Enums.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "run/RunPorts.h"

class RectTransform;

class CardControl final : public Component, public ICardControl {
 public:
  static constexpr const char* kObjectName = "CardControl";

  eCardType controlCardType = TYPE_CARD_PLAYING;
  Node* cardDeckUiObj = nullptr;
  NodeRef nowPlayingCardObj;  // empty before the first deal and once the card is gone
  CardContext cardContext;    // set by the scene's builder; every card gets it
  eCardChoiceStateType playingCardHoldState = TYPE_CHOICESSTATE_NONE;
  Vec3 standardStartLocalPos;
  Quat standardStartLocalQuater;

  void Awake() override;
  void Start() override;
  void Update(float dtSec) override;

  void GeneratePlayingCard(const SituationInformation& situationInformation,
                           const CharacterInformation& characterInfo) override;
  void GenerateGameOverCard(eGameOverType gameOverType);
  void GenerateNpcDieCard(const CharacterInformation& info);
  void GenerateMagicItemCard(eMagicItemCardType type);
  void GenerateClueItemCard(const ClueInformation& clueInfo);
  void SetChildCard(Node& card);
  void SyncUiObj(bool isOrigin) override;
  void PlayingCardChoiceHoldState(eCardChoiceStateType type);

 private:
  Node& Deck();
  RectTransform* overlayRect_ = nullptr;
  // Puts the card on the deck as the one in play and hands it the context.
  template <typename Card>
  Card& Deal(Node& card, eCardType type);
};
