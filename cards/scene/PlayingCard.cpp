#include "cards/scene/PlayingCard.h"

#include "cards/scene/CardBackGround.h"
#include "cards/scene/CardCharacter.h"
#include "cards/scene/CardSpeechPanel.h"
#include "common/Clips.h"
#include "shell/SoundManager.h"

namespace {
void PlaySfx(std::string_view clip) {
  if (SoundManager::instance) SoundManager::instance->PlaySfx(clip);
}
}  // namespace

void PlayingCard::ApplySituationInfo(const SituationInformation& situationInfo) {
  if (CardSpeechPanel* panel = CardSpeechPanel::Of(cardSpeechPanel))
    panel->ApplySituationInfo(situationInfo);
  if (CardBackGround* bg = BackGround()) bg->ApplySituationInfo(situationInfo);
}

void PlayingCard::OnStartUp() {
  PlaySfx(Clips::cardSelect_sfx);
}

void PlayingCard::OnEntryDone() {
  if (cardCharacterObj)
    if (auto* figure = cardCharacterObj->GetComponent<CardCharacter>()) figure->RunGenerateAction();
}

void PlayingCard::OnHoldChanged(eCardChoiceStateType type) {
  CardSpeechPanel* panel = CardSpeechPanel::Of(cardSpeechPanel);
  if (!panel) return;
  panel->ShowHold(type);
  if (type != TYPE_CHOICESSTATE_NONE) PlaySfx(Clips::cardChoice_sfx);
}

void PlayingCard::OnFling() {
  if (CardSpeechPanel* panel = CardSpeechPanel::Of(cardSpeechPanel)) panel->Fling();
}

bool PlayingCard::Choice() {
  if (choiceHoidType == TYPE_CHOICESSTATE_NONE) return false;
  const eCardChoiceStateType answer = choiceHoidType;
  FlingAway();
  ReportAnswer(answer);
  PlaySfx(Clips::cardSelect_sfx);
  return true;
}
