// A text line above the card (the question, the speaker's name): on each new card it sinks
// and fades out, and 0.7 s later rises into place with the new string while fading in.
#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/core/Node.h"

class Text;
class RectTransform;

class CardTextLine : public Component {
 public:
  Text* uiText = nullptr;
  RectTransform* rect = nullptr;
  Vec2 originPos;  // the resting anchored position (the HUD may move it)
  float moveActionPower = 0;
  float actionTime = 0.7f;

  // Takes the widget on its node; it starts fully transparent at its resting place.
  void Awake() override;
  void ShowNextText();
  void ActionHide();
  void ActionShow();
  // Puts the line's string on the widget.
  virtual void RenewText() = 0;
};
