// One islander's card in the credits strip: the figure on its frame, the name under it and the
// islander's closing line in a balloon above or below the frame (neighbouring cards take
// turns, so their wide balloons never meet).
#pragma once

#include <cstdint>

#include "engine/core/Math.h"
#include "engine/core/Node.h"

class CharacterInformation;
class RivudiCharacterUi;
class Text;

class EndingCreditCharacterCard final : public Component {
 public:
  static constexpr const char* kAtlas = "ui_credits";
  static constexpr Vec2 kSize{520, 1000};  // the frame; the balloon lies outside it
  static constexpr float kFigureScale = 1.35f;
  static constexpr Vec2 kBalloonSize{1060, 190};
  static constexpr float kBalloonGap = 40;  // between the frame and the balloon

  RivudiCharacterUi* rivudiCharacterUiObj = nullptr;
  Text* talkText = nullptr;
  Text* nameText = nullptr;
  const CharacterInformation* charInfo = nullptr;

  // The card as the strip creates it: anchored at the middle of its parent's left edge, with its
  // pivot at its own left edge.
  static EndingCreditCharacterCard& Create(Node& parent, uint32_t fontId);

  void SetCharacterInfo(const CharacterInformation& info);
  // Puts the balloon over the frame (true) or under it.
  void SetTalkAbove(bool above);

 private:
  Node* balloon_ = nullptr;
};
