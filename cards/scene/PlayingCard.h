// The situation card: one islander, a question, two answers shown in its balloon.
#pragma once

#include "cards/scene/DeckCard.h"

class SituationInformation;

class PlayingCard final : public DeckCard {
 public:
  Node* cardCharacterObj = nullptr;
  Node* cardSpeechPanel = nullptr;

  void ApplySituationInfo(const SituationInformation& situationInfo);
  bool Choice() override;

 protected:
  void OnStartUp() override;
  void OnEntryDone() override;
  void OnHoldChanged(eCardChoiceStateType type) override;
  void OnFling() override;
};
