/*
 * Resets a clue to placeholder values and builds its card picture's path.
 */
#include "content/ClueInformation.h"

void ClueInformation::Init() {
  id = 0;
  isSpecial = false;
  keyCost = 0;
  name = "null";
  introduce = "null";
}

std::string ClueInformation::GetImgPath() const {
  return "CardBackGround/img_clue_card_" + std::to_string(id);
}
