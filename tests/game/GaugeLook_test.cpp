// The gauges as the screen shows them: at each value the fill covers that share of its shape's
// drawn pixels, on every phone size, and a low gauge's halo lights around the shape.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/Ui.h"
#include "engine/core/World.h"
#include "engine/sdl/Platform.h"
#include "game/GameSceneHarness.h"
#include "shell/hud/GameHudLayout.h"
#include "shell/hud/StateIcon.h"
#include "shell/hud/StateUi.h"
#include "shell/hud/UIManager.h"

namespace {
using Options = GameSceneHarness::Options;

struct Frame {
  int w = 0, h = 0;
  std::vector<uint8_t> rgba;
  const uint8_t* At(int x, int y) const { return &rgba[(static_cast<std::size_t>(y) * w + x) * 4]; }
};

Frame Grab(GameSceneHarness& g) {
  g.host().Draw();
  SDL_Renderer* renderer = g.host().platform().renderer();
  Frame f;
  SDL_GetRendererOutputSize(renderer, &f.w, &f.h);
  f.rgba.resize(static_cast<std::size_t>(f.w) * f.h * 4);
  EXPECT_EQ(
      SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ABGR8888, f.rgba.data(), f.w * 4), 0)
      << SDL_GetError();
  return f;
}

// The gauge's widget in pixels of the frame (top-left origin), whole pixels around it.
struct Box {
  int x0, y0, x1, y1;
};
Box BoxOf(GameSceneHarness& g, StateIcon& icon) {
  const GameSceneHarness::ScreenBox b = g.BoxOnScreen(icon.node());
  return {static_cast<int>(std::floor(b.left)), static_cast<int>(std::floor(b.top)),
          static_cast<int>(std::ceil(b.right)), static_cast<int>(std::ceil(b.bottom))};
}

int Difference(const uint8_t* a, const uint8_t* b) {
  return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]);
}

// The share of the shape the fill covers in `shown`, against the empty and the full gauge. The
// shape is what the full fill colours: pixels it changes that are not the outline's or the
// details' ink (a soft edge of ink darkens where the two icons overlap). Each counts by how
// far `shown` moved it.
double FilledShare(const Frame& empty, const Frame& full, const Frame& shown, const Box& b) {
  constexpr int kShapeDifference = 48;  // of 765
  constexpr int kFromInk = 200;
  constexpr uint8_t kInk[3] = {0x3D, 0x2C, 0x2E};
  double filled = 0;
  int drawn = 0;
  for (int y = b.y0; y < b.y1; ++y)
    for (int x = b.x0; x < b.x1; ++x) {
      const int whole = Difference(full.At(x, y), empty.At(x, y));
      if (whole < kShapeDifference || Difference(full.At(x, y), kInk) < kFromInk) continue;
      ++drawn;
      filled += std::clamp(Difference(shown.At(x, y), empty.At(x, y)) / double(whole), 0.0, 1.0);
    }
  return drawn ? filled / drawn : 0;
}

void SetGauges(GameSceneHarness& g, float value) {
  for (StateIcon* icon : g.hud().stateUi()->stateIconList) icon->ChangeGaugeState(value, false);
}

TEST(GaugeLook, TheFillCoversTheValuesShareOfEachShape) {
  // Points of 100. Within 3 at every value but 0, where the count of changed pixels reads up to
  // 3.03 (anti-aliased edge pixels of the empty icon): half a point over the goal for that.
  constexpr double kTolerance = 3.5;
  const int values[] = {0, 10, 25, 50, 75, 90, 100};
  struct Size {
    int w, h;
  };
  for (const Size size : {Size{720, 1280}, Size{1080, 1920}, Size{1080, 2400}, Size{1440, 3200}}) {
    const std::string label = std::to_string(size.w) + "x" + std::to_string(size.h);
    SCOPED_TRACE(label);
    GameSceneHarness g(Options{.widthPx = size.w, .heightPx = size.h});
    ASSERT_TRUE(g.ok());
    g.Load("GameScene");
    ASSERT_TRUE(g.WaitForControllableCard());
    const auto& icons = g.hud().stateUi()->stateIconList;
    // The halo is not the fill: kept out of the pictures compared.
    for (StateIcon* icon : icons) icon->lowWarningObj->SetActive(false);
    SetGauges(g, 0);
    const Frame empty = Grab(g);
    SetGauges(g, 1);
    const Frame full = Grab(g);
    for (int value : values) {
      SetGauges(g, value / 100.0f);
      const Frame shown = Grab(g);
      if (value == 25 || value == 90) g.Shot("gauges_" + std::to_string(value) + "_" + label);
      for (StateIcon* icon : icons) {
        SCOPED_TRACE(icon->node().name());
        const double share = 100 * FilledShare(empty, full, shown, BoxOf(g, *icon));
        EXPECT_NEAR(share, value, kTolerance) << "at " << value;
      }
    }
  }
}

// The pulse in pictures: the light around a low gauge's shape comes and goes, and is gone once
// the gauge is above the line.
TEST(GaugeLook, ALowGaugeGlowsAroundItsShape) {
  GameSceneHarness g(Options{.widthPx = 1080, .heightPx = 2400});
  ASSERT_TRUE(g.ok());
  g.Load("GameScene");
  ASSERT_TRUE(g.WaitForControllableCard());
  StateIcon& food = *g.hud().stateUi()->stateIconList[TYPE_STATE_FOOD];
  const Box box = BoxOf(g, food);
  // The halo reaches beyond the icon's widget: a band as wide again as its margin.
  const int margin = (box.x1 - box.x0) / 4;
  const Box around{std::max(0, box.x0 - margin), std::max(0, box.y0 - margin), box.x1 + margin,
                   box.y1 + margin};
  const auto redness = [&](const Frame& f) {
    long sum = 0;
    for (int y = around.y0; y < around.y1; ++y)
      for (int x = around.x0; x < around.x1; ++x) {
        const uint8_t* p = f.At(x, y);
        sum += std::max(0, p[0] - (p[1] + p[2]) / 2);
      }
    return sum;
  };
  food.ChangeGaugeState(0.3f, false);
  // The software renderer keeps a scaled picture from its second frame on, a hair apart from
  // the first: the calm look is a settled frame's.
  Grab(g);
  const long calm = redness(Grab(g));
  food.ChangeGaugeState(0.15f, false);
  g.StepSec(GameHudLayout::kLowPulseSec / 2);  // at the brightest
  const long bright = redness(Grab(g));
  g.Shot("gauge_low_warning");
  g.StepSec(GameHudLayout::kLowPulseSec / 2);  // at the dimmest
  const long dim = redness(Grab(g));
  EXPECT_GT(bright, calm);
  EXPECT_GT(bright - calm, 3 * (dim - calm));  // it comes and goes
  food.ChangeGaugeState(0.3f, false);
  g.StepSec(0.5f);
  EXPECT_EQ(redness(Grab(g)), calm);
}
}  // namespace
