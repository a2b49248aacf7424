// The tutorial's stat card shows the HUD's own gauge icons, in the HUD's order.
#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdlib>

#include "tools/art/ArtCanvas.h"
#include "tools/art/GaugeIcons.h"
#include "tools/art/SceneCardScenes.h"

namespace {
constexpr int kCardW = 700, kCardH = 980;

const unsigned char* Pixels(ArtCanvas& c) {
  cairo_surface_flush(c.surface());
  return cairo_image_surface_get_data(c.surface());
}

// The gauge's filled HUD icon drawn alone at the spot, on a clear card-sized canvas.
void DrawAlone(ArtCanvas& c, const SceneCards::TutorialGaugeSpot& spot, GaugeIcons::Gauge g) {
  cairo_t* cr = c.cr();
  const double half = GaugeIcons::kGaugeFrame * spot.scale / 2;
  cairo_translate(cr, spot.x - half, spot.y - half);
  cairo_scale(cr, spot.scale, spot.scale);
  GaugeIcons::DrawGauge(c, g, true, GaugeIcons::GaugeColor(g));
}

// Of the pixels the icon covers whole, the share the card shows exactly as the icon does.
double Match(ArtCanvas& card, ArtCanvas& icon) {
  const unsigned char* a = Pixels(card);
  const unsigned char* b = Pixels(icon);
  const int stride = cairo_image_surface_get_stride(card.surface());
  int covered = 0, same = 0;
  for (int y = 0; y < kCardH; ++y)
    for (int x = 0; x < kCardW; ++x) {
      const unsigned char* p = b + y * stride + x * 4;
      if (p[3] != 255) continue;
      ++covered;
      const unsigned char* q = a + y * stride + x * 4;
      same += std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) <= 6;
    }
  return covered ? static_cast<double>(same) / covered : 0;
}

TEST(TutorialGauges, TheCardDrawsTheHudIconsInTheHudOrder) {
  ArtCanvas card(kCardW, kCardH);
  SceneCards::TutorialGauges(card);
  const auto spots = SceneCards::TutorialGaugeSpots();
  using G = GaugeIcons::Gauge;
  // The HUD's row, left to right: food, mental, talk, health.
  const G hudOrder[] = {G::kFood, G::kMental, G::kTalk, G::kHealth};
  for (std::size_t i = 0; i < spots.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(spots[i].gauge, hudOrder[i]);
    ArtCanvas icon(kCardW, kCardH);
    DrawAlone(icon, spots[i], hudOrder[i]);
    EXPECT_GT(Match(card, icon), 0.99);
    // Another gauge's icon at the same spot is not what the card shows.
    ArtCanvas other(kCardW, kCardH);
    DrawAlone(other, spots[i], hudOrder[(i + 1) % 4]);
    EXPECT_LT(Match(card, other), 0.9);
  }
  // Left to right, inside the card.
  for (std::size_t i = 1; i < spots.size(); ++i) EXPECT_LT(spots[i - 1].x, spots[i].x);
  for (const auto& s : spots) {
    const double half = GaugeIcons::kGaugeFrame * s.scale / 2;
    EXPECT_GE(s.x - half, 0);
    EXPECT_LE(s.x + half, kCardW);
  }
}
}  // namespace
