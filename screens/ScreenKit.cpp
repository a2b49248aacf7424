#include "screens/ScreenKit.h"

#include "common/Check.h"
#include "engine/core/Ui.h"
#include "engine/core/Widgets.h"
#include "engine/core/World.h"
#include "shell/GameServices.h"
#include "shell/SceneChangeEffectCanvas.h"
#include "shell/SoundManager.h"

namespace ScreenKit {
Shell FindShell(World& w) {
  SoundManager* sound = SoundManager::existing(w);
  SceneChangeEffectCanvas* fade = SceneChangeEffectCanvas::Find(w);
  LI_CHECK(sound && fade, "the host makes the sound player and the fade before any scene");
  return {*sound, *fade, *GameServices::getInstance(w)};
}

Node& MakeCanvas(Node& root, Color background) {
  Node& canvas = root.AddChild("Canvas");
  canvas.AddComponent<Canvas>();
  canvas.AddComponent<RectTransform>().Stretch();
  Node& bg = canvas.AddChild("Background");
  bg.AddComponent<RectTransform>().Stretch();
  bg.AddComponent<Image>().color = background;
  return canvas;
}

Button& AddButton(Node& parent, const char* name, const std::string& label, Vec2 anchoredPosition,
                  Vec2 size, uint32_t fontId) {
  Node& node = parent.AddChild(name);
  auto& rt = node.AddComponent<RectTransform>();
  rt.anchoredPosition = anchoredPosition;
  rt.sizeDelta = size;
  Image& image = node.AddComponent<Image>();
  World& w = *parent.world();
  image.sprite = w.atlases().Find(w.atlases().AtlasId("ui_title"), "btn_primary");
  if (!image.sprite) image.color = {0.96f, 0.64f, 0.28f, 1};
  Button& button = node.AddComponent<Button>();
  button.targetGraphic = &image;
  AddTextWidget(node, "Label", {0, 0}, size, 64, fontId, {0.22f, 0.13f, 0.08f, 1}, label);
  return button;
}

std::string GroupThousands(int value) {
  std::string digits = std::to_string(value < 0 ? -static_cast<long long>(value) : value);
  for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3) digits.insert(i, ",");
  return value < 0 ? "-" + digits : digits;
}
}  // namespace ScreenKit
