/*
 * Turns a sprite component into one DrawItem: the quad is built in local space around the sprite's
 * pivot, moved by the node's transform and projected by the camera. Sorting layers are one shared
 * list of names, and a renderer stores only an index into it, so Define has to run before names
 * are turned into ids.
 */
#include "engine/core/SpriteRenderer.h"

#include <string>
#include <vector>

#include "engine/core/World.h"

namespace SortingLayers {
namespace {
std::vector<std::string>& Names() {
  static std::vector<std::string> names = {"Default"};
  return names;
}
}  // namespace

// The id is the position in the list, so 0 is the rearmost layer. An unknown name also gives 0.
int Id(std::string_view name) {
  const auto& names = Names();
  for (std::size_t i = 0; i < names.size(); ++i)
    if (names[i] == name) return static_cast<int>(i);
  return 0;
}

void Define(std::initializer_list<std::string_view> backToFront) {
  auto& names = Names();
  names.clear();
  for (std::string_view n : backToFront) names.emplace_back(n);
  if (names.empty()) names.emplace_back("Default");
}
}  // namespace SortingLayers

Vec2 SpriteRenderer::DrawnSize() const {
  if (size) return *size;
  World* w = node().world();
  return w ? w->atlases().WorldSize(sprite) : Vec2{};
}

void SpriteRenderer::CollectDraw(DrawContext& context) {
  if (!enabled || !sprite || color.a <= 0) return;
  const SpriteInfo* info = context.world.atlases().Info(sprite);
  if (!info) return;
  const Vec2 drawn = DrawnSize();
  const WorldTransform t = node().GetTransformRelativeTo(context.groupRoot);
  // The pivot is a fraction of the drawn size: pivot 0.5 with a width of 2 gives left -1 and right
  // 1.
  const float left = -info->pivot.x * drawn.x, right = left + drawn.x;
  const float bottom = -info->pivot.y * drawn.y, top = bottom + drawn.y;
  const Vec3 local[4] = {{left, top, 0}, {right, top, 0}, {right, bottom, 0}, {left, bottom, 0}};
  DrawItem item;
  item.sprite = sprite;
  item.srcX = static_cast<float>(info->x);
  item.srcY = static_cast<float>(info->y);
  item.srcW = static_cast<float>(info->w);
  item.srcH = static_cast<float>(info->h);
  // Mirrors by reading the source backwards: x 10 and width 32 become x 42 and width -32, while
  // the corners stay put.
  if (flipX) {
    item.srcX += item.srcW;
    item.srcW = -item.srcW;
  }
  if (flipY) {
    item.srcY += item.srcH;
    item.srcH = -item.srcH;
  }
  const Camera& camera = context.camera;
  const ScreenSize& screen = context.screen;
  for (int i = 0; i < 4; ++i) item.corners[i] = camera.WorldToScreen(t.Apply(local[i]), screen);
  item.color = color;
  item.layer = sortingLayer;
  item.order = sortingOrder;
  item.depth = t.position.z;
  item.sequence = context.sequence++;
  if (maskInteraction != MaskInteraction::None) item.clip = context.clip;
  context.list.items.push_back(std::move(item));
}
