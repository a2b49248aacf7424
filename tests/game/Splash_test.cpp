// The splash shown while the game starts: the title's colour and the game's name, drawn from the
// font alone, with no atlas in the frame, until the first screen is there.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "content/Resources.h"
#include "engine/core/DrawList.h"
#include "engine/core/World.h"
#include "engine/sdl/Platform.h"
#include "engine/sdl/Renderer.h"
#include "engine/sdl/TextCache.h"
#include "engine/sdl/TextureStore.h"
#include "game/GameSceneHarness.h"
#include "shell/SplashObj.h"

namespace fs = std::filesystem;

TEST(Splash, TheNameShowsOnTheTitlesColourWithoutAnAtlas) {
  Platform platform;
  ASSERT_TRUE(platform.Init({"test", 1080, 1920, true, false})) << platform.error();
  TextureStore textures(platform.renderer());
  TextCache text(platform.renderer());
  const uint32_t font = text.AddFont(Resources::GameFont());
  ASSERT_NE(font, 0u);
  World world;
  Renderer renderer(platform.renderer(), world.atlases(), textures, text);
  DrawList list;
  SplashObj::Frame(1080, 1920, font, list);
  for (const DrawItem& item : list.items) EXPECT_FALSE(item.sprite) << "an atlas in the splash";
  renderer.Draw(list, false);
  const fs::path png = fs::path(LI_TEST_OUTPUT_DIR) / "splash.png";
  fs::create_directories(png.parent_path());
  ASSERT_TRUE(renderer.SavePng(png));

  SDL_Surface* loaded = IMG_Load(png.string().c_str());
  ASSERT_NE(loaded, nullptr);
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  ASSERT_NE(rgba, nullptr);
  const auto* px = static_cast<const Uint8*>(rgba->pixels);
  const auto at = [&](int x, int y) { return px + y * rgba->pitch + x * 4; };
  const auto isBackground = [&](const Uint8* p) {
    const Color& c = SplashObj::kBackground;
    return std::abs(p[0] - c.r * 255) < 3 && std::abs(p[1] - c.g * 255) < 3 &&
           std::abs(p[2] - c.b * 255) < 3;
  };
  EXPECT_TRUE(isBackground(at(5, 5)));
  EXPECT_TRUE(isBackground(at(1074, 1914)));
  // The name's ink: a good share of dark pixels in the band it is laid out in.
  int ink = 0, band = 0;
  for (int y = 730; y < 946; y += 2)
    for (int x = 0; x < 1080; x += 2, ++band) ink += at(x, y)[0] < 128;
  EXPECT_GT(ink, band / 50) << ink << " of " << band;
  // Nothing but the background outside it.
  int stray = 0;
  for (int y = 0; y < 700; y += 4)
    for (int x = 0; x < 1080; x += 4) stray += !isBackground(at(x, y));
  EXPECT_EQ(stray, 0);
  SDL_FreeSurface(rgba);
}

// While the splash scene decides where to go, its frame is the splash, not a black screen.
TEST(Splash, TheSplashScenesFrameIsTheSplash) {
  GameSceneHarness::Options o;
  o.widthPx = 1080;
  o.heightPx = 2400;
  GameSceneHarness g(o);
  ASSERT_TRUE(g.ok());
  g.world().LoadScene("Splash");
  g.Step();
  ASSERT_EQ(g.world().activeSceneName(), "Splash");
  g.host().Draw();
  const DrawList& list = g.host().drawList();
  EXPECT_EQ(list.clearColor, SplashObj::kBackground);
  ASSERT_EQ(list.items.size(), 1u);
  EXPECT_EQ(list.items[0].text, SplashObj::kTitle);
}
