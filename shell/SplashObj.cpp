#include "shell/SplashObj.h"

#include "engine/core/DrawList.h"
#include "engine/core/World.h"
#include "persistence/PlayingDataSaveManager.h"
#include "shell/GameServices.h"

void SplashObj::Frame(float widthPx, float heightPx, uint32_t fontId, DrawList& list) {
  list.clearColor = kBackground;
  list.Clear();
  if (!fontId) return;
  // The title's size on the reference screen's width, a little above the middle.
  DrawItem title;
  title.kind = DrawItem::Kind::Text;
  title.text = kTitle;
  title.fontId = fontId;
  title.fontSizePx = static_cast<int>(widthPx * 0.1f);
  title.boxX = 0;
  title.boxY = heightPx * 0.38f;
  title.boxW = widthPx;
  title.boxH = widthPx * 0.2f;
  title.color = kInk;
  title.screenSpace = true;
  list.items.push_back(std::move(title));
}

void SplashObj::Start() {
  // One pointer for the whole game and 60 steps a second are how the engine always runs.
  PlayingDataSaveManager& saved = GameServices::getInstance(world())->playingData();
  saved.Init();
  world().LoadScene(saved.isPlaying ? "GameScene" : "TitleScene");
}
