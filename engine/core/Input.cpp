/*
 * Folds input events into held state, which lasts across steps, and per-step presses and releases,
 * which EndStep clears. FitsThisStep tells whether an event can join the current step without
 * hiding an earlier one; it must be asked before Feed, which does not check it.
 */
#include "engine/core/Input.h"

#include <algorithm>

bool InputState::Feed(const InputEvent& e) {
  switch (e.type) {
    case InputEvent::Type::PointerDown:
      if (held_) return false;  // one pointer at a time
      held_ = true;
      downThisStep_ = true;
      position_ = e.positionPx;
      return true;
    case InputEvent::Type::PointerMove: position_ = e.positionPx; return true;
    case InputEvent::Type::PointerUp:
      // A release without an accepted press is dropped, so upThisStep_ is never set for it.
      if (!held_) return false;
      held_ = false;
      upThisStep_ = true;
      position_ = e.positionPx;
      return true;
    case InputEvent::Type::KeyDown:
      if (std::find(keysHeld_.begin(), keysHeld_.end(), e.key) != keysHeld_.end())
        return false;  // repeat
      keysHeld_.push_back(e.key);
      keysDown_.push_back(e.key);
      return true;
    case InputEvent::Type::KeyUp:
      // keysDown_ is left alone, so a key pressed and released within one step still reads as
      // pressed in that step.
      keysHeld_.erase(std::remove(keysHeld_.begin(), keysHeld_.end(), e.key), keysHeld_.end());
      return true;
    case InputEvent::Type::FocusLost: focused_ = false; return true;
    case InputEvent::Type::FocusGained: focused_ = true; return true;
    case InputEvent::Type::ScreenChanged:
    case InputEvent::Type::Wheel: return false;  // the widgets take the wheel
  }
  return false;
}

bool InputState::FitsThisStep(const InputEvent& e) const {
  // After a pointer press or release nothing more fits, not even a move, so position_ stays where
  // the press or release happened.
  if (downThisStep_ || upThisStep_) return false;
  if (e.type == InputEvent::Type::KeyDown) return !KeyDownThisStep(e.key);
  return true;
}

void InputState::EndStep() {
  // Only the per-step marks are reset; held_ and keysHeld_ last until their release events.
  downThisStep_ = upThisStep_ = false;
  keysDown_.clear();
}

bool InputState::KeyDownThisStep(Key k) const {
  return std::find(keysDown_.begin(), keysDown_.end(), k) != keysDown_.end();
}

bool InputState::KeyHeld(Key k) const {
  return std::find(keysHeld_.begin(), keysHeld_.end(), k) != keysHeld_.end();
}
