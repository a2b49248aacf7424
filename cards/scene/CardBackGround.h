// The card's picture.
#pragma once

#include <string>

#include "common/Enums.h"
#include "engine/core/Node.h"

class AssetManager;
class SituationInformation;
class SpriteRenderer;
class UniformRandom;

class CardBackGround final : public Component {
 public:
  int bgType = 0;
  // Handed over by the card with its context.
  UniformRandom* random = nullptr;
  AssetManager* assets = nullptr;

  // The situation's place (a random one of 1 to 23 for -1); the tutorial's own pictures.
  void ApplySituationInfo(const SituationInformation& situationInfo);
  void ApplyGameOverType(eGameOverType gameOverType);
  void ChangeBackGroundSprite(const std::string& path);
};
