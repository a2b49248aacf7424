/*
 * Build walks the kept root, then the scene root, passing one DrawContext down so that drawables
 * append to the same list and share its sequence counter. Canvases met on the way are only noted;
 * they are drawn after layout has run, in sort order, with context.clip narrowed by masks on the
 * way down. A composed canvas group collects into a list of its own, which is stored in the
 * frame's list and shown through a single item. The finished list is sorted last.
 */
#include "engine/core/SceneDraw.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/ComposedGroup.h"
#include "engine/core/Drawable.h"
#include "engine/core/Ui.h"
#include "engine/core/Widgets.h"
#include "engine/core/World.h"

namespace {
// An inactive node hides its whole subtree. The walk stops at a canvas, so a canvas nested in
// another is not noted by itself: CollectCanvas reaches it as an ordinary child and its own
// sortOrder plays no part.
void CollectWorld(Node& node, DrawContext& context, std::vector<Node*>& canvases) {
  if (!node.activeSelf()) return;
  if (node.GetComponent<Canvas>()) {
    canvases.push_back(&node);
    return;
  }
  if (ComposedGroup* group = node.GetComponent<ComposedGroup>()) {
    group->CollectDraw(context);  // draws its whole subtree into its texture
    return;
  }
  for (const auto& component : node.components())
    if (auto* drawable = dynamic_cast<Drawable*>(component.get())) drawable->CollectDraw(context);
  for (const auto& child : node.children()) CollectWorld(*child, context, canvases);
}

// A disabled clip means no limit, so the other one wins. Rectangles that do not meet give an
// enabled clip of zero size, not a disabled one: x 0..10 and 20..30 give x0 = 20, x1 = 10 and a
// width of 0.
ClipRect Intersect(const ClipRect& a, const ClipRect& b) {
  if (!a.enabled) return b;
  if (!b.enabled) return a;
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  return {true, x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

void CollectCanvas(Node& node, DrawContext& context);

// Coordinates inside a composed group, to a 64th of a pixel: the same picture wherever the
// group stands, so a group that only moves is not composed again.
float Snap(float v) {
  return std::round(v * 64.0f) / 64.0f;
}

void ComposeCanvasGroup(Node& node, DrawContext& context) {
  RectTransform* rt = node.GetComponent<RectTransform>();
  if (!rt) return;
  const UiRect& r = rt->rect();
  const int widthPx = static_cast<int>(std::ceil(r.w)), heightPx = static_cast<int>(std::ceil(r.h));
  if (widthPx <= 0 || heightPx <= 0) return;
  // UI rects measure y upwards from the bottom, draw items downwards from the top. On a screen 720
  // high, a rect with y = 100 and h = 50 has its top at 720 - 150 = 570.
  const Vec2 origin{r.x, static_cast<float>(context.screen.heightPx) - (r.y + r.h)};
  DrawList sub;
  // The inner context starts with sequence 0 and no clip, so the group's content does not depend
  // on what was drawn before it. The clip around the group goes on the single item below instead.
  DrawContext inner{context.world, sub, 0, {}, context.camera, context.screen, context.groupRoot};
  // The group's own widgets, then its children, as the canvas would draw them.
  for (const auto& component : node.components())
    if (auto* drawable = dynamic_cast<Drawable*>(component.get())) drawable->CollectDraw(inner);
  for (const auto& child : node.children()) CollectCanvas(*child, inner);
  if (sub.items.empty()) return;
  for (DrawItem& item : sub.items) {
    for (Vec2& c : item.corners) c = {Snap(c.x - origin.x), Snap(c.y - origin.y)};
    if (item.kind == DrawItem::Kind::Text) {
      item.boxX = Snap(item.boxX - origin.x);
      item.boxY = Snap(item.boxY - origin.y);
    }
    item.clip = {};
  }
  DrawList::Composed composed;
  composed.widthPx = widthPx;
  composed.heightPx = heightPx;
  composed.items = std::move(sub.items);
  // Taken before the push, so it is the index of the entry about to be added; the item's sprite
  // handle refers to it by kComposedAtlasBase + index.
  const uint32_t index = static_cast<uint32_t>(context.list.composed.size());
  context.list.composed.push_back(std::move(composed));
  DrawItem item;
  item.screenSpace = true;
  item.sequence = context.sequence++;
  item.clip = context.clip;
  item.sprite = SpriteHandle{kComposedAtlasBase + index, 0};
  item.srcW = static_cast<float>(widthPx);
  item.srcH = static_cast<float>(heightPx);
  // The quad uses the rounded-up size, not the rect's, so one texture pixel covers one screen
  // pixel: a rect 100.3 wide gets a texture and a quad both 101 wide.
  const float x1 = origin.x + static_cast<float>(widthPx),
              y1 = origin.y + static_cast<float>(heightPx);
  item.corners[0] = origin;
  item.corners[1] = {x1, origin.y};
  item.corners[2] = {x1, y1};
  item.corners[3] = {origin.x, y1};
  context.list.items.push_back(item);
}

void CollectCanvas(Node& node, DrawContext& context) {
  if (!node.activeSelf()) return;
  if (node.GetComponent<UiComposedGroup>()) {
    ComposeCanvasGroup(node, context);
    return;
  }
  // Restored at the end, so a mask limits this node's own widgets and its subtree but not its
  // siblings.
  const ClipRect outer = context.clip;
  if (node.GetComponent<RectMask>())
    if (RectTransform* rt = node.GetComponent<RectTransform>()) {
      const UiRect& r = rt->rect();
      const float top = static_cast<float>(context.world.screen().heightPx) - (r.y + r.h);
      context.clip = Intersect(outer, {true, r.x, top, r.w, r.h});
    }
  for (const auto& component : node.components())
    if (auto* drawable = dynamic_cast<Drawable*>(component.get())) drawable->CollectDraw(context);
  for (const auto& child : node.children()) CollectCanvas(*child, context);
  context.clip = outer;
}
}  // namespace

namespace SceneDraw {
void Build(World& world, DrawList& list) {
  list.Clear();
  list.clearColor = world.camera().background;
  DrawContext context{world, list, 0, {}, world.camera(), world.screen(), nullptr};
  std::vector<Node*> canvases;
  CollectWorld(world.keptRoot(), context, canvases);
  CollectWorld(world.sceneRoot(), context, canvases);
  // Must come before the canvases are collected, because masks and composed groups read the rects
  // of their RectTransform there.
  UiLayout::Run(world);
  // Stable, so canvases with equal sortOrder keep the order they were found in, those under the
  // kept root first.
  std::stable_sort(canvases.begin(), canvases.end(), [](Node* a, Node* b) {
    return a->GetComponent<Canvas>()->sortOrder < b->GetComponent<Canvas>()->sortOrder;
  });
  for (Node* canvas : canvases) CollectCanvas(*canvas, context);
  list.Sort();
}
}  // namespace SceneDraw
