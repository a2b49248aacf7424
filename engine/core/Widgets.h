// Interactive widgets: Button (click), Toggle (on / off with a graphic per state).
#pragma once

#include <functional>

#include "common/Color.h"
#include "common/SpriteHandle.h"
#include "engine/core/Node.h"
#include "engine/core/UiEvents.h"

class Image;

class Button : public Component, public PointerHandler {
 public:
  std::function<void()> onClick;
  bool interactable = true;
  // Press look: the target image's colour is multiplied by pressedColor while held.
  Image* targetGraphic = nullptr;
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};

  void OnPointerDown(const PointerEventData&) override;
  void OnPointerUp(const PointerEventData&) override;
  void OnPointerEnter(const PointerEventData&) override;
  void OnPointerExit(const PointerEventData&) override;
  void OnPointerClick(const PointerEventData&) override;
  // Presses the button as a tap would (keyboard, bots).
  void Click();

 private:
  void SetPressedLook(bool pressed);
  Color normalColor_{1, 1, 1, 1};
  bool looksPressed_ = false;
};

class Toggle final : public Button {
 public:
  bool isOn = true;
  std::function<void(bool)> onValueChanged;
  // The image whose sprite shows the state, and the two sprites.
  Image* graphic = nullptr;
  SpriteHandle onSprite, offSprite;

  void SetIsOn(bool on, bool notify = true);
  void OnPointerClick(const PointerEventData&) override;
  void RenewGraphic();
};
