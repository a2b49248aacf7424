#include "engine/core/SceneDraw.h"

#include <algorithm>
#include <vector>

#include "engine/core/ComposedGroup.h"
#include "engine/core/Drawable.h"
#include "engine/core/Ui.h"
#include "engine/core/Widgets.h"
#include "engine/core/World.h"

namespace {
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

ClipRect Intersect(const ClipRect& a, const ClipRect& b) {
  if (!a.enabled) return b;
  if (!b.enabled) return a;
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  return {true, x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

void CollectCanvas(Node& node, DrawContext& context) {
  if (!node.activeSelf()) return;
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
  UiLayout::Run(world);
  std::stable_sort(canvases.begin(), canvases.end(), [](Node* a, Node* b) {
    return a->GetComponent<Canvas>()->sortOrder < b->GetComponent<Canvas>()->sortOrder;
  });
  for (Node* canvas : canvases) CollectCanvas(*canvas, context);
  list.Sort();
}
}  // namespace SceneDraw
