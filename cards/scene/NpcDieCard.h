// The islander-death card: the dead islander's figure under a cross.
#pragma once

#include <string>

#include "cards/scene/DeckCard.h"

class CharacterInformation;
class RectTransform;
class UiVisibleCon;

class NpcDieCard final : public DeckCard {
 public:
  static constexpr const char* kTextUiName = "NpcDieTextUi";
  // Canvas units, multiplied by the text widget's scale before use.
  static constexpr float kTextRaiseCanvas = 50;

  Node* cardCharacterObj = nullptr;
  Node* xSprObj = nullptr;
  // Null until SetContext copies it from the context.
  Node* npcDieTextUi = nullptr;
  // Kept here until ShowNpcDieTextUi puts it on the widget.
  std::string textStr;

  void SetContext(const CardContext& cardContext) override;
  void ApplyDieCharacterInfo(const CharacterInformation& info);
  void Update(float dtSec) override;
  bool Choice() override;
  void ShowNpcDieTextUi();

 protected:
  void OnStartUp() override;
  void OnEntryDone() override;

 private:
  UiVisibleCon* TextUi();
  // Looked up once in SetContext, which must therefore run before the first Update.
  RectTransform* textRect_ = nullptr;
};
