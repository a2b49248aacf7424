// The islander's figure on a card: made with the card, dressed by the factory, hidden below
// the card at start-up, it rises into place when the entry flip ends and leans back against
// the card's tilt.
#pragma once

#include <functional>
#include <string>

#include "common/Enums.h"
#include "engine/core/Node.h"
#include "engine/core/SpriteRenderer.h"

class CharacterInformation;
class RivudiCharacter;

class CardCharacter final : public Component {
 public:
  RivudiCharacter* character = nullptr;
  eCharacterType characterType = TYPE_CHARACTER_NONE;
  int sortingLayerOrder = 0;
  std::string sortingLayerName = "card";
  MaskInteraction maskInteraction = MaskInteraction::None;
  // The card whose tilt the figure leans against.
  Node* cardObj = nullptr;

  // Creates the figure under this holder.
  void Awake() override;
  void Start() override;
  void Update(float dtSec) override;

  void ApplyCharacterInfo(const CharacterInformation& characterInfo);
  void RunGenerateAction();

 private:
  void ForEachPartSprite(const std::function<void(SpriteRenderer&)>& fn);
};
