// The real ending ("EndingScene_Real"): the story of the island (RealEndingStory) scrolled
// from top to bottom, a picture per panel with its lines under it, and the home button at the
// end. The scroll view and its content are made with the scene.
#pragma once

#include <cstdint>

#include "engine/core/Node.h"
#include "screens/EndingHome.h"

class SceneChangeEffectCanvas;
class World;

class RealEndingScrollView final : public Component {
 public:
  static constexpr const char* kSceneName = "EndingScene_Real";
  static constexpr float kFadeSec = 5.0f;  // the title loads at half of it

  SceneChangeEffectCanvas* sceneChangeEffectCanvasObj = nullptr;

  static void BuildScene(World& world, Node& root, uint32_t fontId);

  // Finds the fade and starts the music.
  void Start() override;
  void OnHomeBtn();
  bool leaving() const { return home_.leaving(); }

 private:
  EndingHome home_;
};
