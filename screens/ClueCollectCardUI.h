// One clue's card in the clue collection: its picture and name once found, the card back
// while not; the info button on found clues.
#pragma once

#include <cstdint>

#include "engine/core/Node.h"

class CharacterCollectCardInfoBtn;
class ClueInformation;
class Image;
class Text;

class ClueCollectCardUI final : public Component {
 public:
  bool isUnlock = false;
  bool isNewCollectLayer = false;
  Image* cardImg = nullptr;
  Text* nameTextObj = nullptr;
  CharacterCollectCardInfoBtn* infoBtnObj = nullptr;
  const ClueInformation* castClueInfo = nullptr;

  static ClueCollectCardUI& Create(Node& cardNode, uint32_t fontId);

  void SetCard(int id, bool isUnlock_, const ClueInformation& clueInfo);
  void RenewCardImg();
  void RenewInfoBtn();
  void OnInfoBtn();
};
