// A press-and-hold flag for a button: true while a pointer is down on it.
#pragma once

#include "engine/core/Node.h"
#include "engine/core/UiEvents.h"

class BtnCtrl final : public Component, public PointerHandler {
 public:
  bool isBtnDown = false;
  void OnPointerDown(const PointerEventData&) override { isBtnDown = true; }
  void OnPointerUp(const PointerEventData&) override { isBtnDown = false; }
};
