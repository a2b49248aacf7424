/*
 * Sets the balloon's two answers and the picture from the item type, then passes hold changes and
 * the fling on to the balloon. Choice reports first and flings second; the fling comes back into
 * OnFling through ActionClean.
 */
#include "cards/scene/MagicItemCard.h"

#include "cards/CardStatic.h"
#include "cards/scene/CardBackGround.h"
#include "cards/scene/CardSpeechPanel.h"

namespace {
const char* BackgroundPath(eMagicItemCardType type) {
  switch (type) {
    case TYPE_MAGICITEMCARD_GOLDMAGNIFYINGGLASS: return "CardBackGround/img_item_Magnifying Glass";
    case TYPE_MAGICITEMCARD_REBIRTH: return "CardBackGround/img_item_rebirth";
    case TYPE_MAGICITEMCARD_BUFF: return "CardBackGround/img_item_buff";
  }
  return "";
}
}  // namespace

void MagicItemCard::ApplyMagicItemCardType(eMagicItemCardType toType) {
  magicItemCardType = toType;
  CardSpeechPanel* panel = CardSpeechPanel::Of(cardSpeechPanel);
  // The pass text is the same for all items, while the use text depends on the type.
  panel->rightAnswerStr = CardStatic::GetMagicCardPassStr();
  panel->leftAnswerStr = CardStatic::GetMagicCardUseStr(toType);
  BackGround()->ChangeBackGroundSprite(BackgroundPath(toType));
}

void MagicItemCard::OnHoldChanged(eCardChoiceStateType type) {
  CardSpeechPanel::Of(cardSpeechPanel)->ShowHold(type);
}

void MagicItemCard::OnFling() {
  CardSpeechPanel::Of(cardSpeechPanel)->Fling();
}

bool MagicItemCard::Choice() {
  if (choiceHoidType == TYPE_CHOICESSTATE_NONE) return false;
  // The item is used (left) or passed (right) and the run goes on before the card flies.
  ReportAnswer(TYPE_CARD_MAGICITEM, choiceHoidType);
  // The fling reads choiceHoidType again for its direction, so the hold must still be set at this
  // point.
  FlingAway();
  return true;
}
