#include "shell/SplashObj.h"

#include "engine/core/World.h"
#include "persistence/PlayingDataSaveManager.h"
#include "shell/GameServices.h"

void SplashObj::Start() {
  // One pointer for the whole game and 60 steps a second are how the engine always runs.
  PlayingDataSaveManager& saved = GameServices::getInstance(world())->playingData();
  saved.Init();
  world().LoadScene(saved.isPlaying ? "GameScene" : "TitleScene");
}
