// One islander's card in a collection: unlocked, the figure and the name on its plate (gold
// for an islander with special information) and the info button; locked, the card face alone.
#pragma once

#include <cstdint>

#include "common/SpriteHandle.h"
#include "engine/core/Node.h"

class CharacterCollectCardInfoBtn;
class CharacterInformation;
class Image;
class RivudiCharacterUi;
class Text;

class CharacterColletCard final : public Component {
 public:
  bool isUnlock = false;
  bool isNewCharacterLayer = false;  // the card sits in the new-islander pop-up
  RivudiCharacterUi* rivudiCharacterUiObj = nullptr;
  Node* nameBgObj = nullptr;
  Text* nameTextObj = nullptr;
  CharacterCollectCardInfoBtn* infoBtnObj = nullptr;
  SpriteHandle lockSpr, unlockSpr;
  const CharacterInformation* castCharInfo = nullptr;

  // Builds the card's widgets on a card node (sized by the grid).
  static CharacterColletCard& Create(Node& cardNode, uint32_t fontId);

  void SetCard(int id, bool isUnlock_, const CharacterInformation& charInfo);
  void RenewSpecialColor();
  void RenewInfoBtn();
  // Locked cards ignore it; otherwise the screen holding the card opens the info pop-up.
  void OnInfoBtn();

 private:
  Image* face_ = nullptr;
  Node* figureHolder_ = nullptr;
};
