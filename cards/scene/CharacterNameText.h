// The speaker's name under the card.
#pragma once

#include <string>

#include "cards/scene/CardTextLine.h"
#include "run/RunPorts.h"

class CharacterNameText final : public CardTextLine, public ICharacterNameText {
 public:
  CharacterNameText() { moveActionPower = 25; }

  std::string nameString = "첫 텍스트";

  void ShowNextText() override { CardTextLine::ShowNextText(); }
  // The name, or a single space for the record with id 0 (no islander).
  void ApplyCharacterInfo(const CharacterInformation& charInfo) override;
  void SetNameStringData(const std::string& text) override { nameString = text; }
  void RenewText() override;
};
