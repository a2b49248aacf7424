#include "shell/hud/GaugeFill.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "shell/hud/GameHudLayout.h"

namespace {
// Ten rows, top down: two empty at the top, one at the bottom; the shape is widest low down.
const std::vector<double> kRows = {0, 0, 1, 1, 2, 2, 4, 6, 4, 0};  // 20 in all

TEST(GaugeFillCurve, TheValueIsTheShareOfTheShapeBelowTheCut) {
  const GaugeFill curve(kRows);
  ASSERT_FALSE(curve.linear());
  struct Case {
    float value;
    float spriteFill;
  };
  for (const Case c : {Case{0, 0}, Case{0.1f, 0.15f},  // half of the lowest drawn row
                       Case{0.2f, 0.2f}, Case{0.5f, 0.3f}, Case{0.7f, 0.4f}, Case{0.9f, 0.6f},
                       Case{0.95f, 0.7f}, Case{1, 1}, Case{-0.5f, 0}, Case{2, 1}}) {
    SCOPED_TRACE(c.value);
    EXPECT_NEAR(curve.SpriteFill(c.value), c.spriteFill, 1e-5);
  }
}

TEST(GaugeFillCurve, WithoutDrawnRowsItFillsByHeight) {
  for (const GaugeFill& curve : {GaugeFill(), GaugeFill(std::vector<double>(8, 0))}) {
    EXPECT_TRUE(curve.linear());
    EXPECT_FLOAT_EQ(curve.SpriteFill(0.3f), 0.3f);
  }
}

TEST(GaugeFillCurve, RowsFilesAreReadAndBrokenLinesNamed) {
  const auto rows = GaugeFill::ParseRows("# name<TAB>rows\nicon_a_fill\t0 3 5\n\nicon b\t1\n");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows.at("icon_a_fill"), (std::vector<double>{0, 3, 5}));
  EXPECT_EQ(rows.at("icon b"), std::vector<double>{1});
  for (const char* broken : {"icon_a 1 2\n", "\t1 2\n", "icon_a\t1 x 2\n", "icon_a\t\n"}) {
    SCOPED_TRACE(broken);
    try {
      GaugeFill::ParseRows(std::string("# header\n") + broken);
      ADD_FAILURE() << "accepted";
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find("line 2"), std::string::npos) << e.what();
    }
  }
}

// The build measured every gauge's fill; a height the sprite does not have falls back.
TEST(GaugeFillCurve, TheBuiltAtlasHasTheRowsOfEveryGauge) {
  for (const char* icon : GameHudLayout::kIconSprites) {
    SCOPED_TRACE(icon);
    const std::string fill = std::string(icon) + "_fill";
    EXPECT_FALSE(GaugeFill::ForSprite(GameHudLayout::kAtlas, fill, 170).linear());
    EXPECT_TRUE(GaugeFill::ForSprite(GameHudLayout::kAtlas, fill, 99).linear());
  }
  EXPECT_TRUE(GaugeFill::ForSprite("no_such_atlas", "icon_food_fill", 170).linear());
}
}  // namespace
