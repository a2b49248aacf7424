/*
 * Sets up the game scene and carries out what the run asks of it through IGameDirector. Awake()
 * finds the camera, fade and sound player that the later calls rely on, so it must run first.
 * Delayed work goes to the world's scheduler and the darkening to its tweens, so these calls
 * return at once.
 */
#include "run/scene/GameDirector.h"

#include <algorithm>

#include "common/Check.h"
#include "common/Clips.h"
#include "content/Statics.h"
#include "engine/core/World.h"
#include "persistence/UserDataManager.h"
#include "run/PlayerDataManager.h"
#include "shell/GameServices.h"
#include "shell/SceneChangeEffectCanvas.h"
#include "shell/SoundManager.h"
#include "shell/TranslateManager.h"

bool GameDirector::IsTallScreen(const ScreenSize& screen) {
  // Both ends are excluded: an aspect of 2.16 is tall, while 2.0 and 2.3 are not.
  const float aspect = screen.aspect();
  return aspect > kTallAspectMin && aspect < kTallAspectMax;
}

float GameDirector::OrthographicSizeFor(const ScreenSize& screen) {
  if (IsTallScreen(screen)) return kTallOrthographicSize;
  // At an aspect of 2.0 the size grows by 2.0 / 1.778, about 1.125 times the reference; at 1.5 the
  // quotient would shrink it, so max() keeps the reference size.
  return std::max(Camera::kReferenceSize,
                  Camera::kReferenceSize * screen.aspect() / kReferenceAspect);
}

void GameDirector::FitCamera() {
  World& w = world();
  // Remembering the generation lets Update() refit once per screen change instead of on each
  // frame.
  screenGeneration_ = w.screenGeneration();
  mainCamera->orthographicSize = OrthographicSizeFor(w.screen());
  GameServices::getInstance(w)->playerData().isIphoneX = IsTallScreen(w.screen());
}

void GameDirector::Update(float) {
  if (world().screenGeneration() != screenGeneration_) FitCamera();
}

void GameDirector::Awake() {
  World& w = world();
  if (!mainCamera) mainCamera = &w.camera();
  GameServices& services = *GameServices::getInstance(w);
  // Needs mainCamera, which is why the world's camera is filled in above when none was assigned.
  FitCamera();
  TranslateManager::getInstance(w)->mainCamera = mainCamera;
  SceneChangeEffectCanvas* fade = SceneChangeEffectCanvas::Find(w);
  LI_CHECK(fade, "the host makes the scene-change fade before any scene");
  sceneChangeEffectCanvasObj = &fade->node();
  services.userData().onCallRenewKeyCnt = nullptr;  // nothing here shows the key count
  sound_ = SoundManager::existing(w);
  LI_CHECK(sound_, "the host makes the sound player before any scene");
  sound_->Stop_Bgm();
  sound_->PlayBgm(Clips::gamescene_Bgm);
}

void GameDirector::ChangeResultScene() {
  // The ending poster and the game-over card may both ask; the scene changes once.
  if (resultRequested_) return;
  resultRequested_ = true;
  World& w = world();
  sceneChangeEffectCanvasObj->GetComponent<SceneChangeEffectCanvas>()->FadeInOutEffect(kFadeSec);
  // The load comes halfway through the fade, 0.6 s into its 1.2 s.
  w.scheduler().Invoke(this, "LoadResultScene", kFadeSec / 2, [&w] { w.LoadScene(kResultScene); });
}

void GameDirector::GameOver() {
  sound_->Stop_Bgm();
  // The tween's functions hold the camera pointer itself, so the camera must last as long as the
  // tween runs.
  Camera* camera = mainCamera;
  const Color grey = Statics::TransFloatRGB(kGameOverGrey, kGameOverGrey, kGameOverGrey, 255);
  world()
      .tweens()
      .To([camera] { return camera->background; }, [camera](Color c) { camera->background = c; },
          grey, kGameOverFadeSec)
      .SetTarget(this);
}

void GameDirector::RunAfter(float delaySec, std::function<void()> step) {
  // Steps are queued under this component and one shared name, with the delay in seconds.
  world().scheduler().Invoke(this, "RunAfter", delaySec, std::move(step));
}
