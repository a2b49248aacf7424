// The pull bar of the bottom panel. While a pointer holds it, its two graphics (the bar and the
// panel it pulls, which read as one piece) darken to pressedColor; a click raises or lowers
// the panel.
#pragma once

#include <array>

#include "common/Color.h"
#include "engine/core/Node.h"
#include "engine/core/UiEvents.h"

class BottomPanelUi;
class Image;

class BottomPanelBarBtnUi final : public Component, public PointerHandler {
 public:
  static constexpr int kNoPointer = -99;

  BottomPanelUi* bottomPanelUi = nullptr;
  std::array<Image*, 2> graphics{};
  std::array<Color, 2> originColors{};
  Color pressedColor{0.82f, 0.82f, 0.82f, 1};
  int pointerId = kNoPointer;  // the pointer holding the bar

  // Takes the graphics and their present colours as the resting look.
  void SetGraphics(Image* bar, Image* panel);

  void OnPointerDown(const PointerEventData&) override;
  void OnPointerEnter(const PointerEventData&) override;
  void OnPointerExit(const PointerEventData&) override;
  void OnPointerUp(const PointerEventData&) override;
  void OnPointerClick(const PointerEventData&) override;

 private:
  // The one pointer the engine follows.
  static constexpr int kPrimaryPointer = 0;
  void TweenLook(bool pressed, float durationSec);
};
