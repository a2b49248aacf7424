// The credits of the normal ending ("EndingScene"): a strip scrolled sideways by the player,
// holding a title card, one card per islander (ids 2 to 102, the lighthouse keeper last) and a
// closing card, with the home button always on the screen. Every item of the strip is anchored
// at the middle of the content's left edge with its pivot at its own left edge, so an item's x
// is its left edge and x + width its right edge.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Node.h"
#include "screens/EndingHome.h"

class CharacterInfoDataParser;
class EndingCreditCharacterCard;
class RectTransform;
class SceneChangeEffectCanvas;
class World;

class CreditScrollView final : public Component {
 public:
  static constexpr const char* kSceneName = "EndingScene";
  static constexpr int kFirstCharacterId = 2;
  static constexpr int kLastCharacterId = 102;
  static constexpr float kFirstCardGap = 226;  // from the start items' right edge to the first card
  static constexpr float kCardStep = 569;      // from one card's left edge to the next one's
  static constexpr float kFadeSec = 1.2f;      // the title loads at half of it

  std::vector<RectTransform*> leftObjList;   // fixed items before the cards
  std::vector<RectTransform*> rightObjList;  // fixed items after them, placed as if no card came
  RectTransform* contentObj = nullptr;
  std::function<EndingCreditCharacterCard&(Node& parent)> creditCardTemplate;
  SceneChangeEffectCanvas* sceneChangeEffectCanvasObj = nullptr;
  const CharacterInfoDataParser* caseCharacterInfoDataParser = nullptr;
  float lastLeftObjLastPosX = 0;
  float lastCreditCharacterCardListPosX = 0;

  static void BuildScene(World& world, Node& root, uint32_t fontId);

  // Lays the cards out and starts the music.
  void Start() override;
  void OnHomeBtn();
  bool leaving() const { return home_.leaving(); }

 private:
  EndingHome home_;
};
