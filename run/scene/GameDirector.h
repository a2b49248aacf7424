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

  void Awake() override;
  void ChangeResultScene() override;
  void GameOver() override;
  void RunAfter(float delaySec, std::function<void()> step) override;

 private:
  SoundManager* sound_ = nullptr;
  bool resultRequested_ = false;
};
