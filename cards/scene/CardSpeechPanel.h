// The balloon on a card that shows the answer the card is held towards. The balloon is a
// sprite on the card; its text is the one "SpeechLabel" widget on the card-deck overlay,
// which each new card's balloon is handed with the card's context and takes over at start-up.
#pragma once

#include <string>

#include "cards/scene/CardContext.h"
#include "common/Enums.h"
#include "engine/core/Node.h"

class SituationInformation;
class SpriteRenderer;
class Text;
class RectTransform;

class CardSpeechPanel final : public Component {
 public:
  static constexpr const char* kLabelName = "SpeechLabel";

  SpriteRenderer* panelBgSprReneder = nullptr;
  Text* uiTextObj = nullptr;
  bool isDoSync = true;
  std::string leftAnswerStr = "기본 왼쪽";
  std::string rightAnswerStr = "기본 오른쪽";
  // The card whose tilt the balloon cancels.
  Node* cardObj = nullptr;
  TranslateManager* translate = nullptr;

  // The label and the coordinate helper, from the card's context.
  void SetContext(const CardContext& context);
  void Start() override;
  void Update(float dtSec) override;

  void ApplySituationInfo(const SituationInformation& situationInfo);
  void ShowLeftSpeech();
  void ShowRightSpeech();
  void HideSpeech();
  void ActionClean() { HideSpeech(); }
  // The balloon for a hold: the left or right answer, or retracted for none.
  void ShowHold(eCardChoiceStateType type);
  // The card is flung: the balloon stops staying level and retracts.
  void Fling() {
    isDoSync = false;
    ActionClean();
  }
  // The balloon on the node (the card templates always give a card with a balloon one).
  static CardSpeechPanel* Of(Node* node);

 private:
  void Show(bool mirrored, const std::string& text);
  void MoveBalloon(float y, float textAlpha);
  void PlaceText();
  RectTransform* textRect_ = nullptr;
};
