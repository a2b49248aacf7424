/*
 * Supplies the common pieces from which screens build their node trees. Each maker adds a child to
 * the given parent, puts the components on it and returns references into the tree, so callers can
 * go on to place and fill the result. Nothing is kept here between calls. FindShell differs: it
 * looks up objects that already live in the world.
 */
#include "screens/ScreenKit.h"

#include "common/Check.h"
#include "engine/core/Ui.h"
#include "engine/core/Widgets.h"
#include "engine/core/World.h"
#include "shell/GameServices.h"
#include "shell/SceneChangeEffectCanvas.h"
#include "shell/SoundManager.h"

namespace ScreenKit {
namespace {
constexpr const char* kTitleAtlas = "ui_title";
constexpr Color kPrimaryFallback{0.96f, 0.64f, 0.28f, 1};
constexpr Color kSecondaryFallback{1.0f, 0.96f, 0.90f, 1};
constexpr Color kLabelInk{0.24f, 0.17f, 0.18f, 1};  // the art's ink
// A button 170 units high gets a label of 170 * 0.42 = 71.4.
constexpr float kLabelShare = 0.42f;                // label font size per button height
}  // namespace

Shell FindShell(World& world) {
  SoundManager* sound = SoundManager::existing(world);
  SceneChangeEffectCanvas* fade = SceneChangeEffectCanvas::Find(world);
  // The check must precede the return, which turns both pointers into references.
  LI_CHECK(sound && fade, "the host makes the sound player and the fade before any scene");
  return {*sound, *fade, *GameServices::getInstance(world)};
}

Node& MakeCanvas(Node& root, const Color& background) {
  Node& canvas = root.AddChild("Canvas");
  canvas.AddComponent<Canvas>();
  canvas.AddComponent<RectTransform>().Stretch();
  Node& bg = canvas.AddChild("Background");
  bg.AddComponent<RectTransform>().Stretch();
  bg.AddComponent<Image>().color = background;
  return canvas;
}

Button& AddButton(Node& parent, const char* name, const std::string& label, Vec2 anchoredPosition,
                  Vec2 size, uint32_t fontId, ButtonStyle style) {
  Node& node = parent.AddChild(name);
  auto& rt = node.AddComponent<RectTransform>();
  rt.anchoredPosition = anchoredPosition;
  rt.sizeDelta = size;
  Image& image = node.AddComponent<Image>();
  World& w = *parent.world();
  const bool primary = style == ButtonStyle::Primary;
  image.sprite =
      w.atlases().Find(w.atlases().AtlasId(kTitleAtlas), primary ? "btn_primary" : "btn_secondary");
  if (!image.sprite) image.color = primary ? kPrimaryFallback : kSecondaryFallback;
  Button& button = node.AddComponent<Button>();
  button.targetGraphic = &image;
  // Other screens find this text by the node name "Label" to change it, so renaming it breaks
  // them. Its width is 90 percent of the button's: 576 for a button of 640.
  Text& text = AddTextWidget(node, "Label", {0, 0}, {size.x * 0.9f, size.y}, size.y * kLabelShare,
                             fontId, kLabelInk, label);
  text.wrap = false;
  return button;
}

Image& AddSprite(Node& parent, const char* name, uint32_t atlasId, const char* sprite,
                 Vec2 anchoredPosition, float scale) {
  Node& node = parent.AddChild(name);
  node.AddComponent<RectTransform>().anchoredPosition = anchoredPosition;
  // The scale sits on the node, so the rectangle's sizeDelta stays unscaled for callers that read
  // it.
  node.localScale = {scale, scale, 1};
  Image& image = node.AddComponent<Image>();
  image.sprite = parent.world()->atlases().Find(atlasId, sprite);
  image.SetNativeSize();
  image.raycastTarget = false;
  return image;
}

ScrollArea AddScrollArea(Node& parent, const char* name, bool horizontal) {
  Node& view = parent.AddChild(name);
  view.AddComponent<RectTransform>().Stretch();
  view.AddComponent<Image>().color = {0, 0, 0, 0};
  view.AddComponent<RectMask>();
  ScrollView& scroll = view.AddComponent<ScrollView>();
  scroll.horizontal = horizontal;
  // Exactly one axis scrolls.
  scroll.vertical = !horizontal;
  Node& content = view.AddChild("Content");
  RectTransform& contentRt = content.AddComponent<RectTransform>();
  scroll.content = &contentRt;
  return {view, scroll, contentRt};
}

}  // namespace ScreenKit
