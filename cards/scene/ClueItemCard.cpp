#include "cards/scene/ClueItemCard.h"

#include "cards/scene/CardBackGround.h"

void ClueItemCard::ApplyClueInfo(const ClueInformation& clueInfo_) {
  clueInfo = clueInfo_;
  BackGround()->ChangeBackGroundSprite(clueInfo.GetImgPath());
}

bool ClueItemCard::Choice() {
  if (choiceHoidType == TYPE_CHOICESSTATE_NONE) return false;
  // The clue is unlocked and the run goes on (or ends in the real ending) before the card flies.
  ReportAnswer(TYPE_CARD_CLUEITEM, choiceHoidType);
  FlingAway();
  return true;
}
