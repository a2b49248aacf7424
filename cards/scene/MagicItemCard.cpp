#include "cards/scene/MagicItemCard.h"

#include "cards/CardStatic.h"
#include "cards/MagicItemCardRules.h"
#include "cards/scene/CardBackGround.h"
#include "cards/scene/CardSpeechPanel.h"
#include "run/scene/GameRun.h"
#include "shell/GameServices.h"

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
  if (CardSpeechPanel* panel = CardSpeechPanel::Of(cardSpeechPanel)) {
    panel->rightAnswerStr = CardStatic::GetMagicCardPassStr();
    panel->leftAnswerStr = CardStatic::GetMagicCardUseStr(toType);
  }
  if (CardBackGround* bg = BackGround()) bg->ChangeBackGroundSprite(BackgroundPath(toType));
}

void MagicItemCard::OnStartUp() {
  castProgressMng = FindProgressManager();
}

void MagicItemCard::OnHoldChanged(eCardChoiceStateType type) {
  if (CardSpeechPanel* panel = CardSpeechPanel::Of(cardSpeechPanel)) panel->ShowHold(type);
}

void MagicItemCard::OnFling() {
  if (CardSpeechPanel* panel = CardSpeechPanel::Of(cardSpeechPanel)) panel->Fling();
}

void MagicItemCard::RunMagic() {
  RunSession* session = castProgressMng ? castProgressMng->session() : nullptr;
  if (!session) return;
  MagicItemCardRules::RunMagic(magicItemCardType, session->stateMng,
                               GameServices::getInstance(world())->playerData());
}

void MagicItemCard::CancleMagic() {
  MagicItemCardRules::CancleMagic(magicItemCardType,
                                  GameServices::getInstance(world())->playerData());
}

bool MagicItemCard::Choice() {
  if (choiceHoidType == TYPE_CHOICESSTATE_NONE) return false;
  if (choiceHoidType == TYPE_CHOICESSTATE_LEFT)
    RunMagic();
  else
    CancleMagic();
  if (castProgressMng) castProgressMng->PlayingCardChoiceAnswer(TYPE_CHOICESSTATE_NONE);
  FlingAway();
  return true;
}
