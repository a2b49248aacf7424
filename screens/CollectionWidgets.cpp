/*
 * Wraps the making of nodes and components into one call per widget, and holds the grid
 * arithmetic. AddButton builds on AddImage and AddImage on AddWidget, so a button or image is
 * placed by its centre. AddVerticalScroll makes the content rectangle; LayoutGrid later places the
 * cards in it and gives it its size.
 */
#include "screens/CollectionWidgets.h"

#include "content/AssetManager.h"
#include "engine/core/Ui.h"
#include "engine/core/Widgets.h"
#include "engine/core/World.h"
#include "screens/CollectionLayout.h"
#include "screens/ScreenKit.h"
#include "shell/GameServices.h"

namespace CollectionWidgets {

SpriteHandle CollectSprite(World& world, const char* name) {
  return world.atlases().Find(world.atlases().AtlasId(CollectionLayout::kAtlas), name);
}

SpriteHandle InGameSprite(World& world, const char* name) {
  return world.atlases().Find(GameServices::getInstance(world)->assets().inGameUiAtlas, name);
}

SpriteHandle Picture(World& world, std::string_view path) {
  return GameServices::getInstance(world)->assets().LoadSprite(path);
}

RectTransform& AddWidget(Node& parent, const char* name, Vec2 anchor, Vec2 at, Vec2 size) {
  Node& node = parent.AddChild(name);
  auto& rt = node.AddComponent<RectTransform>();
  // With {1, 1} and an offset of {-10, -10}, the widget's top right corner lies 10 units in from
  // the parent's on both axes.
  rt.anchorMin = rt.anchorMax = rt.pivot = anchor;
  rt.anchoredPosition = at;
  rt.sizeDelta = size;
  return rt;
}

Image& AddImage(Node& parent, const char* name, SpriteHandle sprite, Vec2 at, Vec2 size,
                const Color& fallback) {
  Image& image = AddWidget(parent, name, {0.5f, 0.5f}, at, size).node().AddComponent<Image>();
  image.sprite = sprite;
  if (!sprite) image.color = fallback;
  return image;
}

Image& AddBlocker(Node& parent, const char* name, const Color& color) {
  Node& node = parent.AddChild(name);
  node.AddComponent<RectTransform>().Stretch();
  Image& image = node.AddComponent<Image>();
  image.color = color;
  image.raycastTarget = true;
  return image;
}

Button& AddButton(Node& parent, const char* name, SpriteHandle sprite, Vec2 at, Vec2 size,
                  const Color& fallback) {
  Image& image = AddImage(parent, name, sprite, at, size, fallback);
  Button& button = image.node().AddComponent<Button>();
  button.targetGraphic = &image;
  return button;
}

Text& AddLabel(Node& parent, const char* name, const std::string& text, Vec2 at, Vec2 size,
               float fontSize, uint32_t fontId, const Color& color) {
  return AddTextWidget(parent, name, at, size, fontSize, fontId, color, text);
}

Scroll AddVerticalScroll(Node& parent, float top, float bottom, float sides) {
  const ScreenKit::ScrollArea area = ScreenKit::AddScrollArea(parent, "CardScroll", false);
  RectTransform& rt = *area.view.GetComponent<RectTransform>();
  // With margins of 400 above and 40 below, the view is 440 shorter than its parent and its centre
  // moves by -180, which leaves exactly those margins.
  rt.sizeDelta = {-2 * sides, -(top + bottom)};
  rt.anchoredPosition = {0, (bottom - top) / 2};
  area.content.anchorMin = area.content.anchorMax = area.content.pivot = {0.5f, 1};
  area.content.anchoredPosition = {0, 0};
  return {area.scroll, area.content};
}

void LayoutGrid(const std::vector<Node*>& cards, RectTransform& content, float contentWidth,
                Vec2 cell, int columns, float rowGap) {
  // The spare width is shared by the gaps between the columns and at both sides: three cards of
  // 340 in 1142 leave 122 for four gaps of 30.5. columns must not be 0.
  const float gapX =
      (contentWidth - static_cast<float>(columns) * cell.x) / static_cast<float>(columns + 1);
  // Rounded up, so a part-filled last row counts: 7 cards in 3 columns give 9 / 3 = 3 rows.
  const int rows = (static_cast<int>(cards.size()) + columns - 1) / columns;
  for (std::size_t i = 0; i < cards.size(); ++i) {
    RectTransform* rt = cards[i]->GetComponent<RectTransform>();
    // A card without a rectangle still uses up its cell.
    if (!rt) continue;
    const int row = static_cast<int>(i) / columns, column = static_cast<int>(i) % columns;
    rt->anchorMin = rt->anchorMax = {0, 1};
    rt->pivot = {0.5f, 0.5f};
    rt->anchoredPosition = {gapX + cell.x / 2 + static_cast<float>(column) * (cell.x + gapX),
                            -(rowGap + cell.y / 2 + static_cast<float>(row) * (cell.y + rowGap))};
    rt->sizeDelta = cell;
  }
  // One gap above the first row and one below each row: three rows of 470 with gaps of 30 make 30
  // + 3 * 500 = 1530. Without cards just the one gap is left.
  content.sizeDelta = {contentWidth, rowGap + static_cast<float>(rows) * (cell.y + rowGap)};
}

}  // namespace CollectionWidgets
