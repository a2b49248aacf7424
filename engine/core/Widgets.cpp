/*
 * Turns captured pointer events, wheel turns and keys into widget state and redraw requests.
 * Buttons and toggles change their image and run callbacks; a slider maps the pointer's x to a
 * value and passes it through SetValue, as code does. In a scroll view the drag, wheel, keys and
 * glide all end in MoveBy, which clamps the content to the view. A drag also measures the velocity
 * that Update spends after release.
 */
#include "engine/core/Widgets.h"

#include "engine/core/Ui.h"
#include "engine/core/UiEvents.h"
#include "engine/core/World.h"

// The looksPressed_ check keeps a repeated press from darkening twice: 1 becomes 0.78, and a
// second pass would save 0.78 as normal and show 0.61. The colour saved at the press is put back
// on release, replacing any colour set on the image in between.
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
// Does not ask for interactable, so a button disabled while held still gets its normal colour
// back.
void Button::OnPointerUp(const PointerEventData&) {
  SetPressedLook(false);
}
// Enter is sent only while this button holds the press, so this restores the look after the
// pointer slid off and came back; it is no hover effect.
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

// An unchanged value ends here, without a callback, so a listener may set the same value again
// without looping. The sprite is renewed before listeners run.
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

// Needed after isOn or the sprites are assigned directly, since SetIsOn returns early for an equal
// value.
void Toggle::RenewGraphic() {
  if (graphic) graphic->sprite = isOn ? onSprite : offSprite;
  if (World* w = node().world()) w->RequestRedraw();
}

#include <algorithm>
#include <cmath>

// ---- Slider -----------------------------------------------------------------------------

void Slider::SetValue(float v, bool notify) {
  // Sorting the ends lets a range run backwards, as std::clamp needs low before high: from 10 to
  // 0, the value 2.5 gives t = -7.5 / -10 = 0.75.
  v = std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
  if (v == value_) return;
  value_ = v;
  const float t = maxValue != minValue ? (value_ - minValue) / (maxValue - minValue) : 0;
  if (fill) fill->fillAmount = t;
  if (handle) {
    if (RectTransform* own = node().GetComponent<RectTransform>()) {
      const UiRect r = own->rect();
      UiLayout::Run(world());
      handle->SetScreenPosition({r.x + r.w * t, r.y + r.h / 2});
    }
  }
  if (World* w = node().world()) w->RequestRedraw();
  if (notify && onValueChanged) onValueChanged(value_);
}

// Only x is used, which is the same in top left and bottom left coordinates. With the rectangle at
// x 100, 400 px wide, a pointer at 200 gives t 0.25, or 2 on a range of 0 to 8. A rectangle
// without width is refused, as it would divide by zero.
void Slider::SetFromPointer(const PointerEventData& e) {
  RectTransform* own = node().GetComponent<RectTransform>();
  if (!interactable || !own) return;
  const UiRect r = own->rect();
  if (r.w <= 0) return;
  const float t = std::clamp((e.positionPx.x - r.x) / r.w, 0.0f, 1.0f);
  SetValue(minValue + (maxValue - minValue) * t);
}

void Slider::OnPointerDown(const PointerEventData& e) {
  SetFromPointer(e);
}
void Slider::OnDrag(const PointerEventData& e) {
  SetFromPointer(e);
}

// ---- ScrollView -------------------------------------------------------------------------

namespace {
// Pointer positions come with the origin at the top; canvas y runs up.
Vec2 ToCanvasDelta(Vec2 fromPx, Vec2 toPx, float scale) {
  // A scale of zero falls back to 1 to avoid dividing by it. At scale 0.5 a finger moving up 30 px
  // gives y +60, which scrolls further down the content.
  const float s = scale > 0 ? scale : 1;
  return {(toPx.x - fromPx.x) / s, -(toPx.y - fromPx.y) / s};
}
}  // namespace

// Takes sizeDelta as the content's full size, which holds when its anchors coincide rather than
// stretch. Content 1000 high in a view of 600 may move y from 0 to 400; content that fits is
// pinned at 0. An axis that does not scroll passes through unchanged.
Vec2 ScrollView::ClampedPosition(Vec2 p) const {
  RectTransform* view = node().GetComponent<RectTransform>();
  if (!view || !content) return p;
  const float s = view->scale() > 0 ? view->scale() : 1;
  const float viewW = view->rect().w / s, viewH = view->rect().h / s;
  const float extraW = std::max(0.0f, content->sizeDelta.x - viewW);
  const float extraH = std::max(0.0f, content->sizeDelta.y - viewH);
  // Content anchored at the view's top left: x runs 0 .. -extraW, y runs 0 .. +extraH.
  return {horizontal ? std::clamp(p.x, -extraW, 0.0f) : p.x,
          vertical ? std::clamp(p.y, 0.0f, extraH) : p.y};
}

void ScrollView::MoveBy(Vec2 d) {
  if (!content) return;
  Vec2 p = content->anchoredPosition;
  if (horizontal) p.x += d.x;
  if (vertical) p.y += d.y;
  content->anchoredPosition = ClampedPosition(p);
  world().RequestRedraw();
}

void ScrollView::OnPointerDown(const PointerEventData& e) {
  dragging_ = true;
  lastPointer_ = e.positionPx;
  // Touching the view stops a glide at once.
  velocity_ = {};
  lastDragTime_ = world().clock().realTimeSec();
}

void ScrollView::OnDrag(const PointerEventData& e) {
  if (!dragging_) return;
  RectTransform* view = node().GetComponent<RectTransform>();
  const Vec2 d = ToCanvasDelta(lastPointer_, e.positionPx, view ? view->scale() : 1);
  lastPointer_ = e.positionPx;
  MoveBy(d);
  const double now = world().clock().realTimeSec();
  // The floor of 1/60 s keeps the division finite when two moves share one clock time.
  const float dt = static_cast<float>(std::max(now - lastDragTime_, 1.0 / 60.0));
  lastDragTime_ = now;
  // Blends towards the newest speed to smooth out jitter: from rest, 10 units in 1/60 s is 600 per
  // second, and 480 is stored.
  velocity_ = Lerp(velocity_, d * (1.0f / dt), 0.8f);
}

void ScrollView::OnPointerUp(const PointerEventData&) {
  dragging_ = false;
  // A finger held still before it lifts throws nothing.
  if (world().clock().realTimeSec() - lastDragTime_ > kStillSec) velocity_ = {};
}

void ScrollView::MoveAlong(float amount) {
  // Content y grows as the view scrolls down; content x shrinks as it scrolls right.
  MoveBy(horizontal && !vertical ? Vec2{-amount, 0} : Vec2{0, amount});
}

void ScrollView::OnScroll(const PointerEventData&, Vec2 notches) {
  velocity_ = {};
  // A wheel turned towards the user (y < 0) or to the right moves on down the content.
  MoveAlong((-notches.y + (horizontal && !vertical ? notches.x : 0)) * wheelStep);
}

// Tests the view's middle as a pointer there would. Some widget that blocks the pointer must lie
// there, the view's own or one below it; otherwise the answer is false.
bool ScrollView::Uncovered() {
  RectTransform* view = node().GetComponent<RectTransform>();
  if (!view) return false;
  UiLayout::Run(world());  // the view's rectangle as it stands now
  const UiRect& r = view->rect();
  const Vec2 middle =
      UiLayout::ToTopLeft({r.x + r.w / 2, r.y + r.h / 2}, world().screen().heightPx);
  for (Node* n = WidgetAt(world(), middle); n; n = n->parent())
    if (n == &node()) return true;
  return false;
}

void ScrollView::TakeKeys(float dtSec) {
  const InputState& in = world().input();
  const bool across = horizontal && !vertical;
  // Each key with the way it moves: -1 back towards the start, +1 on towards the end.
  struct Arrow {
    Key key;
    float sign;
  };
  const Arrow arrows[] = {{Key::Up, -1},
                          {Key::Down, 1},
                          {Key::Left, across ? -1.0f : 0},
                          {Key::Right, across ? 1.0f : 0}};
  float move = 0;
  bool pressed = false;
  for (const Arrow& a : arrows) {
    if (a.sign == 0) continue;
    // The step a key goes down moves by the whole keyStep; later steps move by time, about 27
    // units at 1600 per second and 1/60 s.
    if (in.KeyDownThisStep(a.key))
      move += a.sign * keyStep;
    else if (in.KeyHeld(a.key))
      move += a.sign * keySpeed * dtSec;
    else
      continue;
    pressed = true;
  }
  for (Key k : {Key::PageUp, Key::PageDown, Key::Home, Key::End}) pressed |= in.KeyDownThisStep(k);
  // Asked last because it runs a layout and a hit test, which steps without a key should not pay
  // for.
  if (!pressed || !Uncovered()) return;
  // Not null here: Uncovered returns false for a view without a rectangle.
  RectTransform* view = node().GetComponent<RectTransform>();
  const float s = view->scale() > 0 ? view->scale() : 1;
  // A tenth of the view stays visible across a page move.
  const float page = 0.9f * (across ? view->rect().w : view->rect().h) / s;
  if (in.KeyDownThisStep(Key::PageUp)) move -= page;
  if (in.KeyDownThisStep(Key::PageDown)) move += page;
  constexpr float kAll = 1e9f;  // clamped at the edge
  if (in.KeyDownThisStep(Key::Home)) move = -kAll;
  if (in.KeyDownThisStep(Key::End)) move = kAll;
  if (move == 0) return;
  velocity_ = {};
  MoveAlong(move);
}

void ScrollView::Update(float dtSec) {
  if (!dragging_) TakeKeys(dtSec);
  if (dragging_ || (velocity_.x == 0 && velocity_.y == 0) || dtSec <= 0) return;
  // Kept to notice an edge: when clamping leaves the position unchanged, the glide ends.
  const Vec2 before = content ? content->anchoredPosition : Vec2{};
  MoveBy(velocity_ * dtSec);
  // Raising the rate to dtSec makes the slowdown independent of the step length: 1000 falls to
  // about 135 after one second, in one step or in sixty.
  velocity_ = velocity_ * std::pow(decelerationRate, dtSec);
  // Stop at an edge, or once the glide is too slow to see.
  if ((content && content->anchoredPosition == before) || velocity_.Length() < 1.0f) velocity_ = {};
  if (velocity_.x != 0 || velocity_.y != 0) world().HoldFramesForStep();
}

// Content 1000 high in a view of 600 with y at 100 gives 100 / 400 = 0.25; content that fits gives
// 0.
float ScrollView::NormalizedPosition() const {
  RectTransform* view = node().GetComponent<RectTransform>();
  if (!view || !content) return 0;
  const float s = view->scale() > 0 ? view->scale() : 1;
  const float extraH = std::max(0.0f, content->sizeDelta.y - view->rect().h / s);
  return extraH > 0 ? content->anchoredPosition.y / extraH : 0;
}
