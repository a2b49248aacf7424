/*
 * Drives the HUD's bottom panel by simulated touches and by direct calls, and checks its height,
 * its arrow, the layer that swallows touches elsewhere, and the bar's colours. A tap or call
 * changes isPanelUp at once, but the height follows over a glide, so the tests step the scene by
 * kMoveSec before reading a resting height of 0 or 420. The layer is likewise checked as gone only
 * after the panel has come down.
 */
#include <gtest/gtest.h>

#include "engine/core/UiEvents.h"
#include "hud/HudFixture.h"
#include "shell/SettingPanelUi.h"
#include "shell/hud/BottomPanelBarBtnUi.h"
#include "shell/hud/BottomPanelUi.h"
#include "shell/hud/GameHudLayout.h"

namespace {
using hud_test::HudScene;

constexpr float kMoveSec = 0.25f;  // the 0.22 s glide and a margin
// Screen points (pixels, top left origin) on the 1242 x 2208 reference screen.
constexpr Vec2 kBarDown{621, 2208 - 45};
// The bar rides on the panel: its y is 2163 when down and 2163 - 420 = 1743 when up, as y counts
// downwards.
constexpr Vec2 kBarUp{621, 2208 - 45 - 420};
// All lie above the raised bar, the lowest at y 1500, so only the swallowing layer can catch them.
constexpr Vec2 kAwayFromPanel[] = {{10, 10}, {621, 1104}, {1200, 1500}, {621, 300}};

// Holds references into the scene, so it must be declared after its HudScene and not outlive it.
struct Panel {
  explicit Panel(HudScene& s)
      : ui(*s.hud->bottomPanelUi()), rect(s.Rect(&ui.node())), swallow(*ui.swallowTouchPanelObj) {}
  BottomPanelUi& ui;
  RectTransform& rect;
  Node& swallow;
};

TEST(BottomPanel, TheBarRaisesAndLowersThePanel) {
  HudScene s;
  Panel p(s);
  EXPECT_FALSE(p.ui.isPanelUp);
  EXPECT_FLOAT_EQ(p.ui.panelHeightSize, 420);
  EXPECT_EQ(p.ui.settingPanelObj->GetComponent<SettingPanelUi>()->bgObj, p.ui.settingPanelObj);
  for (Vec2 away : kAwayFromPanel) EXPECT_FALSE(UiLayout::IsPointerOverWidget(s.world, away));

  s.Tap(kBarDown);
  EXPECT_TRUE(p.ui.isPanelUp);
  // Half of the 0.22 s glide, so the height must be strictly between the two ends.
  s.StepFor(0.11f);
  EXPECT_GT(p.rect.anchoredPosition.y, 0);
  EXPECT_LT(p.rect.anchoredPosition.y, 420);
  s.StepFor(kMoveSec);
  EXPECT_FLOAT_EQ(p.rect.anchoredPosition.y, 420);
  EXPECT_TRUE(p.swallow.activeSelf());

  s.Tap(kBarUp);
  EXPECT_FALSE(p.ui.isPanelUp);
  s.StepFor(kMoveSec);
  EXPECT_FLOAT_EQ(p.rect.anchoredPosition.y, 0);
  EXPECT_FALSE(p.swallow.activeSelf());
}

TEST(BottomPanel, TheBarsArrowPointsTheWayThePanelWillMove) {
  HudScene s;
  Panel p(s);
  const SpriteAtlasRegistry& atlases = s.world.atlases();
  const auto look = [&] {
    const SpriteInfo* info = atlases.Info(p.ui.settingBarImage->sprite);
    return info ? info->name : std::string("none");
  };
  // Checked before the first look(), which dereferences the image.
  ASSERT_NE(p.ui.settingBarImage, nullptr);
  EXPECT_EQ(look(), "btn_setting_bar");
  // No step follows the call: the arrow turns at once, not when the glide ends.
  p.ui.PanelUp();
  EXPECT_EQ(look(), "btn_setting_bar_down");
  p.ui.PanelDown();
  EXPECT_EQ(look(), "btn_setting_bar");
  p.ui.PanelUp();
  p.ui.HidePanel();  // the run is over: down and out of view
  EXPECT_EQ(look(), "btn_setting_bar");
}

TEST(BottomPanel, WhileUpEveryTouchElsewhereIsSwallowedAndATapLowersIt) {
  HudScene s;
  Panel p(s);
  p.ui.PanelUp();
  s.StepFor(kMoveSec);
  for (Vec2 away : kAwayFromPanel) {
    EXPECT_EQ(WidgetAt(s.world, away), &p.swallow);
    EXPECT_TRUE(UiLayout::IsPointerOverWidget(s.world, away));
  }
  // The panel's own widgets stay on top of the layer.
  Node* sound = p.ui.settingPanelObj->Find("BgmToggle");
  // y is 1958, inside the raised panel, which covers the screen from 2208 - 420 = 1788 down.
  EXPECT_EQ(WidgetAt(s.world, {621 - GameHudLayout::kToggleX, 2208 - 250}), sound);

  s.Tap({621, 1104});
  EXPECT_FALSE(p.ui.isPanelUp);
  s.StepFor(kMoveSec);
  EXPECT_FLOAT_EQ(p.rect.anchoredPosition.y, 0);
  for (Vec2 away : kAwayFromPanel) EXPECT_FALSE(UiLayout::IsPointerOverWidget(s.world, away));
}

TEST(BottomPanel, UpAndDownCallsAreIdempotent) {
  HudScene s;
  Panel p(s);
  p.ui.PanelDown();  // down when down: nothing moves
  s.StepFor(kMoveSec);
  EXPECT_FLOAT_EQ(p.rect.anchoredPosition.y, 0);
  EXPECT_FALSE(p.swallow.activeSelf());
  p.ui.PanelUp();
  s.StepFor(0.1f);
  p.ui.PanelUp();  // up when up does not restart the glide: it ends on time
  // 0.1 + 0.12 s is the whole glide, and the extra step absorbs frame rounding. Had the second
  // call restarted it, only 0.12 of 0.22 s would have run and the height would be short of 420.
  s.StepFor(0.12f);
  s.world.Step();
  EXPECT_FLOAT_EQ(p.rect.anchoredPosition.y, 420);
  p.ui.PanelDown();  // as Escape does
  s.StepFor(kMoveSec);
  EXPECT_FLOAT_EQ(p.rect.anchoredPosition.y, 0);
  EXPECT_FALSE(p.swallow.activeSelf());
}

TEST(BottomPanelBar, DarkensWhileHeldAndOnlyAClickToggles) {
  HudScene s;
  Panel p(s);
  BottomPanelBarBtnUi& bar = *p.ui.settingBarBtnObj->GetComponent<BottomPanelBarBtnUi>();
  const auto pressedLook = [&bar](int i) { return bar.pressedColor * bar.originColors[i]; };

  s.Press(kBarDown);
  EXPECT_EQ(bar.pointerId, 0);
  s.StepFor(0.1f);
  for (int i = 0; i < 2; ++i) EXPECT_EQ(bar.graphics[i]->color, pressedLook(i));
  // The finger is still down, so leaving only restores the colours and coming back darkens the bar
  // without a new press.
  s.Move({621, 1104});  // off the bar
  s.StepFor(0.1f);
  for (int i = 0; i < 2; ++i) EXPECT_EQ(bar.graphics[i]->color, bar.originColors[i]);
  s.Move(kBarDown);  // back on
  s.StepFor(0.1f);
  EXPECT_EQ(bar.graphics[0]->color, pressedLook(0));
  s.Move({621, 1104});
  s.Release({621, 1104});  // released elsewhere: no click
  EXPECT_EQ(bar.pointerId, BottomPanelBarBtnUi::kNoPointer);
  EXPECT_FALSE(p.ui.isPanelUp);
  s.StepFor(0.05f);
  EXPECT_EQ(bar.graphics[0]->color, bar.originColors[0]);
}
}  // namespace
