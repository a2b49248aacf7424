/*
 * Passes one situation to both the balloon and the picture, and adds sounds to the start, the hold
 * and the answer. The card is flung before the run hears the answer.
 */
#include "cards/scene/PlayingCard.h"

#include "cards/scene/CardBackGround.h"
#include "cards/scene/CardCharacter.h"
#include "cards/scene/CardSpeechPanel.h"
#include "common/Clips.h"
#include "run/RunPorts.h"

void PlayingCard::ApplySituationInfo(const SituationInformation& situationInfo) {
  CardSpeechPanel::Of(cardSpeechPanel)->ApplySituationInfo(situationInfo);
  BackGround()->ApplySituationInfo(situationInfo);
}

void PlayingCard::OnStartUp() {
  context.sound->PlaySfx(Clips::cardSelect_sfx);
}

void PlayingCard::OnEntryDone() {
  if (cardCharacterObj)
    if (auto* figure = cardCharacterObj->GetComponent<CardCharacter>()) figure->RunGenerateAction();
}

void PlayingCard::OnHoldChanged(eCardChoiceStateType type) {
  CardSpeechPanel::Of(cardSpeechPanel)->ShowHold(type);
  // Going back to the middle is silent; only a change to the left or right answer makes the sound.
  if (type != TYPE_CHOICESSTATE_NONE) context.sound->PlaySfx(Clips::cardChoice_sfx);
}

void PlayingCard::OnFling() {
  CardSpeechPanel::Of(cardSpeechPanel)->Fling();
}

bool PlayingCard::Choice() {
  if (choiceHoidType == TYPE_CHOICESSTATE_NONE) return false;
  // Copied before the fling, so the reported side is the one held at release.
  const eCardChoiceStateType answer = choiceHoidType;
  FlingAway();
  ReportAnswer(TYPE_CARD_PLAYING, answer);
  context.sound->PlaySfx(Clips::cardSelect_sfx);
  return true;
}
