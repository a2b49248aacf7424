/*
 * Slides the drawer between three heights: 0 at rest, panelHeightSize when raised and
 * kPanelHiddenY once hidden. The flags change as a slide begins, not when it ends, so a click
 * halfway turns the drawer round from where it is.
 */
#include "shell/hud/BottomPanelUi.h"

#include "common/Check.h"
#include "engine/core/TweenShortcuts.h"
#include "engine/core/Ui.h"
#include "engine/core/World.h"
#include "shell/hud/GameHudLayout.h"

namespace L = GameHudLayout;

void BottomPanelUi::OnClickSettingBarBtn() {
  if (isPanelUp)
    PanelDown();
  else
    PanelUp();
}

void BottomPanelUi::PanelUp() {
  if (isPanelUp || isHidden_) return;
  isPanelUp = true;
  MoveTo(panelHeightSize);
  SwallowTouches(true);
  RenewBarArrow();
}

void BottomPanelUi::Update(float) {
  const InputState& in = world().input();
  if (in.KeyDownThisStep(Key::Escape) || in.KeyDownThisStep(Key::Back)) PanelDown();
}

void BottomPanelUi::PanelDown() {
  // Also guards the hidden state: HidePanel clears isPanelUp, so a later Escape can't bring the
  // drawer back to 0.
  if (!isPanelUp) return;
  isPanelUp = false;
  MoveTo(0);
  SwallowTouches(false);
  RenewBarArrow();
}

void BottomPanelUi::HidePanel() {
  if (isHidden_) return;
  isHidden_ = true;
  isPanelUp = false;
  // The strip is 90 units high, so at -140 its top edge lies 50 units below the screen.
  MoveTo(L::kPanelHiddenY);
  SwallowTouches(false);
  RenewBarArrow();
}

void BottomPanelUi::RenewBarArrow() {
  // Without the down look (an older sheet) the bar keeps the one it has.
  if (!settingBarImage || !barUpSprite || !barDownSprite) return;
  settingBarImage->sprite = isPanelUp ? barDownSprite : barUpSprite;
}

void BottomPanelUi::SwallowTouches(bool on) {
  LI_CHECK(swallowTouchPanelObj, "the bottom panel is built with its touch shield");
  swallowTouchPanelObj->SetActive(on);
}

void BottomPanelUi::MoveTo(float y) {
  RectTransform* rect = node().GetComponent<RectTransform>();
  LI_CHECK(rect, "the bottom panel is a widget");
  World& w = world();
  // Two slides must not write the same position; the new one starts from wherever the old one
  // stopped.
  w.tweens().Kill(rect);
  TweenShortcuts::AnchoredMove(w, *rect, {rect->anchoredPosition.x, y}, L::kPanelMoveSec)
      .SetEase(Ease::InOutCubic);
}
