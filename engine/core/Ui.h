// The screen-space canvas and its widgets. Layout values are in canvas units: the canvas
// is authored for the 1242 x 2208 reference screen and scaled to the real screen's width.
// Laid-out rectangles are in screen pixels with the origin at the bottom left, y up (the
// same space as the "canvas position" of a world point).
//
// Index
//   Canvas        root of a widget tree; scale factor
//   RectTransform anchors, pivot, anchored position and size of a widget
//   Image         a sprite or a flat colour, with a fill amount
//   Text          a Korean string laid out in the widget's rectangle
//   UiLayout      computes every rectangle; hit tests for "the pointer is over a widget"
#pragma once

#include <algorithm>

#include <string>
#include <vector>

#include "common/Color.h"
#include "common/SpriteHandle.h"
#include "engine/core/Camera.h"
#include "engine/core/DrawList.h"
#include "engine/core/Drawable.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"

struct UiRect {
  float x = 0, y = 0, w = 0, h = 0;  // screen pixels, bottom left origin
  bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
};

class Canvas final : public Component {
 public:
  static constexpr float kReferenceWidth = 1242.0f;
  static constexpr float kReferenceHeight = 2208.0f;
  int sortOrder = 0;  // canvases draw in this order, above the world
  // The reference screen fits whole: scaled to the width on screens as tall as it or taller,
  // to the height on wider ones (tablets), whose extra width lies at the sides.
  static float ScaleFactor(const ScreenSize& screen) {
    return std::min(static_cast<float>(screen.widthPx) / kReferenceWidth,
                    static_cast<float>(screen.heightPx) / kReferenceHeight);
  }
};

class RectTransform final : public Component {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition;  // canvas units from the anchor reference to the pivot
  Vec2 sizeDelta{100, 100};

  // Stretch to the parent's full rectangle.
  void Stretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = {0, 0};
    anchoredPosition = {0, 0};
  }
  // Puts the pivot at a screen position (pixels, bottom left origin), as trackers do. Measured
  // from the parent's rectangle as it stands now, and moves this rectangle along, so a child
  // placed later in the same step follows a parent that moved.
  void SetScreenPosition(Vec2 screenPx);
  Vec2 ScreenPosition() const { return pivotPx_; }

  // Results of the last layout, in screen pixels.
  const UiRect& rect() const { return rect_; }
  float scale() const { return scale_; }  // canvas scale times the node scales above

  // The layout pass writes its results here.
  void SetLayout(const UiRect& parent, const UiRect& rect, Vec2 pivotPx, float scale) {
    parentRect_ = parent;
    rect_ = rect;
    pivotPx_ = pivotPx;
    scale_ = scale;
  }

 private:
  UiRect rect_;
  Vec2 pivotPx_;
  float scale_ = 1;
  UiRect parentRect_;
};

enum class FillMethod : uint8_t { None, Horizontal, Vertical };

class Image final : public Component, public Drawable {
 public:
  SpriteHandle sprite;  // empty: a flat colour
  Color color{1, 1, 1, 1};
  FillMethod fillMethod = FillMethod::None;
  bool fillFromEnd = false;  // fill from the right or the top
  float fillAmount = 1.0f;
  bool raycastTarget = true;  // blocks the pointer from what lies below
  bool enabled = true;

  // Sets the widget's size to the sprite's pixel size (in canvas units).
  void SetNativeSize();
  void CollectDraw(DrawContext& context) override;
};

class Text final : public Component, public Drawable {
 public:
  std::string text;
  uint32_t fontId = 1;
  float fontSize = 48;  // canvas units
  Color color{1, 1, 1, 1};
  TextAlign alignment = TextAlign::MiddleCenter;
  bool wrap = true;
  bool raycastTarget = false;
  bool enabled = true;

  void CollectDraw(DrawContext& context) override;
};

class World;

// A text widget under parent: a node with a rectangle (canvas units, from the parent's centre)
// and its Text.
Text& AddTextWidget(Node& parent, std::string name, Vec2 anchoredPosition, Vec2 size,
                    float fontSize, uint32_t fontId, const Color& color, std::string text = {});

namespace UiLayout {
// Lays out every canvas of the world for the current screen.
void Run(World& world);
// True when a pointer at the screen position (pixels, top left origin) is over an active
// widget that blocks the pointer.
bool IsPointerOverWidget(World& world, Vec2 screenPxTopLeft);
// Screen pixels (bottom left origin) to the renderer's top left origin.
inline Vec2 ToTopLeft(Vec2 p, int screenHeightPx) {
  return {p.x, static_cast<float>(screenHeightPx) - p.y};
}
}  // namespace UiLayout
