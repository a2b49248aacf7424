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

class RectTransform;

// A horizontal slider: a value between minValue and maxValue set by dragging along the
// widget; the fill image and the handle follow it.
class Slider final : public Component, public PointerHandler {
 public:
  float minValue = 0, maxValue = 1;
  bool interactable = true;
  std::function<void(float)> onValueChanged;
  Image* fill = nullptr;            // a horizontal fill image showing the value
  RectTransform* handle = nullptr;  // moved along the slider

  float value() const { return value_; }
  void SetValue(float v, bool notify = true);
  void OnPointerDown(const PointerEventData& e) override;
  void OnDrag(const PointerEventData& e) override;

 private:
  void SetFromPointer(const PointerEventData& e);
  float value_ = 0;
};

// Clips everything below it to its own rectangle.
class RectMask final : public Component {};

// Draws everything below it (its own widgets included) into a texture of its rectangle's
// size, shown as one picture: a stack of layers (a character's figure) then costs the frame
// one picture, and moving it (a scrolled grid) draws the texture again without composing it
// anew. What lies outside the rectangle is cut off.
class UiComposedGroup final : public Component {};

// A scroll view: its content (a child widget taller or wider than the view) is dragged, keeps
// gliding after release with a deceleration, and never leaves the view's edges. The mouse
// wheel over it scrolls it, and so do the arrow keys, Page Up / Page Down, Home and End while
// no other widget covers the view's middle (the view on top takes them). A horizontal view
// takes the wheel's turns and Up / Down as moves along its length.
class ScrollView final : public Component, public PointerHandler {
 public:
  RectTransform* content = nullptr;
  bool vertical = true;
  bool horizontal = false;
  float decelerationRate = 0.135f;  // velocity kept after one second of gliding
  float wheelStep = 160;            // canvas units per wheel notch
  float keyStep = 160;              // canvas units per arrow key press
  float keySpeed = 1600;            // canvas units per second while an arrow key is held
  // A drag whose finger rested this long before lifting does not glide on.
  static constexpr double kStillSec = 0.1;

  void OnPointerDown(const PointerEventData& e) override;
  void OnDrag(const PointerEventData& e) override;
  void OnPointerUp(const PointerEventData& e) override;
  void OnScroll(const PointerEventData& e, Vec2 notches) override;
  bool TakesDrag() const override { return true; }
  void Update(float dtSec) override;
  Vec2 velocity() const { return velocity_; }
  // 0 at the top (or left), 1 at the bottom (or right).
  float NormalizedPosition() const;

 private:
  void MoveBy(Vec2 deltaCanvas);
  // Moves along the view's length (down or to the right for positive amounts).
  void MoveAlong(float amount);
  void TakeKeys(float dtSec);
  bool Uncovered();
  Vec2 ClampedPosition(Vec2 anchored) const;
  bool dragging_ = false;
  Vec2 lastPointer_;
  Vec2 velocity_;  // canvas units per second
  double lastDragTime_ = 0;
};
