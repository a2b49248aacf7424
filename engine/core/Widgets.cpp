#include "engine/core/Widgets.h"

#include "engine/core/Ui.h"
#include "engine/core/World.h"

void Button::SetPressedLook(bool pressed) {
  if (!targetGraphic || pressed == looksPressed_) return;
  if (pressed) {
    normalColor_ = targetGraphic->color;
    targetGraphic->color = normalColor_ * pressedColor;
  } else {
    targetGraphic->color = normalColor_;
  }
  looksPressed_ = pressed;
  if (World* w = node().world()) w->RequestRedraw();
}

void Button::OnPointerDown(const PointerEventData&) {
  if (interactable) SetPressedLook(true);
}
void Button::OnPointerUp(const PointerEventData&) {
  SetPressedLook(false);
}
void Button::OnPointerEnter(const PointerEventData&) {
  if (interactable) SetPressedLook(true);
}
void Button::OnPointerExit(const PointerEventData&) {
  SetPressedLook(false);
}
void Button::OnPointerClick(const PointerEventData&) {
  Click();
}

void Button::Click() {
  if (interactable && onClick) onClick();
}

void Toggle::SetIsOn(bool on, bool notify) {
  if (isOn == on) return;
  isOn = on;
  RenewGraphic();
  if (notify && onValueChanged) onValueChanged(isOn);
}

void Toggle::OnPointerClick(const PointerEventData&) {
  if (!interactable) return;
  SetIsOn(!isOn);
  if (onClick) onClick();
}

void Toggle::RenewGraphic() {
  if (graphic) graphic->sprite = isOn ? onSprite : offSprite;
  if (World* w = node().world()) w->RequestRedraw();
}
