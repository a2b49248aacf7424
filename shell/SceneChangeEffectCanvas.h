// The black fade that covers every scene change. It lives on a full-screen canvas kept
// across scene loads and found by the name "SceneChangeEffectCanvas"; callers pair the fade
// with a scene load at half its length, when the screen is fully black.
#pragma once

#include "engine/core/Node.h"

class Image;

class SceneChangeEffectCanvas final : public Component {
 public:
  static constexpr const char* kObjectName = "SceneChangeEffectCanvas";

  Node* blackImg = nullptr;

  // Builds the kept canvas with its black image (once; a second call returns the first).
  static SceneChangeEffectCanvas& Create(World& world);
  static SceneChangeEffectCanvas* Find(World& world);

  void Start() override;
  // Fades to black over deltaTime / 2 and back over deltaTime / 2, then hides the image.
  void FadeInOutEffect(float deltaTime);
  // Fades, and loads the scene at the half-way point. While a load is pending a second request
  // does nothing and returns false: a screen leaves once.
  bool FadeToScene(const std::string& scene, float deltaTime = 1.2f);
  // A scene load is pending.
  bool leaving() const;

  float alpha() const;
};
