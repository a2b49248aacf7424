#include "cards/scene/NpcDieCard.h"

#include "cards/scene/CardCharacter.h"
#include "common/Clips.h"
#include "engine/core/SpriteRenderer.h"
#include "engine/core/TweenShortcuts.h"
#include "engine/core/Ui.h"
#include "engine/core/World.h"
#include "run/scene/GameRun.h"
#include "shell/SoundManager.h"
#include "shell/TranslateManager.h"
#include "shell/UiVisibleCon.h"

void NpcDieCard::ApplyDieCharacterInfo(const CharacterInformation& info) {
  textStr.assign(1, ' ');  // one space (assign: GCC 12 warns wrongly on = " ")
  if (cardCharacterObj)
    if (auto* figure = cardCharacterObj->GetComponent<CardCharacter>())
      figure->ApplyCharacterInfo(info);
}

void NpcDieCard::OnStartUp() {
  if (!npcDieTextUi) npcDieTextUi = world().FindNode(kTextUiName);
  if (SoundManager::instance) SoundManager::instance->PlaySfx(Clips::cardSelect_sfx);
}

void NpcDieCard::OnEntryDone() {
  if (cardCharacterObj)
    if (auto* figure = cardCharacterObj->GetComponent<CardCharacter>()) figure->RunGenerateAction();
  if (xSprObj)
    if (auto* cross = xSprObj->GetComponent<SpriteRenderer>())
      TweenShortcuts::Fade(world(), *cross, 1, CardLook::kCrossFadeSec);
}

UiVisibleCon* NpcDieCard::TextUi() {
  return npcDieTextUi ? npcDieTextUi->GetComponent<UiVisibleCon>() : nullptr;
}

void NpcDieCard::Update(float) {
  if (!npcDieTextUi) return;
  auto* rect = npcDieTextUi->GetComponent<RectTransform>();
  if (!rect) return;
  const Vec2 at =
      TranslateManager::getInstance(world())->WorldPosToCanvasPos(node().WorldPosition());
  rect->SetScreenPosition(at + Vec2{0, kTextRaiseCanvas * rect->scale()});
}

void NpcDieCard::ShowNpcDieTextUi() {
  if (!npcDieTextUi) return;
  if (auto* text = npcDieTextUi->GetComponent<Text>()) text->text = textStr;
  if (UiVisibleCon* ui = TextUi()) ui->ChangeVisible(true);
}

bool NpcDieCard::Choice() {
  if (choiceHoidType == TYPE_CHOICESSTATE_NONE) return false;
  FlingAway();
  if (UiVisibleCon* ui = TextUi()) ui->ChangeVisible(false);
  ReportAnswer(TYPE_CHOICESSTATE_NONE);
  return true;
}
