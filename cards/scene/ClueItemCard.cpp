#include "cards/scene/ClueItemCard.h"

#include "cards/ClueItemCardRules.h"
#include "cards/scene/CardBackGround.h"
#include "engine/core/World.h"
#include "run/scene/GameRun.h"
#include "shell/GameServices.h"

void ClueItemCard::ApplyClueInfo(const ClueInformation& clueInfo_) {
  clueInfo = clueInfo_;
  if (CardBackGround* bg = BackGround()) bg->ChangeBackGroundSprite(clueInfo.GetImgPath());
}

bool ClueItemCard::Choice() {
  if (choiceHoidType == TYPE_CHOICESSTATE_NONE) return false;
  RunSession* session = castProgressMng ? castProgressMng->session() : nullptr;
  if (session) {
    const bool realEnding = ClueItemCardRules::Choose(
        clueInfo, GameServices::getInstance(world())->userData(), *session->ports.hud);
    if (realEnding)
      castProgressMng->GameRealEnding();
    else
      castProgressMng->PlayingCardChoiceAnswer(TYPE_CHOICESSTATE_NONE);
  }
  FlingAway();
  return true;
}
