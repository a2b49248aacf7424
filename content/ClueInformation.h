#pragma once

#include <string>

// One of the 24 clues of the story.
class ClueInformation {
 public:
  ClueInformation() { Init(); }

  void Init();
  // "CardBackGround/img_clue_card_" + id: the clue card's picture, also used in the collection.
  std::string GetImgPath() const;

  int id = 0;
  int keyCost = 0;
  std::string name;
  std::string introduce;
  bool isSpecial = false;
};
