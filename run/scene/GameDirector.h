// The root of the game scene: fits the camera to the screen, starts the scene's music,
// darkens the scene when the player dies and carries out the change to the result scene.
#pragma once

#include <functional>

#include "engine/core/Camera.h"
#include "engine/core/Node.h"
#include "run/RunPorts.h"

class SoundManager;

class GameDirector final : public Component, public IGameDirector {
 public:
  static constexpr const char* kObjectName = "GameDirector";
  static constexpr const char* kResultScene = "ResultScene";
  // Screens whose height / width lies strictly inside this band get the taller camera.
  static constexpr float kTallAspectMin = 2.1f;
  static constexpr float kTallAspectMax = 2.2f;
  static constexpr float kTallOrthographicSize = 13.5f;
  static constexpr float kReferenceAspect = 2208.0f / 1242.0f;  // height / width
  static constexpr float kFadeSec = 1.2f;
  static constexpr float kGameOverFadeSec = 1.5f;
  static constexpr float kGameOverGrey = 34.0f;  // of 255

  Node* situationManagerObj = nullptr;
  Node* progressManagerObj = nullptr;
  Node* stateManagerObj = nullptr;
  Node* characterManagerObj = nullptr;
  Node* uiManagerObj = nullptr;
  Camera* mainCamera = nullptr;
  Node* sceneChangeEffectCanvasObj = nullptr;

  // True (and the size to use) for the tall-screen band.
  static bool IsTallScreen(const ScreenSize& screen);
  // The camera's half height for a screen: the tall band's own; the reference size on
  // screens up to 16:9 and wider; on other taller ones the reference width (12.42 units)
  // fits across, so the card keeps its share of the width and clears the lines around it.
  static float OrthographicSizeFor(const ScreenSize& screen);

  void Awake() override;
  void Update(float dtSec) override;
  void ChangeResultScene() override;
  void GameOver() override;
  void RunAfter(float delaySec, std::function<void()> step) override;

 private:
  void FitCamera();

  SoundManager* sound_ = nullptr;
  uint64_t screenGeneration_ = 0;
  bool resultRequested_ = false;
};
