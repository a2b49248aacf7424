/*
 * Runs a text widget's exit and entrance around one resting position taken at start-up.
 * ShowNextText starts the sink and fade at once and books the rise and the string change after the
 * same delay, so the old string stays on the widget while it fades.
 */
#include "cards/scene/CardTextLine.h"

#include "common/Check.h"
#include "engine/core/TweenShortcuts.h"
#include "engine/core/Ui.h"
#include "engine/core/World.h"

void CardTextLine::Awake() {
  uiText = node().GetComponent<Text>();
  rect = node().GetComponent<RectTransform>();
  LI_CHECK(uiText && rect, "a card text line sits on a text widget");
  originPos = rect->anchoredPosition;
  uiText->color.a = 0;
}

void CardTextLine::ShowNextText() {
  ActionHide();
  // Two timed steps, as the line's own: show, then the new string.
  world().scheduler().Invoke(this, "ActionShow", actionTime, [this] { ActionShow(); });
  world().scheduler().Invoke(this, "RenewText", actionTime, [this] { RenewText(); });
}

void CardTextLine::ActionHide() {
  World& w = world();
  TweenShortcuts::Fade(w, *uiText, 0, actionTime).SetEase(Ease::OutCubic);
  TweenShortcuts::AnchoredMove(w, *rect, originPos + Vec2{0, -moveActionPower}, actionTime)
      .SetEase(Ease::OutCubic);
}

void CardTextLine::ActionShow() {
  World& w = world();
  // The rise starts from a computed point, not from wherever the sink left the widget: with
  // moveActionPower 25 it is 25 units off originPos.
  rect->anchoredPosition = originPos + Vec2{0, -moveActionPower};
  TweenShortcuts::Fade(w, *uiText, 1, actionTime).SetEase(Ease::OutCubic);
  TweenShortcuts::AnchoredMove(w, *rect, originPos, actionTime).SetEase(Ease::OutCubic);
}
