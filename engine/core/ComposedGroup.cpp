#include "engine/core/ComposedGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"

namespace {
void CollectInto(Node& node, DrawContext& context, const std::vector<Node*>& skipped) {
  if (!node.activeSelf()) return;
  if (std::find(skipped.begin(), skipped.end(), &node) != skipped.end()) return;
  for (const auto& component : node.components())
    if (auto* drawable = dynamic_cast<Drawable*>(component.get());
        drawable && !dynamic_cast<ComposedGroup*>(drawable))
      drawable->CollectDraw(context);
  for (const auto& child : node.children()) CollectInto(*child, context, skipped);
}
}  // namespace

void ComposedGroup::CollectDraw(DrawContext& context) {
  if (tint.a <= 0 || textureWidthPx <= 0 || textureHeightPx <= 0) return;
  // The face's contents, in the group's own space: its centre at the texture's centre. The
  // texture is as large as the face appears on the screen, up to its set size.
  const WorldTransform t = node().GetTransformRelativeTo(context.groupRoot);
  const float onScreenPx =
      sizeUnits.y * std::fabs(t.scale.y) * context.camera.PixelsPerUnit(context.screen);
  const int heightPx = std::clamp(static_cast<int>(std::ceil(onScreenPx)), 1, textureHeightPx);
  const int widthPx = std::max(1, static_cast<int>(std::lround(static_cast<double>(heightPx) *
                                                               textureWidthPx / textureHeightPx)));
  DrawList::Composed composed;
  composed.widthPx = widthPx;
  composed.heightPx = heightPx;
  DrawList sub;
  Camera groupCamera;
  groupCamera.orthographicSize = sizeUnits.y / 2;
  DrawContext inner{context.world, sub, 0, {}, groupCamera, {widthPx, heightPx}, &node()};
  inner.clip = {true, 0, 0, static_cast<float>(widthPx), static_cast<float>(heightPx)};
  CollectInto(node(), inner, drawnOver);
  sub.Sort();
  composed.items = std::move(sub.items);
  const uint32_t index = static_cast<uint32_t>(context.list.composed.size());
  context.list.composed.push_back(std::move(composed));

  // The face itself, in the enclosing projection.
  const float hw = sizeUnits.x / 2, hh = sizeUnits.y / 2;
  const Vec3 local[4] = {{-hw, hh, 0}, {hw, hh, 0}, {hw, -hh, 0}, {-hw, -hh, 0}};
  DrawItem item;
  item.sprite = SpriteHandle{kComposedAtlasBase + index, 0};
  item.srcW = static_cast<float>(widthPx);
  item.srcH = static_cast<float>(heightPx);
  for (int i = 0; i < 4; ++i)
    item.corners[i] = context.camera.WorldToScreen(t.Apply(local[i]), context.screen);
  item.color = tint;
  item.layer = sortingLayer;
  item.order = sortingOrder;
  item.depth = t.position.z;
  item.sequence = context.sequence++;
  context.list.items.push_back(item);

  // What is drawn over the face sorts just after it and is cut by its outline.
  const std::size_t first = context.list.items.size();
  for (Node* over : drawnOver) CollectInto(*over, context, {});
  // In their own order, as they would lie on the face.
  DrawList over;
  over.items.assign(context.list.items.begin() + static_cast<std::ptrdiff_t>(first),
                    context.list.items.end());
  over.Sort();
  std::copy(over.items.begin(), over.items.end(),
            context.list.items.begin() + static_cast<std::ptrdiff_t>(first));
  uint32_t sequence = item.sequence;
  for (std::size_t i = first; i < context.list.items.size(); ++i) {
    context.list.items[i].sequence = ++sequence;
    DrawItem& o = context.list.items[i];
    o.layer = item.layer;
    o.order = item.order;
    o.depth = item.depth;
    o.color = o.color * tint;
    o.clipToOutline = true;
    std::copy(item.corners, item.corners + 4, o.outline);
  }
}
