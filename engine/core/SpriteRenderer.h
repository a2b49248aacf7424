// A sprite in the world: an atlas sprite drawn at its node's transform, tinted, flipped,
// sized, and ordered by sorting layer, order in layer and depth.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/Color.h"
#include "common/SpriteHandle.h"
#include "engine/core/Drawable.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"

enum class MaskInteraction : uint8_t { None, VisibleInsideMask, VisibleOutsideMask };

// Sorting layers by name, back to front. Unknown names sort as "Default".
namespace SortingLayers {
int Id(std::string_view name);
void Define(std::initializer_list<std::string_view> backToFront);
}  // namespace SortingLayers

class SpriteRenderer final : public Component, public Drawable {
 public:
  SpriteHandle sprite;
  Color color{1, 1, 1, 1};
  bool flipX = false;
  bool flipY = false;
  // Drawn size in world units; the sprite's own size (at 100 pixels per unit) when unset.
  std::optional<Vec2> size;
  int sortingLayer = 0;
  int sortingOrder = 0;
  MaskInteraction maskInteraction = MaskInteraction::None;
  bool enabled = true;

  void SetSortingLayer(std::string_view name) { sortingLayer = SortingLayers::Id(name); }
  Vec2 DrawnSize() const;
  void CollectDraw(DrawContext& context) override;
};
