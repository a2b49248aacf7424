/*
 * Routes pointer input to widgets: a hit test finds the topmost blocking widget, and a walk up its
 * ancestors finds the handler that will own the press. From then on moves and the release go to
 * that captured handler, wherever the pointer is, until the release, a hand-over to a scrolling
 * ancestor or the handler's removal. Wheel events need no press and go straight to the nearest
 * scroller. Each hit test lays out the canvases first, so handlers may read current rectangles.
 */
#include "engine/core/UiEvents.h"

#include <algorithm>

#include "engine/core/Ui.h"
#include "engine/core/Widgets.h"
#include "engine/core/World.h"

namespace {
// How far a press on a button inside a scroll view moves before it becomes the view's drag: a
// share of the screen's shorter side (about 13 px on a 1080 px wide phone), at least 6 px.
constexpr float kDragSlopShare = 0.012f;
// Takes over where the share gets too small: a shorter side of 400 px gives 4.8 px, so 6 px is
// used.
constexpr float kMinDragSlopPx = 6;

bool Blocks(Node& node) {
  if (Image* image = node.GetComponent<Image>(); image && image->enabled && image->raycastTarget)
    return true;
  if (Text* text = node.GetComponent<Text>(); text && text->enabled && text->raycastTarget)
    return true;
  return false;
}

// Depth first with the last child first, and the node itself after its children, so the result is
// the widget on top. A child reaching outside its parent's rectangle can still be hit unless a
// mask cuts it; an inactive node hides its whole subtree.
Node* HitInTree(Node& node, Vec2 p) {
  if (!node.activeSelf()) return nullptr;
  // What a mask cuts away cannot be touched either.
  if (node.GetComponent<RectMask>()) {
    RectTransform* mask = node.GetComponent<RectTransform>();
    if (mask && !mask->rect().Contains(p)) return nullptr;
  }
  for (auto it = node.children().rbegin(); it != node.children().rend(); ++it)
    if (Node* hit = HitInTree(**it, p)) return hit;
  RectTransform* rt = node.GetComponent<RectTransform>();
  if (rt && Blocks(node) && rt->rect().Contains(p)) return &node;
  return nullptr;
}

// Within one node the first handler in component order wins. owner receives the node it sits on
// and is left untouched when there is none.
PointerHandler* HandlerFor(Node* node, Node** owner) {
  for (Node* n = node; n; n = n->parent())
    for (const auto& c : n->components())
      if (auto* h = dynamic_cast<PointerHandler*>(c.get())) {
        *owner = n;
        return h;
      }
  return nullptr;
}

// A node counts as under itself, and a null node is under nothing, so a pointer over no widget
// reads as outside.
bool IsUnder(const Node* node, const Node* ancestor) {
  for (const Node* n = node; n; n = n->parent())
    if (n == ancestor) return true;
  return false;
}

// The nearest handler at or above node that scrolls.
PointerHandler* ScrollerAt(Node* node, Node** owner) {
  for (Node* n = node; n; n = n->parent())
    for (const auto& c : n->components())
      if (auto* h = dynamic_cast<PointerHandler*>(c.get()); h && h->TakesDrag()) {
        *owner = n;
        return h;
      }
  return nullptr;
}
}  // namespace

Node* WidgetAt(World& world, Vec2 screenPxTopLeft) {
  UiLayout::Run(world);
  const Vec2 p = UiLayout::ToTopLeft(screenPxTopLeft, world.screen().heightPx);
  Node* best = nullptr;
  int bestOrder = 0;
  for (Node* root : {&world.keptRoot(), &world.sceneRoot()}) {
    std::vector<Node*> stack{root};
    while (!stack.empty()) {
      Node* n = stack.back();
      stack.pop_back();
      if (!n->activeSelf()) continue;
      // The search stops at a canvas: one nested inside it is tested as part of the outer tree,
      // and its own sortOrder is not looked at.
      if (Canvas* canvas = n->GetComponent<Canvas>()) {
        if (Node* hit = HitInTree(*n, p); hit && (!best || canvas->sortOrder >= bestOrder)) {
          best = hit;
          bestOrder = canvas->sortOrder;
        }
        continue;
      }
      for (const auto& child : n->children()) stack.push_back(child.get());
    }
  }
  return best;
}

bool UiEvents::Feed(World& world, const InputEvent& e) {
  const PointerEventData data{e.positionPx};
  switch (e.type) {
    case InputEvent::Type::PointerDown: {
      Node* hit = WidgetAt(world, e.positionPx);
      if (!hit) return false;
      Node* owner = nullptr;
      PointerHandler* handler = HandlerFor(hit, &owner);
      if (!handler) return true;  // a blocking widget swallows the touch
      pressed_ = handler;
      pressedNode_ = owner;
      pressedAt_ = e.positionPx;
      inside_ = true;
      handler->OnPointerDown(data);
      world.RequestRedraw();
      return true;
    }
    case InputEvent::Type::PointerMove: {
      if (!pressed_) return false;
      // Comes before the inside test and OnDrag, so after a hand-over both already work with the
      // scroller, and this same move scrolls it.
      HandOverToScroller(world, data);
      const bool nowInside = IsUnder(WidgetAt(world, e.positionPx), pressedNode_);
      if (nowInside != inside_) {
        inside_ = nowInside;
        if (nowInside)
          pressed_->OnPointerEnter(data);
        else
          pressed_->OnPointerExit(data);
      }
      pressed_->OnDrag(data);
      return true;
    }
    case InputEvent::Type::PointerUp: {
      if (!pressed_) return false;
      PointerHandler* handler = pressed_;
      const bool over = IsUnder(WidgetAt(world, e.positionPx), pressedNode_);
      // The capture ends before the callbacks run, so they see no press in progress.
      // World::Destroy only queues a node, so a handler that destroys itself in OnPointerUp still
      // exists for the click.
      pressed_ = nullptr;
      pressedNode_ = nullptr;
      handler->OnPointerUp(data);
      if (over) handler->OnPointerClick(data);
      world.RequestRedraw();
      return true;
    }
    case InputEvent::Type::Wheel: {
      Node* owner = nullptr;
      PointerHandler* scroller = ScrollerAt(WidgetAt(world, e.positionPx), &owner);
      if (!scroller) return false;
      scroller->OnScroll(data, e.wheel);
      world.RequestRedraw();
      return true;
    }
    default: return false;
  }
}

void UiEvents::HandOverToScroller(World& world, const PointerEventData& data) {
  if (pressed_->TakesDrag() || !pressedNode_) return;
  const ScreenSize& s = world.screen();
  const float slop = std::max(kMinDragSlopPx,
                              kDragSlopShare * static_cast<float>(std::min(s.widthPx, s.heightPx)));
  if ((data.positionPx - pressedAt_).Length() < slop) return;
  Node* owner = nullptr;
  PointerHandler* scroller = ScrollerAt(pressedNode_->parent(), &owner);
  if (!scroller) return;
  // The button lets go without a click; the view takes the press from where it began.
  pressed_->OnPointerExit(data);
  pressed_->OnPointerUp(data);
  pressed_ = scroller;
  pressedNode_ = owner;
  inside_ = true;
  // Starting from the old press point loses no distance: pressed at y 500 and now at 480, the
  // scroller's first OnDrag covers the whole 20 px.
  scroller->OnPointerDown({pressedAt_});
}

// Drops the press without sending exit or up, for a node that is about to be freed. It covers
// handlers anywhere below node too.
void UiEvents::Forget(const Node& node) {
  if (pressedNode_ && IsUnder(pressedNode_, &node)) {
    pressed_ = nullptr;
    pressedNode_ = nullptr;
  }
}
