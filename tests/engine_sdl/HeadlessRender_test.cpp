/*
 * Draws small scenes off screen and checks them by counting pixels of known colours, with margins
 * that let blended edge pixels vary. Each test builds a World, has SceneDraw::Build fill a
 * DrawList from it and passes that list to Renderer::Draw. A change to the tree is tested by
 * running both steps again on the same list. One test reads its frame back through a PNG file and
 * watches the text cache's render counter; the other reads straight from the renderer.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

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
  // Declared first so that it is destroyed last: the stores and the Renderer below hold on to its
  // SDL renderer.
  Platform platform;
  ASSERT_TRUE(platform.Init({"test", 400, 300, true, false})) << platform.error();
  TextureStore textures(platform.renderer());
  TextCache text(platform.renderer());
  const uint32_t font = text.AddFont(LI_TEST_FONT);
  // Id 0 stands for no font, as the unknown name below shows, so a failed load stops the test
  // here.
  ASSERT_NE(font, 0u) << LI_TEST_FONT;
  EXPECT_EQ(text.FontId("NanumGothicBold"), font);
  EXPECT_EQ(text.FontId("nope"), 0u);

  World world;
  world.SetScreen(platform.DrawableSize());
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
  // The process id keeps test runs going on side by side from sharing one file.
  const fs::path png =
      fs::temp_directory_path() / ("li-headless-" + std::to_string(::getpid()) + ".png");
  ASSERT_TRUE(renderer.SavePng(png));

  SDL_Surface* loaded = IMG_Load(png.string().c_str());
  ASSERT_NE(loaded, nullptr);
  // The loaded surface has whatever format the PNG gave it; RGBA32 puts red, green, blue and alpha
  // in that byte order for the count.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  int yellow = 0, blue = 0;
  const auto* px = static_cast<const Uint8*>(rgba->pixels);
  for (int y = 0; y < rgba->h; ++y)
    for (int x = 0; x < rgba->w; ++x) {
      // The pitch is in bytes and may be more than w * 4, so rows are stepped by it.
      const Uint8* p = px + y * rgba->pitch + x * 4;
      if (p[0] > 200 && p[1] > 200 && p[2] < 60) ++yellow;
      // The background's 0.5 blue comes out near 128, the middle of this range.
      if (p[0] < 10 && p[1] < 10 && p[2] > 100 && p[2] < 150) ++blue;
    }
  SDL_FreeSurface(rgba);
  fs::remove(png);
  EXPECT_GT(yellow, 300) << "no glyph pixels";
  // 30000 of the frame's 120000 pixels, which leaves the glyphs plenty of room.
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

#include "engine/core/ComposedGroup.h"
#include "engine/core/SpriteRenderer.h"

namespace {
// Reads the current frame and counts pixels less than 8 from the colour in each channel, ignoring
// alpha. w and h must be the whole output size, since the buffer holds just that many pixels.
int CountPixels(SDL_Renderer* renderer, int w, int h, Uint8 r, Uint8 g, Uint8 b) {
  std::vector<Uint32> pixels(static_cast<size_t>(w * h));
  SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), w * 4);
  int n = 0;
  for (Uint32 p : pixels) {
    const auto* c = reinterpret_cast<const Uint8*>(&p);
    if (std::abs(c[0] - r) < 8 && std::abs(c[1] - g) < 8 && std::abs(c[2] - b) < 8) ++n;
  }
  return n;
}

// A figure bigger than its card is cut by the card's edges; the card turned edge-on shows nothing.
TEST(HeadlessRender, ComposedGroupMasksItsContentsAndTurnsAsOne) {
  Platform platform;
  ASSERT_TRUE(platform.Init({"test", 400, 400, true, false})) << platform.error();
  TextureStore textures(platform.renderer());
  TextCache text(platform.renderer());
  World world;
  world.SetScreen(platform.DrawableSize());
  world.camera().orthographicSize = 2;  // 100 pixels per unit on a 400-pixel screen
  SDL_Surface* red = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(red, nullptr, SDL_MapRGBA(red->format, 255, 0, 0, 255));
  const uint32_t atlas =
      world.atlases().AddAtlas("t", 64, 64, std::vector<SpriteInfo>{{"red", 0, 0, 64, 64}});
  ASSERT_TRUE(textures.SetTexture(atlas, red));
  SDL_FreeSurface(red);
  Renderer renderer(platform.renderer(), world.atlases(), textures, text);

  Node& card = world.sceneRoot().AddChild("Card");
  auto& face = card.AddComponent<ComposedGroup>();
  face.sizeUnits = {1, 1};  // 100 x 100 pixels on screen
  face.textureWidthPx = face.textureHeightPx = 100;
  Node& figure = card.AddChild("Figure");
  auto& sprite = figure.AddComponent<SpriteRenderer>();
  sprite.sprite = world.atlases().Find(atlas, "red");
  sprite.size = Vec2{3, 3};  // three times the card

  DrawList list;
  SceneDraw::Build(world, list);
  ASSERT_EQ(list.composed.size(), 1u);
  renderer.Draw(list, false);
  const int shown = CountPixels(platform.renderer(), 400, 400, 255, 0, 0);
  // Uncut, the figure would cover 300 x 300 = 90000 pixels. The margin of 400 is about one pixel
  // along the card's four 100-pixel edges.
  EXPECT_NEAR(shown, 100 * 100, 400);

  card.SetLocalEuler({0, 90, 0});  // edge-on
  SceneDraw::Build(world, list);
  renderer.Draw(list, false);
  // Allows a sliver of less than four 100-pixel columns.
  EXPECT_LT(CountPixels(platform.renderer(), 400, 400, 255, 0, 0), 400);

  card.SetLocalEuler({0, 60, 0});  // half as wide
  SceneDraw::Build(world, list);
  renderer.Draw(list, false);
  // cos 60 is 0.5, so the width falls to 50 pixels while the height stays 100.
  EXPECT_NEAR(CountPixels(platform.renderer(), 400, 400, 255, 0, 0), 50 * 100, 400);
}
}  // namespace
