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
  if (cardSpeechPanel)
    if (auto* panel = cardSpeechPanel->GetComponent<CardSpeechPanel>())
      panel->ApplySituationInfo(situationInfo);
  if (cardBackGroundObj)
    if (auto* bg = cardBackGroundObj->GetComponent<CardBackGround>())
      bg->ApplySituationInfo(situationInfo);
}

void PlayingCard::OnStartUp() {
  PlaySfx(Clips::cardSelect_sfx);
}

void PlayingCard::OnEntryDone() {
  if (cardCharacterObj)
    if (auto* figure = cardCharacterObj->GetComponent<CardCharacter>()) figure->RunGenerateAction();
}

void PlayingCard::OnHoldChanged(eCardChoiceStateType type) {
  auto* panel = cardSpeechPanel ? cardSpeechPanel->GetComponent<CardSpeechPanel>() : nullptr;
  if (!panel) return;
  if (type == TYPE_CHOICESSTATE_NONE) {
    panel->HideSpeech();
    return;
  }
  if (type == TYPE_CHOICESSTATE_LEFT)
    panel->ShowLeftSpeech();
  else
    panel->ShowRightSpeech();
  PlaySfx(Clips::cardChoice_sfx);
}

void PlayingCard::OnFling() {
  if (auto* panel = cardSpeechPanel ? cardSpeechPanel->GetComponent<CardSpeechPanel>() : nullptr) {
    panel->isDoSync = false;
    panel->ActionClean();
  }
}

bool PlayingCard::Choice() {
  if (choiceHoidType == TYPE_CHOICESSTATE_NONE) return false;
  const eCardChoiceStateType answer = choiceHoidType;
  FlingAway();
  ReportAnswer(answer);
  PlaySfx(Clips::cardSelect_sfx);
  return true;
}
