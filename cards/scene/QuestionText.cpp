/*
 * Line breaks are converted only on the way to the widget; questionString keeps the text as given.
 */
#include "cards/scene/QuestionText.h"

#include "cards/CardStatic.h"
#include "common/TextFormat.h"
#include "engine/core/TweenShortcuts.h"
#include "engine/core/Ui.h"
#include "engine/core/World.h"

void QuestionText::RenewText() {
  uiText->text = TextFormat::WithLineBreaks(questionString);
}

void QuestionText::GameOver() {
  questionString = CardStatic::kGameOverQuestionStr;
  RenewText();
  Text* t = uiText;
  // Tweens all four colour channels, so tint and opacity reach white together.
  world()
      .tweens()
      .To([t] { return t->color; }, [t](Color c) { t->color = c; }, Color{1, 1, 1, 1}, actionTime)
      .SetEase(Ease::OutCubic)
      .SetTarget(t);
}
