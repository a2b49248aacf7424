// The software renderer keeps pictures drawn at another size or mirrored: the frames drawn from
// the kept copy must be the frame drawn before it was kept, pixel for pixel; a picture whose size
// changes every frame is never kept, and a copy no longer drawn is dropped.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/DrawList.h"
#include "engine/core/SpriteAtlas.h"
#include "engine/sdl/Renderer.h"
#include "engine_sdl/GradientPicture.h"
#include "engine_sdl/HeadlessScreen.h"

namespace {
constexpr int kScreen = 720;
constexpr int kPicture = 512;

struct Case {
  const char* name;
  float x, y, w, h;  // on the screen; a negative size mirrors the picture that way
  Color tint{1, 1, 1, 1};
};
void PrintTo(const Case& c, std::ostream* os) {
  *os << c.name;
}

const Case kCases[] = {
    {"smaller_as_the_hud_at_1080", 10.3f, 20.6f, 445.2f, 133.7f},
    {"larger", 0.5f, 0.5f, 700.4f, 690.8f},
    {"mirrored_at_its_size", 100, 100, -512, 512},
    {"mirrored_and_smaller", 50.2f, 80.7f, -400.6f, -300.2f},
    {"tinted_and_half_seen", 30, 40, 300.5f, 200.5f, {1, 0.5f, 0.25f, 0.5f}},
};

struct Screen : HeadlessScreen {
  SpriteAtlasRegistry atlases;
  std::unique_ptr<Renderer> renderer;
  uint32_t atlas = 0;
  bool Init() {
    if (!HeadlessScreen::Init(kScreen, kScreen)) return false;
    atlas = atlases.AddAtlas("gradient", kPicture, kPicture,
                             std::vector<SpriteInfo>{{"all", 0, 0, kPicture, kPicture}});
    SDL_Surface* picture = GradientPicture(kPicture, kPicture);
    // The lower half half seen: a copy must keep the picture's alpha as it is.
    for (int y = kPicture / 2; y < kPicture; ++y)
      for (int x = 0; x < kPicture; ++x) {
        Uint32& p = static_cast<Uint32*>(picture->pixels)[y * picture->pitch / 4 + x];
        p = (p & 0x00ffffffu) | 0x80000000u;
      }
    textures->SetTexture(atlas, picture);
    SDL_FreeSurface(picture);
    renderer = std::make_unique<Renderer>(platform.renderer(), atlases, *textures, *text);
    return true;
  }
  // Draws the picture at (x, y) with size w x h (none: an empty frame) and reads the frame.
  std::vector<Uint32> Frame(const Case* c) {
    DrawList list;
    list.clearColor = {0.2f, 0.3f, 0.4f, 1};
    if (c) {
      DrawItem quad;
      quad.sprite = atlases.Find(atlas, "all");
      quad.srcW = quad.srcH = kPicture;
      quad.color = c->tint;
      quad.corners[0] = {c->x, c->y};
      quad.corners[1] = {c->x + c->w, c->y};
      quad.corners[2] = {c->x + c->w, c->y + c->h};
      quad.corners[3] = {c->x, c->y + c->h};
      list.items.push_back(quad);
    }
    renderer->Draw(list, false);
    std::vector<Uint32> pixels(kScreen * kScreen);
    SDL_RenderReadPixels(platform.renderer(), nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(),
                         kScreen * 4);
    return pixels;
  }
};

int Differing(const std::vector<Uint32>& a, const std::vector<Uint32>& b) {
  int n = 0;
  for (std::size_t i = 0; i < a.size(); ++i)
    for (int shift = 0; shift < 32; shift += 8)
      if (std::abs(static_cast<int>((a[i] >> shift) & 0xff) -
                   static_cast<int>((b[i] >> shift) & 0xff)) > 2) {
        ++n;
        break;
      }
  return n;
}

class ScaledCopies : public testing::TestWithParam<Case> {};

TEST_P(ScaledCopies, TheKeptCopyDrawsTheSameFrame) {
  Screen s;
  ASSERT_TRUE(s.Init()) << s.platform.error();
  const Case& c = GetParam();
  const std::vector<Uint32> first = s.Frame(&c);
  EXPECT_EQ(s.renderer->scaledCopies(), 0u) << "kept only when asked for again";
  s.Frame(&c);
  const std::vector<Uint32> kept = s.Frame(&c);
  EXPECT_EQ(s.renderer->scaledCopies(), 1u);
  EXPECT_EQ(Differing(kept, first), 0);
}

TEST(ScaledCopiesKept, AMirroredPictureIsNotTheUnmirroredOnesCopy) {
  const Case plain{"plain", 10.5f, 10.5f, 400.5f, 300.5f};
  const Case mirrored{"mirrored", 10.5f, 10.5f, -400.5f, 300.5f};
  std::vector<Uint32> expected;
  {
    Screen s;
    ASSERT_TRUE(s.Init()) << s.platform.error();
    expected = s.Frame(&mirrored);
  }
  Screen s;
  ASSERT_TRUE(s.Init()) << s.platform.error();
  for (int i = 0; i < 3; ++i) s.Frame(&plain);
  std::vector<Uint32> frame;
  for (int i = 0; i < 3; ++i) frame = s.Frame(&mirrored);
  EXPECT_EQ(Differing(frame, expected), 0);
}

std::string CaseName(const testing::TestParamInfo<Case>& c) {
  return c.param.name;
}

INSTANTIATE_TEST_SUITE_P(Pictures, ScaledCopies, testing::ValuesIn(kCases), CaseName);

TEST(ScaledCopiesKept, NotForASizeThatChangesEveryFrameAndNotOnceUnused) {
  Screen s;
  ASSERT_TRUE(s.Init()) << s.platform.error();
  for (int i = 0; i < 40; ++i) {
    const Case growing{"growing", 10, 10, 200.0f + static_cast<float>(i) * 3, 150};
    s.Frame(&growing);
  }
  EXPECT_EQ(s.renderer->scaledCopies(), 0u);
  const Case still = kCases[0];
  for (int i = 0; i < 3; ++i) s.Frame(&still);
  ASSERT_EQ(s.renderer->scaledCopies(), 1u);
  for (int i = 0; i < 40; ++i) s.Frame(nullptr);
  EXPECT_EQ(s.renderer->scaledCopies(), 0u);
}
}  // namespace
