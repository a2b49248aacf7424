/*
 * Shows a figure, a cross and a line of text that lives outside the card and comes in through the
 * context. SetContext stores that widget and checks its parts, and Update then keeps it placed by
 * the card. When the entry is done the figure starts its action and the cross fades in; Choice
 * flings the card, hides the line and reports.
 */
#include "cards/scene/NpcDieCard.h"

#include "cards/scene/CardBackGround.h"
#include "cards/scene/CardCharacter.h"
#include "common/Check.h"
#include "common/Clips.h"
#include "engine/core/SpriteRenderer.h"
#include "engine/core/TweenShortcuts.h"
#include "engine/core/Ui.h"
#include "engine/core/World.h"
#include "run/RunPorts.h"
#include "shell/TranslateManager.h"
#include "shell/UiVisibleCon.h"

void NpcDieCard::ApplyDieCharacterInfo(const CharacterInformation& info) {
  textStr.assign(1, ' ');  // one space (assign: GCC 12 warns wrongly on = " ")
  BackGround()->ChangeBackGroundSprite(CardLook::kNpcDieBackground);
  if (cardCharacterObj)
    if (auto* figure = cardCharacterObj->GetComponent<CardCharacter>())
      figure->ApplyCharacterInfo(info);
}

void NpcDieCard::SetContext(const CardContext& cardContext) {
  // The base call fills context, which the lines below read.
  DeckCard::SetContext(cardContext);
  LI_CHECK(context.npcDieTextUi, "the islander-death card gets its line");
  npcDieTextUi = context.npcDieTextUi;
  textRect_ = npcDieTextUi->GetComponent<RectTransform>();
  LI_CHECK(textRect_ && TextUi() && npcDieTextUi->GetComponent<Text>(),
           "the islander-death line is a text widget that can hide");
}

void NpcDieCard::OnStartUp() {
  context.sound->PlaySfx(Clips::cardSelect_sfx);
}

void NpcDieCard::OnEntryDone() {
  if (cardCharacterObj)
    if (auto* figure = cardCharacterObj->GetComponent<CardCharacter>()) figure->RunGenerateAction();
  if (xSprObj)
    if (auto* cross = xSprObj->GetComponent<SpriteRenderer>())
      TweenShortcuts::Fade(world(), *cross, 1, CardLook::kCrossFadeSec);
}

UiVisibleCon* NpcDieCard::TextUi() {
  return npcDieTextUi->GetComponent<UiVisibleCon>();
}

void NpcDieCard::Update(float) {
  const Vec2 at = context.translate->WorldPosToCanvasPos(node().WorldPosition());
  // The raise grows with the widget's scale: at scale 2 the 50 units become 100.
  textRect_->SetScreenPosition(at + Vec2{0, kTextRaiseCanvas * textRect_->scale()});
}

void NpcDieCard::ShowNpcDieTextUi() {
  npcDieTextUi->GetComponent<Text>()->text = textStr;
  TextUi()->ChangeVisible(true);
}

bool NpcDieCard::Choice() {
  if (choiceHoidType == TYPE_CHOICESSTATE_NONE) return false;
  FlingAway();
  // The line is not part of the card, so it would stay visible after the fling if it were not
  // hidden here.
  TextUi()->ChangeVisible(false);
  ReportAnswer(TYPE_CARD_NPCDIE, choiceHoidType);
  return true;
}
