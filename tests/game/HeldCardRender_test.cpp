// The held card as it is drawn on phone screens: the real game scene, headless with the
// software renderer, a card held over to one side and so tilted. The turned face must be the
// same picture as the face drawn unturned, pixel for pixel inside its outline, and what lies
// just outside the outline must be what the frame shows without the card.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "cards/scene/CardSpeechPanel.h"
#include "engine/core/DrawList.h"
#include "engine/core/SceneDraw.h"
#include "engine/core/Ui.h"
#include "engine/core/World.h"
#include "engine/sdl/Platform.h"
#include "game/GameSceneHarness.h"

namespace {
struct Frame {
  int w = 0, h = 0;
  std::vector<uint32_t> pixels;  // RGBA32
  bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h; }
  uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y * w + x)]; }
};

Frame Draw(GameSceneHarness& g) {
  g.host().Draw();
  Frame f;
  SDL_Renderer* r = g.host().platform().renderer();
  SDL_GetRendererOutputSize(r, &f.w, &f.h);
  f.pixels.resize(static_cast<std::size_t>(f.w * f.h));
  SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_RGBA32, f.pixels.data(), f.w * 4);
  return f;
}

bool Near(uint32_t a, uint32_t b, int tolerance) {
  for (int shift = 0; shift < 24; shift += 8)
    if (std::abs(static_cast<int>((a >> shift) & 0xff) - static_cast<int>((b >> shift) & 0xff)) >
        tolerance)
      return false;
  return true;
}

// True when the colour is found in the reference within radius pixels of (x, y).
bool FoundNear(const Frame& f, float x, float y, uint32_t colour, int radius, int tolerance) {
  const int cx = static_cast<int>(std::floor(x)), cy = static_cast<int>(std::floor(y));
  for (int dy = -radius; dy <= radius; ++dy)
    for (int dx = -radius; dx <= radius; ++dx)
      if (f.Inside(cx + dx, cy + dy) && Near(f.At(cx + dx, cy + dy), colour, tolerance))
        return true;
  return false;
}

// The face quad of the top card: the composed picture drawn nearest the card's centre.
const DrawItem* FaceOf(const DrawList& list, Vec2 cardCentre) {
  const DrawItem* best = nullptr;
  float bestDistance = 1e9f;
  for (const DrawItem& item : list.items) {
    if (item.kind != DrawItem::Kind::Quad || item.sprite.atlasId < kComposedAtlasBase) continue;
    const Vec2 centre = (item.corners[0] + item.corners[2]) * 0.5f;
    const float d = (centre - cardCentre).Length();
    if (d < bestDistance) bestDistance = d, best = &item;
  }
  return best;
}

// Where a screen point lies on the face: (0, 0) top left, (1, 1) bottom right.
Vec2 OnFace(const Vec2 c[4], Vec2 p) {
  const Vec2 a = c[1] - c[0], b = c[3] - c[0], d = p - c[0];
  const float det = a.x * b.y - a.y * b.x;
  return {(d.x * b.y - d.y * b.x) / det, (a.x * d.y - a.y * d.x) / det};
}

struct Size {
  int w, h;
  bool right = false;  // held to the right: the balloon mirrored
};
std::string SizeName(Size s) {
  return std::to_string(s.w) + "x" + std::to_string(s.h) + (s.right ? "_right" : "_left");
}
void PrintTo(Size s, std::ostream* os) {
  *os << SizeName(s);
}
std::string Name(const testing::TestParamInfo<Size>& info) {
  return SizeName(info.param);
}

class HeldCardRender : public testing::TestWithParam<Size> {};

TEST_P(HeldCardRender, TheTiltedFaceIsTheFacePictureAndNothingSpillsOutside) {
  const Size size = GetParam();
  GameSceneHarness g(GameSceneHarness::Options{.widthPx = size.w, .heightPx = size.h});
  ASSERT_TRUE(g.ok());
  g.Load("GameScene");
  ASSERT_TRUE(g.WaitForControllableCard());
  g.Drag({g.world().screen().widthPx * (size.right ? 0.18f : -0.18f), 0}, false);
  g.StepSec(0.5f);  // the balloon is out and still
  Node* card = g.topCard();
  ASSERT_NE(card, nullptr);
  // The answer's text lies on the overlay over the card: drawn level in both frames, it would
  // sit on different parts of the face.
  card->GetComponentInChildren<CardSpeechPanel>()->uiTextObj->enabled = false;
  const Vec2 cardAt = g.world().camera().WorldToScreen(card->WorldPosition(), g.world().screen());

  DrawList list;
  SceneDraw::Build(g.world(), list);
  const DrawItem* held = FaceOf(list, cardAt);
  ASSERT_NE(held, nullptr);
  Vec2 turned[4];
  std::copy(held->corners, held->corners + 4, turned);
  const Vec2 top = turned[1] - turned[0];
  const float tiltDeg = std::atan2(top.y, top.x) * 180 / 3.14159265f;
  ASSERT_GT(std::fabs(tiltDeg), 5.0f) << "the held card is tilted";
  const Frame tilted = Draw(g);
  g.Shot("held_card_" + SizeName(size));

  // The same face unturned: the card's turn about the screen axis alone is undone, which
  // leaves the picture composed on the face as it is.
  const Quat rotation = card->localRotation;
  card->localRotation = {};
  SceneDraw::Build(g.world(), list);
  const DrawItem* flat = FaceOf(list, cardAt);
  ASSERT_NE(flat, nullptr);
  Vec2 unturned[4];
  std::copy(flat->corners, flat->corners + 4, unturned);
  const Frame reference = Draw(g);
  // And the frame without the card.
  card->localRotation = rotation;
  card->SetActive(false);
  const Frame without = Draw(g);
  card->SetActive(true);

  const float faceW = top.Length(), faceH = (turned[3] - turned[0]).Length();
  const float insetPx = 4, cornerPx = faceW * 0.1f;  // clear of the rounded corners
  int inside = 0, wrongInside = 0, outside = 0, wrongOutside = 0;
  for (int y = 0; y < tilted.h; ++y)
    for (int x = 0; x < tilted.w; ++x) {
      const Vec2 p{x + 0.5f, y + 0.5f};
      const Vec2 st = OnFace(turned, p);
      const float sx = st.x * faceW, ty = st.y * faceH;  // pixels from the top-left corner
      const float edge = std::min({sx, faceW - sx, ty, faceH - ty});
      if (edge >= insetPx) {
        const bool nearCorner =
            std::min(sx, faceW - sx) < cornerPx && std::min(ty, faceH - ty) < cornerPx;
        const Vec2 q = unturned[0] + Vec2{st.x * (unturned[1].x - unturned[0].x),
                                          st.y * (unturned[3].y - unturned[0].y)};
        if (nearCorner || !reference.Inside(static_cast<int>(q.x), static_cast<int>(q.y))) continue;
        ++inside;
        if (!FoundNear(reference, q.x, q.y, tilted.At(x, y), 2, 40)) ++wrongInside;
      } else if (edge < -insetPx && edge > -4 * insetPx) {
        ++outside;
        if (!Near(tilted.At(x, y), without.At(x, y), 8)) ++wrongOutside;
      }
    }
  ASSERT_GT(inside, static_cast<int>(faceW * faceH * 0.5f)) << "most of the face is on screen";
  ASSERT_GT(outside, 0);
  EXPECT_LT(wrongInside, inside / 200) << "of " << inside << " face pixels, tilt " << tiltDeg;
  EXPECT_LT(wrongOutside, outside / 200) << "of " << outside << " pixels around the face";
}

INSTANTIATE_TEST_SUITE_P(PhoneSizes, HeldCardRender,
                         testing::Values(Size{720, 1280}, Size{1080, 1920}, Size{1080, 2400},
                                         Size{1440, 3200}, Size{1080, 2400, true},
                                         Size{1440, 3200, true}),
                         Name);
}  // namespace
