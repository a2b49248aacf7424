/*
 * Flings the card before reporting the answer; with DestroyedAfterFling false, the fling neither
 * fades nor destroys it.
 */
#include "cards/scene/GameOverCard.h"

#include "cards/scene/CardBackGround.h"

void GameOverCard::ApplyGameOverType(eGameOverType type) {
  BackGround()->ApplyGameOverType(type);
}

bool GameOverCard::Choice() {
  if (choiceHoidType == TYPE_CHOICESSTATE_NONE) return false;
  FlingAway();
  ReportAnswer(TYPE_CARD_GAMEOVER, choiceHoidType);  // the result scene follows
  return true;
}
