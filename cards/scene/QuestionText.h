// The question above the card.
#pragma once

#include <string>

#include "cards/scene/CardTextLine.h"
#include "run/RunPorts.h"

class QuestionText final : public CardTextLine, public IQuestionText {
 public:
  QuestionText() { moveActionPower = 50; }

  std::string questionString = "첫 텍스트";

  void ShowNextText() override { CardTextLine::ShowNextText(); }
  void SetQuestionString(const std::string& text) override { questionString = text; }
  // The death line, at once, turning opaque white.
  void GameOver() override;
  void RenewText() override;
};
