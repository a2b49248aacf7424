// Quads of every shape the renderer meets, drawn large with the software renderer: each screen
// pixel inside the quad must show the texel that the quad's corners put there. The picture is a
// gradient (red across, green down), so a pixel's colour says where on the picture it came from.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/DrawList.h"
#include "engine/core/SpriteAtlas.h"
#include "engine/sdl/Renderer.h"
#include "engine_sdl/GradientPicture.h"
#include "engine_sdl/HeadlessScreen.h"

namespace {
constexpr int kScreenW = 1440, kScreenH = 3200;
constexpr int kPicture = 1024;  // texels a side; red and green are x / 4 and y / 4

struct Case {
  const char* name;
  Vec2 centre;
  Vec2 across, down;  // the picture's top edge and left edge on the screen
  // The source rectangle in texels; a negative width or height mirrors it.
  float srcX = 0, srcY = 0, srcW = kPicture, srcH = kPicture;
};

Vec2 Turn(Vec2 v, float deg) {
  const float a = deg * 3.14159265f / 180, c = std::cos(a), s = std::sin(a);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

const Case kCases[] = {
    {"unturned", {720, 1600}, {1000, 0}, {0, 1400}},
    {"mirrored_left_right", {720, 1600}, {-1000, 0}, {0, 1400}},
    {"mirrored_top_bottom", {720, 1600}, {1000, 0}, {0, -1400}},
    {"turned_13_clockwise", {720, 1600}, Turn({1000, 0}, 13), Turn({0, 1400}, 13)},
    {"turned_15_anticlockwise", {720, 1600}, Turn({1100, 0}, -15), Turn({0, 1500}, -15)},
    {"turned_and_mirrored", {720, 1600}, Turn({-1000, 0}, 10), Turn({0, 1400}, 10)},
    {"turned_past_a_quarter", {720, 1600}, Turn({1000, 0}, 100), Turn({0, 1300}, 100)},
    {"sheared", {720, 1600}, {1000, 250}, {-150, 1400}},
    {"sheared_and_partly_off_screen", {300, 1600}, {1100, -300}, {200, 1500}},
    {"part_of_the_picture", {720, 1600}, {1000, 0}, {0, 1400}, 256, 128, 512, 640},
    {"part_of_the_picture_turned",
     {720, 1600},
     Turn({1000, 0}, 12),
     Turn({0, 1400}, 12),
     256,
     128,
     512,
     640},
    {"mirrored_by_its_source", {720, 1600}, {1000, 0}, {0, 1400}, 900, 0, -800, 1024},
    {"mirrored_by_its_source_turned",
     {720, 1600},
     Turn({1000, 0}, -12),
     Turn({0, 1400}, -12),
     900,
     1000,
     -800,
     -900},
    {"mirrored_by_its_source_sheared", {720, 1600}, {1000, 250}, {-150, 1400}, 900, 0, -800, 1024},
};

// The case's quad: its corners on the screen.
DrawItem QuadOf(const Case& c) {
  DrawItem quad;
  const Vec2 topLeft = c.centre - c.across * 0.5f - c.down * 0.5f;
  quad.corners[0] = topLeft;
  quad.corners[1] = topLeft + c.across;
  quad.corners[2] = topLeft + c.across + c.down;
  quad.corners[3] = topLeft + c.down;
  return quad;
}

// Draws the quad alone and reads every pixel: inside(pixel, s, t) for those insetPx or more
// inside it (s across and t down, 0 to 1), outside(pixel) for those as far outside.
template <typename Inside, typename Outside>
void DrawAndRead(Renderer& renderer, SDL_Renderer* sdl, const Color& clear, const DrawItem& quad,
                 float insetPx, Inside inside, Outside outside) {
  DrawList list;
  list.clearColor = clear;
  list.items.push_back(quad);
  renderer.Draw(list, false);
  std::vector<Uint32> pixels(static_cast<std::size_t>(kScreenW * kScreenH));
  SDL_RenderReadPixels(sdl, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), kScreenW * 4);
  const Vec2 across = quad.corners[1] - quad.corners[0], down = quad.corners[3] - quad.corners[0];
  const float det = across.x * down.y - across.y * down.x;
  const float insetS = insetPx / across.Length(), insetT = insetPx / down.Length();
  for (int y = 0; y < kScreenH; ++y)
    for (int x = 0; x < kScreenW; ++x) {
      const Vec2 d = Vec2{x + 0.5f, y + 0.5f} - quad.corners[0];
      const float s = (d.x * down.y - d.y * down.x) / det;
      const float t = (across.x * d.y - across.y * d.x) / det;
      const auto* px =
          reinterpret_cast<const Uint8*>(&pixels[static_cast<std::size_t>(y * kScreenW + x)]);
      if (s > insetS && s < 1 - insetS && t > insetT && t < 1 - insetT)
        inside(px, s, t);
      else if (s < -insetS || s > 1 + insetS || t < -insetT || t > 1 + insetT)
        outside(px);
    }
}

class QuadDraw : public testing::TestWithParam<Case> {};

TEST_P(QuadDraw, EveryPixelShowsTheTexelItsCornersPutThere) {
  const Case& c = GetParam();
  HeadlessScreen screen;
  ASSERT_TRUE(screen.Init(kScreenW, kScreenH)) << screen.platform.error();
  SpriteAtlasRegistry atlases;
  const uint32_t atlas = atlases.AddAtlas(
      "gradient", kPicture, kPicture, std::vector<SpriteInfo>{{"all", 0, 0, kPicture, kPicture}});
  SDL_Surface* picture = GradientPicture(kPicture, kPicture);
  ASSERT_TRUE(screen.textures->SetTexture(atlas, picture));
  SDL_FreeSurface(picture);
  Renderer renderer(screen.sdl(), atlases, *screen.textures, *screen.text);

  DrawItem quad = QuadOf(c);
  quad.sprite = atlases.Find(atlas, "all");
  quad.srcX = c.srcX;
  quad.srcY = c.srcY;
  quad.srcW = c.srcW;
  quad.srcH = c.srcH;
  int inside = 0, wrong = 0, outside = 0, drawnOutside = 0;
  DrawAndRead(
      renderer, screen.sdl(), {0, 0, 0, 1}, quad, 3,
      [&](const Uint8* px, float s, float t) {
        ++inside;
        const float red = (c.srcX + s * c.srcW) / 4, green = (c.srcY + t * c.srcH) / 4;
        wrong += std::fabs(px[0] - red) > 3 || std::fabs(px[1] - green) > 3 || px[2] != 255;
      },
      [&](const Uint8* px) {
        ++outside;
        drawnOutside += px[2] != 0;  // the clear colour is black
      });
  ASSERT_GT(inside, 500000);
  EXPECT_LT(wrong, inside / 1000) << "of " << inside << " pixels inside";
  EXPECT_EQ(drawnOutside, 0) << "of " << outside << " pixels outside";
}

void PrintTo(const Case& c, std::ostream* os) {
  *os << c.name;
}
std::string CaseName(const testing::TestParamInfo<Case>& c) {
  return c.param.name;
}

INSTANTIATE_TEST_SUITE_P(Shapes, QuadDraw, testing::ValuesIn(kCases), CaseName);
}  // namespace

namespace {
// A flat colour, half seen, over a green screen: every pixel inside the quad is the blend, every
// pixel outside is the green.
const Case kFlatCases[] = {
    {"flat_unturned", {720, 1600}, {1000, 0}, {0, 1400}},
    {"flat_mirrored", {720, 1600}, {-1000, 0}, {0, -1400}},
    {"flat_turned", {720, 1600}, Turn({1000, 0}, 13), Turn({0, 1400}, 13)},
    {"flat_sheared", {720, 1600}, {1000, 250}, {-150, 1400}},
};

class FlatQuadDraw : public testing::TestWithParam<Case> {};

TEST_P(FlatQuadDraw, CoversItsOutlineBlended) {
  const Case& c = GetParam();
  HeadlessScreen screen;
  ASSERT_TRUE(screen.Init(kScreenW, kScreenH)) << screen.platform.error();
  SpriteAtlasRegistry atlases;
  Renderer renderer(screen.sdl(), atlases, *screen.textures, *screen.text);
  DrawItem quad = QuadOf(c);
  quad.color = {1, 0, 0, 0.5f};
  int inside = 0, wrongInside = 0, outside = 0, wrongOutside = 0;
  DrawAndRead(
      renderer, screen.sdl(), {0, 1, 0, 1}, quad, 2,
      [&](const Uint8* px, float, float) {
        ++inside;
        wrongInside += std::abs(px[0] - 128) > 3 || std::abs(px[1] - 127) > 3 || px[2] > 3;
      },
      [&](const Uint8* px) {
        ++outside;
        wrongOutside += px[0] != 0 || px[1] != 255 || px[2] != 0;
      });
  ASSERT_GT(inside, 500000);
  EXPECT_EQ(wrongInside, 0) << "of " << inside << " pixels inside";
  EXPECT_EQ(wrongOutside, 0) << "of " << outside << " pixels outside";
}

INSTANTIATE_TEST_SUITE_P(Shapes, FlatQuadDraw, testing::ValuesIn(kFlatCases), CaseName);
}  // namespace
