#include "cards/scene/CardTextLine.h"

#include "engine/core/TweenShortcuts.h"
#include "engine/core/Ui.h"
#include "engine/core/World.h"

void CardTextLine::Awake() {
  uiText = node().GetComponent<Text>();
  rect = node().GetComponent<RectTransform>();
  if (rect) originPos = rect->anchoredPosition;
  if (uiText) uiText->color.a = 0;
}

void CardTextLine::ShowNextText() {
  ActionHide();
  // Two timed steps, as the line's own: show, then the new string.
  world().scheduler().Invoke(this, "ActionShow", actionTime, [this] { ActionShow(); });
  world().scheduler().Invoke(this, "RenewText", actionTime, [this] { RenewText(); });
}

void CardTextLine::ActionHide() {
  if (!uiText || !rect) return;
  World& w = world();
  TweenShortcuts::Fade(w, *uiText, 0, actionTime).SetEase(Ease::OutCubic);
  TweenShortcuts::AnchoredMove(w, *rect, originPos + Vec2{0, -moveActionPower}, actionTime)
      .SetEase(Ease::OutCubic);
}

void CardTextLine::ActionShow() {
  if (!uiText || !rect) return;
  World& w = world();
  rect->anchoredPosition = originPos + Vec2{0, -moveActionPower};
  TweenShortcuts::Fade(w, *uiText, 1, actionTime).SetEase(Ease::OutCubic);
  TweenShortcuts::AnchoredMove(w, *rect, originPos, actionTime).SetEase(Ease::OutCubic);
}
