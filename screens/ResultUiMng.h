// The result screen that closes every run: the player's rank among the people of the island,
// a review sentence, why the run ended (or the congratulation, or the ending's line), how many
// days it lasted and the clues found so far, the keys it earned, and the picture card. After a
// win that opened new islanders it shows them. One button leads on: to the ending the run
// reached, or to the title.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/Enums.h"
#include "engine/core/Node.h"

class Button;
class Image;
class PlayerDataManager;
class ResultDieCard;
class SceneChangeEffectCanvas;
class SoundManager;
class Text;

class ResultUiMng final : public Component {
 public:
  static constexpr const char* kSceneName = "ResultScene";

  static void BuildScene(World& world, Node& root, uint32_t fontId);

  // The sentences, by outcome.
  static std::string ReviewText(bool isWin, int maxCharacterNum, int rankingNum);
  static const char* ReasonText(bool isWin, eGameOverType cause);
  static const char* EndingReasonText(eEndingType ending);  // nullptr for NONE
  static std::string RunStatsText(int days, int cluesFound, int allClues);

  // Set up with the scene.
  Node* uiCanvas = nullptr;
  Button* startBtn = nullptr;
  Text* startBtnLabel = nullptr;
  Text* playerNumberLabel = nullptr;
  Text* characterMaxNumLabel = nullptr;
  Image* divisionLine = nullptr;
  Text* reviewLabel = nullptr;
  Text* ReasonLabelText = nullptr;
  Text* runStatsText = nullptr;
  Image* winTrophyObj = nullptr;
  Image* winHaloObj = nullptr;
  ResultDieCard* resultCard = nullptr;
  Text* getKetText = nullptr;
  uint32_t fontId = 1;
  SceneChangeEffectCanvas* sceneChangeEffectCanvasObj = nullptr;
  bool isWin = false;

  void Start() override;
  void OnMainBtn();
  // The islanders this win opened (empty when none), as the pop-up lists them.
  const std::vector<int>& newCharacterIds() const { return newCharacterIds_; }

 private:
  void Init();
  void SetNumberLabels();
  void SetReviewText();
  void SetReasomLabelText();
  void SetGetKeyText();
  void SetEndingVariant(eEndingType ending);
  void StartAction();
  void StartSound();
  PlayerDataManager& outcome() const;
  SoundManager& sound() const;

  std::vector<int> newCharacterIds_;
  bool buttonReady_ = false;
};
