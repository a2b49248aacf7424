#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/SceneDraw.h"
#include "engine/core/Ui.h"
#include "engine/core/World.h"
#include "engine/sdl/Platform.h"
#include "engine/sdl/Renderer.h"
#include "engine/sdl/TextCache.h"
#include "engine/sdl/TextureStore.h"

namespace fs = std::filesystem;

namespace {
// A headless frame with Korean text on a flat background, saved as PNG and read back.
TEST(HeadlessRender, KoreanTextReachesThePng) {
  Platform platform;
  ASSERT_TRUE(platform.Init({"test", 400, 300, true, false})) << platform.error();
  TextureStore textures(platform.renderer());
  TextCache text(platform.renderer());
  const uint32_t font = text.AddFont(LI_TEST_FONT);
  ASSERT_NE(font, 0u) << LI_TEST_FONT;

  World world;
  world.screen() = platform.DrawableSize();
  ASSERT_EQ(world.screen().widthPx, 400);
  Renderer renderer(platform.renderer(), world.atlases(), textures, text);
  Node& canvas = world.sceneRoot().AddChild("Canvas");
  canvas.AddComponent<Canvas>();
  canvas.AddComponent<RectTransform>().Stretch();
  Node& bg = canvas.AddChild("Bg");
  bg.AddComponent<RectTransform>().Stretch();
  bg.AddComponent<Image>().color = {0, 0, 0.5f, 1};
  Node& label = canvas.AddChild("Label");
  auto& rt = label.AddComponent<RectTransform>();
  rt.sizeDelta = {1200, 400};
  Text& t = label.AddComponent<Text>();
  t.text = "마지막 생존자";
  t.fontId = font;
  t.fontSize = 160;
  t.color = {1, 1, 0, 1};

  DrawList list;
  SceneDraw::Build(world, list);
  renderer.Draw(list, false);
  const fs::path png = fs::temp_directory_path() / ("li-headless-" + std::to_string(::getpid()) + ".png");
  ASSERT_TRUE(renderer.SavePng(png));

  SDL_Surface* loaded = IMG_Load(png.string().c_str());
  ASSERT_NE(loaded, nullptr);
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  int yellow = 0, blue = 0;
  const auto* px = static_cast<const Uint8*>(rgba->pixels);
  for (int y = 0; y < rgba->h; ++y)
    for (int x = 0; x < rgba->w; ++x) {
      const Uint8* p = px + y * rgba->pitch + x * 4;
      if (p[0] > 200 && p[1] > 200 && p[2] < 60) ++yellow;
      if (p[0] < 10 && p[1] < 10 && p[2] > 100 && p[2] < 150) ++blue;
    }
  SDL_FreeSurface(rgba);
  fs::remove(png);
  EXPECT_GT(yellow, 300) << "no glyph pixels";
  EXPECT_GT(blue, 300 * 200 / 2);

  // The same text again is not rendered again; a changed text is.
  const uint64_t renders = text.renders();
  SceneDraw::Build(world, list);
  renderer.Draw(list, false);
  EXPECT_EQ(text.renders(), renders);
  t.text = "생존자";
  SceneDraw::Build(world, list);
  renderer.Draw(list, false);
  EXPECT_EQ(text.renders(), renders + 1);
}
}  // namespace
