/*
 * Covers a scene change with a full-screen image whose alpha is tweened up and down, while the
 * world's scheduler loads the next scene at the midpoint. The canvas hangs under the kept root, so
 * the second half of the fade can go on over the new scene. The scheduler entry named "LoadScene"
 * is the record that a change is pending.
 */
#include "shell/SceneChangeEffectCanvas.h"

#include "engine/core/Ui.h"
#include "engine/core/World.h"
#include "shell/SetDontDestroyOnLoad.h"

SceneChangeEffectCanvas* SceneChangeEffectCanvas::Find(World& world) {
  Node* node = world.FindNode(kObjectName);
  return node ? node->GetComponent<SceneChangeEffectCanvas>() : nullptr;
}

SceneChangeEffectCanvas& SceneChangeEffectCanvas::Create(World& world) {
  if (SceneChangeEffectCanvas* existing = Find(world)) return *existing;
  Node& root = world.keptRoot().AddChild(kObjectName);
  root.AddComponent<Canvas>().sortOrder = 1000;  // above every screen
  root.AddComponent<RectTransform>().Stretch();
  Node& black = root.AddChild("blackImg");
  black.AddComponent<RectTransform>().Stretch();
  Image& image = black.AddComponent<Image>();
  image.color = {0, 0, 0, 0};
  auto& canvas = root.AddComponent<SceneChangeEffectCanvas>();
  canvas.blackImg = &black;
  black.SetActive(false);
  return canvas;
}

void SceneChangeEffectCanvas::Start() {
  if (blackImg) blackImg->SetActive(false);
}

float SceneChangeEffectCanvas::alpha() const {
  Image* image = blackImg ? blackImg->GetComponent<Image>() : nullptr;
  return image && blackImg->activeSelf() ? image->color.a : 0.0f;
}

void SceneChangeEffectCanvas::FadeInOutEffect(float deltaTime) {
  if (!blackImg) return;
  Image* image = blackImg->GetComponent<Image>();
  World& w = world();
  blackImg->SetActive(true);
  image->color.a = 0;
  // Ends a fade still running on this image; otherwise two sequences would write the same alpha,
  // and the older one's callback would hide the image in the middle of the new fade.
  w.tweens().Kill(image);
  const auto get = [image] { return image->color.a; };
  const auto set = [image, &w](float a) {
    image->color.a = a;
    w.RequestRedraw();
  };
  Sequence& fade = w.tweens().NewSequence();
  fade.SetTarget(image);
  fade.Append(Tween::To(get, set, 1.0f, deltaTime / 2));
  fade.Append(Tween::To(get, set, 0.0f, deltaTime / 2));
  Node* black = blackImg;
  fade.AppendCallback([black] { black->SetActive(false); });
}

bool SceneChangeEffectCanvas::FadeToScene(const std::string& scene, float deltaTime) {
  if (leaving()) return false;  // a second press during the fade: the screen leaves once
  FadeInOutEffect(deltaTime);
  World& w = world();
  // With the default 1.2 s the load is due at 0.6 s, as the first tween brings alpha to 1. The
  // name is captured by value because the caller's string may be gone by then.
  w.scheduler().Invoke(this, "LoadScene", deltaTime / 2, [&w, scene] { w.LoadScene(scene); });
  return true;
}

bool SceneChangeEffectCanvas::leaving() const {
  return world().scheduler().IsInvoking(this, "LoadScene");
}
