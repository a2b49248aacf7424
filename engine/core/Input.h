// Input as the game sees it: one pointer (a finger or the mouse), and keys. The platform
// feeds events in; scene code polls the state of the current step.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

enum class Key : uint8_t {
  None,
  Left,
  Right,
  Up,
  Down,
  Enter,
  Escape,
  Space,
  A,
  D,
  Back,
  PageUp,
  PageDown,
  Home,
  End
};

struct InputEvent {
  enum class Type : uint8_t {
    PointerDown,
    PointerMove,
    PointerUp,
    KeyDown,
    KeyUp,
    FocusLost,
    FocusGained,
    ScreenChanged,  // the window was resized or uncovered: the frame must be drawn again
    Wheel           // a mouse wheel turned with the pointer at positionPx
  };
  Type type = Type::PointerMove;
  Vec2 positionPx;  // screen pixels, origin top left
  Key key = Key::None;
  Vec2 wheel{};  // Wheel: notches turned, x to the right, y away from the user
};

class InputState {
 public:
  // Applies one event; returns false when it was ignored (a second finger, say).
  bool Feed(const InputEvent& e);
  // Whether the event can join this step without hiding one already applied: after a press or
  // a release every further event waits for the next step, as does a key pressed again.
  bool FitsThisStep(const InputEvent& e) const;
  // Called at the end of every step: the "this step" flags clear.
  void EndStep();

  bool PointerHeld() const { return held_; }
  bool PointerDownThisStep() const { return downThisStep_; }
  bool PointerUpThisStep() const { return upThisStep_; }
  Vec2 PointerPosition() const { return position_; }  // screen pixels, origin top left
  bool KeyDownThisStep(Key k) const;
  bool KeyHeld(Key k) const;
  bool focused() const { return focused_; }
  // True while anything is held: the loop keeps stepping.
  bool Active() const { return held_ || !keysHeld_.empty(); }

 private:
  bool held_ = false, downThisStep_ = false, upThisStep_ = false, focused_ = true;
  Vec2 position_;
  std::vector<Key> keysHeld_, keysDown_;
};
