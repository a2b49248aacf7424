// Pointer events on widgets. A pointer going down picks the topmost active widget that
// blocks the pointer; the event goes to the first handler on that widget or its ancestors.
// The press is captured by that handler: it gets the move, exit, enter and up events of the
// same pointer, and a click when the pointer comes up still over it.
#pragma once

#include "engine/core/Input.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"

struct PointerEventData {
  Vec2 positionPx;  // screen pixels, origin top left
};

class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  virtual void OnPointerDown(const PointerEventData&) {}
  virtual void OnPointerUp(const PointerEventData&) {}
  virtual void OnPointerEnter(const PointerEventData&) {}
  virtual void OnPointerExit(const PointerEventData&) {}
  virtual void OnPointerClick(const PointerEventData&) {}
  virtual void OnDrag(const PointerEventData&) {}
  // A wheel turned over the widget (notches; y away from the user).
  virtual void OnScroll(const PointerEventData&, Vec2 notches) { (void)notches; }
  // True for a handler that scrolls: a press on a button inside it that turns into a drag is
  // handed over to it, and the wheel over its children reaches it.
  virtual bool TakesDrag() const { return false; }
};

class World;

class UiEvents {
 public:
  // Routes one input event; returns true when a widget took it.
  bool Feed(World& world, const InputEvent& e);
  // The handler holding the press, if any (tests).
  PointerHandler* pressed() const { return pressed_; }
  // Forgets a handler that is going away.
  void Forget(const Node& node);

 private:
  // Hands the press over to a scrolling ancestor once the pointer has moved far enough.
  void HandOverToScroller(World& world, const PointerEventData& data);

  PointerHandler* pressed_ = nullptr;
  Node* pressedNode_ = nullptr;
  Vec2 pressedAt_;
  bool inside_ = false;
};

// The widget node under a screen point (pixels, origin top left), topmost first; null when
// the point is over no widget that blocks the pointer.
Node* WidgetAt(World& world, Vec2 screenPxTopLeft);
