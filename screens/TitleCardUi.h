// The title card: a board with the figure of character 1 of the character table and its name.
#pragma once

#include <cstdint>

#include "engine/core/Node.h"

class CharacterInfoDataParser;
class RivudiCharacterUi;
class Text;

class TitleCardUi final : public Component {
 public:
  static constexpr int kCharacterId = 1;

  RivudiCharacterUi* rivudiCharacterUiObj = nullptr;
  Text* nameText = nullptr;
  const CharacterInfoDataParser* characterInfoDataPaerser = nullptr;

  // Builds the card under parent (a widget) with its board, figure and name plate.
  static TitleCardUi& Create(Node& parent, uint32_t fontId);
  // Draws character 1 with every part and colour.
  void Start() override;
  // The figure shows once the character sheet is read (the title's first frame waits on no
  // sheet but its own), fading in.
  void Update(float dtSec) override;

 private:
  bool shown_ = false;
};
