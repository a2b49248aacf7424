// One clue's card in the clue collection: its picture and name once found, the card back
// while not; the info button on found clues.
#pragma once

#include <cstdint>
#include <string>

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
  // The clue's picture, or the card back: the small copies of the card pictures drawn into
  // the collections' sheet (the grid shows many at once; the card pictures are a sheet each,
  // only a few of them kept at a time).
  void RenewCardImg();
  static std::string ThumbnailName(bool isUnlock, int id);
  void RenewInfoBtn();
  void OnInfoBtn();
};
