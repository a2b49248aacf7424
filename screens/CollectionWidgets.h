// The small widget builders the collections and their pop-ups are made of, and the line
// breaks the tables write as a backslash and an n.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/Color.h"
#include "common/SpriteHandle.h"
#include "engine/core/Math.h"

class Button;
class Image;
class Node;
class RectTransform;
class ScrollView;
class Text;
class World;

namespace CollectionWidgets {
// A sprite of the collections' atlas, of the in-game interface atlas, or of the picture
// registry ("CardBackGround/..."); empty when there is none.
SpriteHandle CollectSprite(World& world, const char* name);
SpriteHandle InGameSprite(World& world, const char* name);
SpriteHandle Picture(World& world, std::string_view path);

// A widget node with its rectangle: anchored at anchor (0..1 of the parent) with the pivot
// there too, at an offset of `at` canvas units, of that size.
RectTransform& AddWidget(Node& parent, const char* name, Vec2 anchor, Vec2 at, Vec2 size);
// An image filling its widget (a flat colour when the sprite is missing).
Image& AddImage(Node& parent, const char* name, SpriteHandle sprite, Vec2 at, Vec2 size,
                const Color& fallback = {1, 1, 1, 1});
// A full-screen image that blocks the pointer.
Image& AddBlocker(Node& parent, const char* name, const Color& color);
// A button on an image; a label when text is given.
Button& AddButton(Node& parent, const char* name, SpriteHandle sprite, Vec2 at, Vec2 size,
                  const Color& fallback);
// A one-line or wrapped text of the game's font.
Text& AddLabel(Node& parent, const char* name, const std::string& text, Vec2 at, Vec2 size,
               float fontSize, uint32_t fontId, const Color& color);

struct Scroll {
  ScrollView& view;
  RectTransform& content;
};
// A vertical scroll view clipped to its rectangle (stretched in the parent, inset by the
// margins), with its content anchored at the top centre.
Scroll AddVerticalScroll(Node& parent, float top, float bottom, float sides);
// Places the cards in rows of columns, top down and centred, and sizes the content to them.
void LayoutGrid(const std::vector<Node*>& cards, RectTransform& content, float contentWidth,
                Vec2 cell, int columns, float rowGap);

}  // namespace CollectionWidgets
