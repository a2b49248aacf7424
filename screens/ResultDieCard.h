// The result screen's picture card: one of seven pictures, chosen once the run's outcome is
// known (a death by its gauge, a victory, the normal or the real ending).
#pragma once

#include "common/Enums.h"
#include "common/SpriteHandle.h"
#include "engine/core/Node.h"

class Image;

class ResultDieCard final : public Component {
 public:
  // img_result_0 .. 3: a death by food, mental, talk, health; 4: a victory; 5: the normal
  // ending; 6: the real ending.
  SpriteHandle spriteList[7];
  bool isWin = false;
  eEndingType endingType = TYPE_ENDING_NONE;
  eGameOverType gameOverType = TYPE_GAMEOVER_FOOD_UNDER;
  Image* image = nullptr;

  static int SpriteIndex(bool isWin, eEndingType ending, eGameOverType cause);
  // Sets the picture from the fields (the result screen calls it once it has set them).
  void SetSprite();
};
