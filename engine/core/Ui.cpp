/*
 * Lays out widget trees, tests the pointer against them and turns images and texts into DrawItems.
 * Layout starts at each canvas with the full screen and passes rectangle and scale down to the
 * children, with y running up from the bottom. Drawing and hit tests read the stored rectangles,
 * so UiLayout::Run has to come first; drawing then flips the results to a top-left origin.
 */
#include "engine/core/Ui.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"

// Solves LayoutNode's pivot formula backwards: with the reference point at 500 and scale 2, screen
// x 700 gives an anchored x of 100. The stored rectangle is shifted at once, but the children keep
// theirs until the next Run.
void RectTransform::SetScreenPosition(Vec2 screenPx) {
  // anchoredPosition is measured from the anchor reference point in the parent's rectangle.
  UiRect parent = parentRect_;
  // The parent's current rectangle is preferred over the one kept from layout, since this method
  // may have moved the parent meanwhile.
  if (const Node* p = node().parent())
    if (const RectTransform* prt = p->GetComponent<RectTransform>()) parent = prt->rect();
  const float s = scale_ > 0 ? scale_ : 1;
  const Vec2 refPoint{parent.x + parent.w * (anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x),
                      parent.y + parent.h * (anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y)};
  anchoredPosition = {(screenPx.x - refPoint.x) / s, (screenPx.y - refPoint.y) / s};
  // Needs the old pivotPx_, so the shift has to come before the assignment below.
  rect_.x += screenPx.x - pivotPx_.x;
  rect_.y += screenPx.y - pivotPx_.y;
  pivotPx_ = screenPx;
  if (World* w = node().world()) w->RequestRedraw();
}

namespace {
// Inactive nodes are laid out as well. A node without a RectTransform passes its parent's
// rectangle on unchanged, but its localScale.x still counts for the children.
void LayoutNode(Node& node, const UiRect& parent, float scale) {
  UiRect own = parent;
  float ownScale = scale * node.localScale.x;
  if (RectTransform* rt = node.GetComponent<RectTransform>()) {
    const float minX = parent.x + parent.w * rt->anchorMin.x,
                maxX = parent.x + parent.w * rt->anchorMax.x;
    const float minY = parent.y + parent.h * rt->anchorMin.y,
                maxY = parent.y + parent.h * rt->anchorMax.y;
    // Anchors spanning 800 pixels with a sizeDelta of -20 at scale 2 give a width of 760; with
    // coinciding anchors the span is 0 and sizeDelta alone counts.
    const float w = (maxX - minX) + rt->sizeDelta.x * scale;
    const float h = (maxY - minY) + rt->sizeDelta.y * scale;
    const Vec2 refPoint{minX + (maxX - minX) * rt->pivot.x, minY + (maxY - minY) * rt->pivot.y};
    const Vec2 pivotPx{refPoint.x + rt->anchoredPosition.x * scale,
                       refPoint.y + rt->anchoredPosition.y * scale};
    const float sx = node.localScale.x, sy = node.localScale.y;
    own = {pivotPx.x - rt->pivot.x * w * sx, pivotPx.y - rt->pivot.y * h * sy, w * sx, h * sy};
    rt->SetLayout(parent, own, pivotPx, scale);
    ownScale = scale * sx;
  }
  for (auto& child : node.children()) LayoutNode(*child, own, ownScale);
}

// Walks depth first, the kept tree before the scene tree, and does not go below a canvas it finds,
// so a nested canvas is handled as part of the outer one.
template <typename F>
void ForEachCanvas(World& world, F&& f) {
  for (Node* root : {&world.keptRoot(), &world.sceneRoot()}) {
    std::vector<Node*> stack{root};
    while (!stack.empty()) {
      Node* n = stack.back();
      stack.pop_back();
      if (Canvas* canvas = n->GetComponent<Canvas>()) {
        f(*n, *canvas);
        continue;
      }
      for (auto it = n->children().rbegin(); it != n->children().rend(); ++it)
        stack.push_back(it->get());
    }
  }
}

// A child counts even where it lies outside its parent's rectangle, and an inactive node hides its
// whole subtree.
bool HitInTree(Node& node, Vec2 p) {
  if (!node.activeSelf()) return false;
  // Children draw above their parent: test them first.
  for (auto it = node.children().rbegin(); it != node.children().rend(); ++it)
    if (HitInTree(**it, p)) return true;
  RectTransform* rt = node.GetComponent<RectTransform>();
  if (!rt) return false;
  if (Image* image = node.GetComponent<Image>(); image && image->enabled && image->raycastTarget)
    return rt->rect().Contains(p);
  if (Text* text = node.GetComponent<Text>(); text && text->enabled && text->raycastTarget)
    return rt->rect().Contains(p);
  return false;
}

// A widget turns with its ancestors up to the canvas: the sum of their z angles (degrees,
// anticlockwise), in (-180, 180].
float UiAngleDeg(const Node& node) {
  float sum = 0;
  for (const Node* n = &node; n && !n->GetComponent<Canvas>(); n = n->parent())
    if (n->localRotation.z != 0) sum += n->LocalEuler().z;
  // Angles of 170 and 100 add up to 270, which becomes -90.
  sum = std::fmod(sum, 360.0f);
  if (sum > 180) sum -= 360;
  if (sum <= -180) sum += 360;
  return sum;
}

// Anticlockwise while y runs up: (1, 0) around the origin by 90 gives (0, 1).
Vec2 Rotate(Vec2 p, Vec2 centre, float deg) {
  if (deg == 0) return p;
  const float c = std::cos(deg * kDegToRad), s = std::sin(deg * kDegToRad);
  const Vec2 d = p - centre;
  return {centre.x + d.x * c - d.y * s, centre.y + d.x * s + d.y * c};
}
}  // namespace

namespace UiLayout {
void Run(World& world) {
  const ScreenSize& screen = world.screen();
  ForEachCanvas(world, [&](Node& node, Canvas& canvas) {
    const UiRect full{0, 0, static_cast<float>(screen.widthPx),
                      static_cast<float>(screen.heightPx)};
    LayoutNode(node, full, Canvas::ScaleFactor(screen));
  });
}

bool IsPointerOverWidget(World& world, Vec2 screenPxTopLeft) {
  Run(world);
  const Vec2 p = ToTopLeft(screenPxTopLeft, world.screen().heightPx);  // same flip both ways
  bool hit = false;
  ForEachCanvas(world, [&](Node& node, Canvas&) {
    // HitInTree looks only from the canvas down, so the canvas's ancestors are checked here.
    if (!hit && node.ActiveInHierarchy()) hit = HitInTree(node, p);
  });
  return hit;
}
}  // namespace UiLayout

void Image::SetNativeSize() {
  RectTransform* rt = node().GetComponent<RectTransform>();
  World* w = node().world();
  if (!rt || !w) return;
  // Source pixels become layout units one to one; a sprite without info leaves the size as it was.
  if (const SpriteInfo* info = w->atlases().Info(sprite))
    rt->sizeDelta = {static_cast<float>(info->w), static_cast<float>(info->h)};
  w->RequestRedraw();
}

void Image::CollectDraw(DrawContext& context) {
  RectTransform* rt = node().GetComponent<RectTransform>();
  if (!enabled || !rt || color.a <= 0) return;
  UiRect r = rt->rect();
  DrawItem item;
  item.screenSpace = true;
  item.sequence = context.sequence++;
  item.color = color;
  item.clip = context.clip;
  item.sprite = sprite;
  const SpriteInfo* info = sprite ? context.world.atlases().Info(sprite) : nullptr;
  // An image with no sprite set goes on with an empty source rectangle, while a sprite the atlases
  // do not know draws nothing.
  if (sprite && !info) return;
  float sx = info ? static_cast<float>(info->x) : 0, sy = info ? static_cast<float>(info->y) : 0;
  float sw = info ? static_cast<float>(info->w) : 0, sh = info ? static_cast<float>(info->h) : 0;
  const float fill = std::clamp(fillAmount, 0.0f, 1.0f);
  // Rectangle and source are cut by the same share, so the picture is uncovered, not squeezed.
  // From the end at fill 0.25, x 100 and width 200 become x 250 and width 50.
  if (fillMethod == FillMethod::Horizontal && fill < 1) {
    if (fillFromEnd) {
      r.x += r.w * (1 - fill);
      sx += sw * (1 - fill);
    }
    r.w *= fill;
    sw *= fill;
  } else if (fillMethod == FillMethod::Vertical && fill < 1) {
    // Texture rows run top down; the fill grows from the bottom unless fillFromEnd.
    if (fillFromEnd) {
      r.y += r.h * (1 - fill);
    } else {
      sy += sh * (1 - fill);
    }
    r.h *= fill;
    sh *= fill;
  }
  if (r.w <= 0 || r.h <= 0) return;
  item.srcX = sx;
  item.srcY = sy;
  item.srcW = sw;
  item.srcH = sh;
  const int H = context.world.screen().heightPx;
  const Vec2 pivot = rt->ScreenPosition();
  // Negated here and again in the Rotate call, so the corners turn by UiAngleDeg itself while y
  // still runs up.
  const float deg = -UiAngleDeg(node());  // screen y runs down
  const Vec2 corners[4] = {{r.x, r.y + r.h}, {r.x + r.w, r.y + r.h}, {r.x + r.w, r.y}, {r.x, r.y}};
  for (int i = 0; i < 4; ++i)
    item.corners[i] = UiLayout::ToTopLeft(Rotate(corners[i], pivot, -deg), H);
  context.list.items.push_back(std::move(item));
}

void Text::CollectDraw(DrawContext& context) {
  RectTransform* rt = node().GetComponent<RectTransform>();
  if (!enabled || !rt || text.empty() || color.a <= 0) return;
  const UiRect& r = rt->rect();
  DrawItem item;
  item.kind = DrawItem::Kind::Text;
  item.screenSpace = true;
  item.sequence = context.sequence++;
  item.clip = context.clip;
  item.text = text;
  item.fontId = fontId;
  // Rounded to whole pixels and kept at 1 or more: size 14 at scale 1.5 gives 21.
  item.fontSizePx = std::max(1, static_cast<int>(std::lround(fontSize * rt->scale())));
  item.color = color;
  item.align = alignment;
  item.wrap = wrap;
  const int H = context.world.screen().heightPx;
  item.boxX = r.x;
  // The box's top edge measured from the top of the screen: with a height of 1080, y 100 and box
  // height 50 give 930.
  item.boxY = static_cast<float>(H) - (r.y + r.h);
  item.boxW = r.w;
  item.boxH = r.h;
  item.rotationDeg = -UiAngleDeg(node());
  context.list.items.push_back(std::move(item));
}

// The widget keeps the RectTransform's default anchors, and its rectangle is worked out by the
// next layout.
Text& AddTextWidget(Node& parent, std::string name, Vec2 anchoredPosition, Vec2 size,
                    float fontSize, uint32_t fontId, const Color& color, std::string text) {
  Node& node = parent.AddChild(std::move(name));
  auto& rt = node.AddComponent<RectTransform>();
  rt.anchoredPosition = anchoredPosition;
  rt.sizeDelta = size;
  Text& t = node.AddComponent<Text>();
  t.text = std::move(text);
  t.fontSize = fontSize;
  t.fontId = fontId;
  t.color = color;
  return t;
}
