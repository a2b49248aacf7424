// A part of a composed group drawn over its face instead of into its texture (the card's
// balloon): the frame must look as it did with the part composed in, cut by the face's turned
// outline wherever the part lies, and moving the part must not compose the face again.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/ComposedGroup.h"
#include "engine/core/SceneDraw.h"
#include "engine/core/SpriteRenderer.h"
#include "engine/core/World.h"
#include "engine/sdl/Renderer.h"
#include "engine/sdl/TextureStore.h"
#include "engine_sdl/HeadlessScreen.h"

namespace {
constexpr int kScreen = 800;
constexpr int kPicture = 256;

struct Case {
  const char* name;
  Vec2 balloonAt;  // world units from the face's centre (the face is 4 x 5.6)
  float tiltDeg;
  bool mirrored;
  bool shows = true;  // any of the balloon within the face
};
void PrintTo(const Case& c, std::ostream* os) {
  *os << c.name;
}

const Case kCases[] = {
    {"inside", {0, 1.2f}, 12, false},
    {"across_the_top_edge", {0, 2.6f}, 12, false},
    {"across_a_side_and_mirrored", {1.6f, 0}, -15, true},
    {"across_a_corner", {-1.8f, -2.6f}, 8, false},
    {"beyond_the_top_edge", {0, 4.0f}, 12, false, false},
    {"across_the_top_edge_unturned", {0, 2.6f}, 0, false},
};

// Two gradients in one atlas: the face's picture (red across, green down) on the left half,
// the balloon's (blue across, green down) on the right half.
uint32_t AddPictures(World& world, TextureStore& textures) {
  SDL_Surface* s =
      SDL_CreateRGBSurfaceWithFormat(0, 2 * kPicture, kPicture, 32, SDL_PIXELFORMAT_RGBA32);
  for (int y = 0; y < kPicture; ++y)
    for (int x = 0; x < 2 * kPicture; ++x) {
      const Uint8 across = static_cast<Uint8>(x % kPicture), down = static_cast<Uint8>(y);
      static_cast<Uint32*>(s->pixels)[y * s->pitch / 4 + x] =
          x < kPicture ? SDL_MapRGBA(s->format, across, down, 40, 255)
                       : SDL_MapRGBA(s->format, 40, down, across, 255);
    }
  const uint32_t atlas = world.atlases().AddAtlas(
      "pictures", 2 * kPicture, kPicture,
      std::vector<SpriteInfo>{{"face", 0, 0, kPicture, kPicture},
                              {"balloon", kPicture, 0, kPicture, kPicture}});
  textures.SetTexture(atlas, s);
  SDL_FreeSurface(s);
  return atlas;
}

std::vector<Uint32> Frame(SDL_Renderer* r, Renderer& renderer, World& world) {
  DrawList list;
  SceneDraw::Build(world, list);
  renderer.Draw(list, false);
  std::vector<Uint32> pixels(kScreen * kScreen);
  SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), kScreen * 4);
  return pixels;
}

bool Near(Uint32 a, Uint32 b) {
  for (int shift = 0; shift < 24; shift += 8)
    if (std::abs(static_cast<int>((a >> shift) & 0xff) - static_cast<int>((b >> shift) & 0xff)) >
        40)
      return false;
  return true;
}

// Pixels of a that no pixel of b within one pixel matches.
int Unmatched(const std::vector<Uint32>& a, const std::vector<Uint32>& b) {
  int n = 0;
  for (int y = 1; y + 1 < kScreen; ++y)
    for (int x = 1; x + 1 < kScreen; ++x) {
      bool found = false;
      for (int dy = -1; dy <= 1 && !found; ++dy)
        for (int dx = -1; dx <= 1 && !found; ++dx)
          found = Near(a[y * kScreen + x], b[(y + dy) * kScreen + x + dx]);
      n += !found;
    }
  return n;
}

int BalloonPixels(const std::vector<Uint32>& frame) {
  int n = 0;
  for (Uint32 p : frame) n += ((p >> 0) & 0xff) == 40 && ((p >> 16) & 0xff) > 60;  // red 40
  return n;
}

class DrawnOver : public testing::TestWithParam<Case> {};

TEST_P(DrawnOver, LooksAsComposedInAndLeavesTheFaceAlone) {
  const Case& c = GetParam();
  HeadlessScreen screen;
  ASSERT_TRUE(screen.Init(kScreen, kScreen)) << screen.platform.error();
  World world;
  world.SetScreen(screen.platform.DrawableSize());
  world.camera().orthographicSize = 4;  // 100 pixels per unit
  const uint32_t atlas = AddPictures(world, *screen.textures);
  Renderer renderer(screen.sdl(), world.atlases(), *screen.textures, *screen.text);

  Node& card = world.sceneRoot().AddChild("Card");
  card.SetLocalEuler({0, 0, c.tiltDeg});
  auto& face = card.AddComponent<ComposedGroup>();
  face.sizeUnits = {4, 5.6f};
  face.textureWidthPx = 400;
  face.textureHeightPx = 560;
  auto& picture = card.AddChild("Picture").AddComponent<SpriteRenderer>();
  picture.sprite = world.atlases().Find(atlas, "face");
  picture.size = face.sizeUnits;
  Node& holder = card.AddChild("Holder");
  Node& balloon = holder.AddChild("Balloon");
  balloon.localPosition = {c.balloonAt.x, c.balloonAt.y, -0.1f};
  balloon.SetLocalEuler({0, 0, -c.tiltDeg});  // level on the screen, as the card's balloon
  auto& sprite = balloon.AddComponent<SpriteRenderer>();
  sprite.sprite = world.atlases().Find(atlas, "balloon");
  sprite.size = Vec2{2.4f, 1.2f};
  sprite.sortingOrder = 30;
  sprite.flipX = c.mirrored;

  const std::vector<Uint32> composedIn = Frame(screen.sdl(), renderer, world);
  face.drawnOver = {&holder};
  const std::vector<Uint32> over = Frame(screen.sdl(), renderer, world);
  EXPECT_LT(Unmatched(over, composedIn), kScreen * kScreen / 500);
  EXPECT_LT(Unmatched(composedIn, over), kScreen * kScreen / 500);
  EXPECT_NEAR(BalloonPixels(over), BalloonPixels(composedIn), 2000);
  EXPECT_EQ(BalloonPixels(composedIn) > 2000, c.shows) << BalloonPixels(composedIn);

  // The balloon moves: the face's picture stays as it was.
  const uint64_t renders = renderer.composedRenders();
  balloon.localPosition.y -= 0.3f;
  Frame(screen.sdl(), renderer, world);
  EXPECT_EQ(renderer.composedRenders(), renders);
}

std::string CaseName(const testing::TestParamInfo<Case>& c) {
  return c.param.name;
}

INSTANTIATE_TEST_SUITE_P(Places, DrawnOver, testing::ValuesIn(kCases), CaseName);
}  // namespace

namespace {
// Parts drawn over a face keep the order they have on it, whatever their order in the tree.
TEST(DrawnOverOrder, PartsKeepTheirSortingOrder) {
  HeadlessScreen screen;
  ASSERT_TRUE(screen.Init(kScreen, kScreen)) << screen.platform.error();
  World world;
  world.SetScreen(screen.platform.DrawableSize());
  world.camera().orthographicSize = 4;
  const uint32_t atlas = AddPictures(world, *screen.textures);
  Renderer renderer(screen.sdl(), world.atlases(), *screen.textures, *screen.text);
  Node& card = world.sceneRoot().AddChild("Card");
  auto& face = card.AddComponent<ComposedGroup>();
  face.sizeUnits = {4, 5.6f};
  face.textureWidthPx = 400;
  face.textureHeightPx = 560;
  Node& holder = card.AddChild("Holder");
  face.drawnOver = {&holder};
  // First in the tree but above: the balloon's picture over the face's.
  const auto add = [&](const char* name, const char* sprite, int order) {
    auto& s = holder.AddChild(name).AddComponent<SpriteRenderer>();
    s.sprite = world.atlases().Find(atlas, sprite);
    s.size = Vec2{2, 2};
    s.sortingOrder = order;
  };
  add("Top", "balloon", 30);
  add("Under", "face", 5);
  DrawList list;
  SceneDraw::Build(world, list);
  renderer.Draw(list, false);
  Uint32 centre = 0;
  const SDL_Rect at{kScreen / 2, kScreen / 2, 1, 1};
  SDL_RenderReadPixels(screen.sdl(), &at, SDL_PIXELFORMAT_RGBA32, &centre, 4);
  EXPECT_EQ(centre & 0xff, 40u) << "the balloon's red, " << std::hex << centre;
}
}  // namespace
