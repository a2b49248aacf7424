// A headless window with the software renderer, its texture store and text cache: what a
// renderer test draws on.
#pragma once

#include <memory>

#include "engine/sdl/Platform.h"
#include "engine/sdl/TextCache.h"
#include "engine/sdl/TextureStore.h"

struct HeadlessScreen {
  Platform platform;
  std::unique_ptr<TextureStore> textures;
  std::unique_ptr<TextCache> text;
  bool Init(int w, int h) {
    if (!platform.Init({"test", w, h, true, false})) return false;
    textures = std::make_unique<TextureStore>(platform.renderer());
    text = std::make_unique<TextCache>(platform.renderer());
    return true;
  }
  SDL_Renderer* sdl() const { return platform.renderer(); }
};
