/*
 * Turns a run's outcome into one of seven pictures; an ending outranks a victory, and a cause
 * outside 0 to 3 falls back to picture 0.
 */
#include "screens/ResultDieCard.h"

#include "engine/core/Ui.h"
#include "engine/core/World.h"

int ResultDieCard::SpriteIndex(bool isWin, eEndingType ending, eGameOverType cause) {
  if (ending == TYPE_ENDING_REAL) return 6;
  if (ending == TYPE_ENDING_NORMAL) return 5;
  if (isWin) return 4;
  const int c = static_cast<int>(cause);
  return c >= 0 && c <= 3 ? c : 0;
}

void ResultDieCard::SetSprite() {
  image->sprite = spriteList[SpriteIndex(isWin, endingType, gameOverType)];
  image->SetNativeSize();
  world().RequestRedraw();
}
