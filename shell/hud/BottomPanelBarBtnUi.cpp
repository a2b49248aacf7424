/*
 * Darkens the bar and its panel while they are held, and passes a click on to the bottom panel.
 * Down stores the pointer, Enter and Exit change the look only during that hold, and Up ends it.
 * SetGraphics has to run first, because TweenLook derives both looks from the colours stored
 * there.
 */
#include "shell/hud/BottomPanelBarBtnUi.h"

#include "engine/core/TweenShortcuts.h"
#include "engine/core/Ui.h"
#include "engine/core/World.h"
#include "shell/hud/BottomPanelUi.h"
#include "shell/hud/GameHudLayout.h"

namespace L = GameHudLayout;

void BottomPanelBarBtnUi::SetGraphics(Image* bar, Image* panel) {
  graphics = {bar, panel};
  for (std::size_t i = 0; i < graphics.size(); ++i)
    originColors[i] = graphics[i] ? graphics[i]->color : L::kWhite;
}

void BottomPanelBarBtnUi::TweenLook(bool pressed, float durationSec) {
  World& w = world();
  for (std::size_t i = 0; i < graphics.size(); ++i) {
    Image* g = graphics[i];
    if (!g) continue;
    // Leaving the bar during the press tween would otherwise set two tweens on one colour.
    w.tweens().Kill(g);
    // Based on the stored resting colour, not the present one, so repeated presses don't darken it
    // further.
    const Color end = pressed ? pressedColor * originColors[i] : originColors[i];
    TweenShortcuts::Color(w, *g, end, durationSec);
  }
}

void BottomPanelBarBtnUi::OnPointerDown(const PointerEventData&) {
  if (pointerId != kNoPointer) return;
  pointerId = kPrimaryPointer;
  TweenLook(true, L::kBarPressSec);
}

void BottomPanelBarBtnUi::OnPointerEnter(const PointerEventData&) {
  if (pointerId == kPrimaryPointer) TweenLook(true, L::kBarPressSec);
}

void BottomPanelBarBtnUi::OnPointerExit(const PointerEventData&) {
  if (pointerId == kPrimaryPointer) TweenLook(false, L::kBarPressSec);
}

void BottomPanelBarBtnUi::OnPointerUp(const PointerEventData&) {
  if (pointerId != kPrimaryPointer) return;
  pointerId = kNoPointer;
  TweenLook(false, L::kBarReleaseSec);
}

void BottomPanelBarBtnUi::OnPointerClick(const PointerEventData&) {
  if (bottomPanelUi) bottomPanelUi->OnClickSettingBarBtn();
}
