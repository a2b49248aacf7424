#include "tools/art/CreditArt.h"

#include <cmath>

#include "tools/art/EventCardKit.h"
#include "tools/art/LighthouseArt.h"
#include "tools/art/Palette.h"
#include "tools/art/SceneCardKit.h"
#include "tools/art/SpriteSheet.h"
#include "tools/art/UiArtCommon.h"

using namespace Palette;
using SceneKit::Pt;

namespace {
constexpr int kCardW = 520, kCardH = 1000;  // EndingCreditCharacterCard::kSize
constexpr int kEdgeW = 760, kEdgeH = 1000;  // the title and closing cards
constexpr int kBalloonW = 1060, kBalloonH = 190;
constexpr double kTail = 34;

// A cream card with a scene window in its upper part; the scene is drawn at card scale
// (700 wide) and scaled into the window.
void FramedCard(ArtCanvas& c, double windowH, void (*scene)(ArtCanvas&, double w, double h)) {
  cairo_t* cr = c.cr();
  const double w = c.width(), h = c.height();
  UiArtDraw::RectShadow(c, 8, 8, w - 16, h - 20, 44, 10, 0.25);
  c.RoundedRect(8, 8, w - 16, h - 20, 44);
  c.GradientFillStroke(8, kCream, h, kSand, kInk, kLine);
  const double in = 28;
  cairo_save(cr);
  c.RoundedRect(in, in, w - 2 * in, windowH, 30);
  cairo_clip(cr);
  cairo_translate(cr, in, in);
  scene(c, w - 2 * in, windowH);
  cairo_restore(cr);
  c.RoundedRect(in, in, w - 2 * in, windowH, 30);
  c.SetColor(kInk);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
}

// The islander's backdrop: the beach in the afternoon.
void IslanderWindow(ArtCanvas& c, double w, double h) {
  cairo_t* cr = c.cr();
  cairo_save(cr);
  cairo_scale(cr, w / 700.0, w / 700.0);
  const double H = h * 700.0 / w;
  SceneKit::GradRect(c, -10, H * 0.5, SceneKit::kDaySkyTop, SceneKit::kHaze);
  SceneKit::Cloud(c, 520, H * 0.15, 0.9, kCream, 4);
  SceneKit::Sea(c, H * 0.5, H * 0.66, kSea, kSea.Lighter(0.3), kCream, 0.35, 3);
  const Pt shore[] = {{-20, H * 0.68}, {250, H * 0.64}, {480, H * 0.67}, {720, H * 0.65}};
  SceneKit::Ground(c, shore, 4, kSand, kDriftwood.Lighter(0.3), 5);
  cairo_restore(cr);
}

// The title card: sunset over the sea, the island and its people far off.
void TitleWindow(ArtCanvas& c, double w, double h) {
  const double hz = h * 0.62;
  SceneKit::GradRect(c, -10, hz + 2, kNight.Lighter(0.3), kSunset);
  SceneKit::GradRect(c, hz * 0.5, hz + 2, kCoral.WithAlpha(0.0), kSun.WithAlpha(0.8));
  SceneKit::Stars(c, 5, 16, 0, 0, w, hz * 0.4, kCream);
  SceneKit::Sun(c, w * 0.5, hz, 70, kSun.Lighter(0.35), kSun);
  SceneKit::Sea(c, hz, h + 10, kCoral.Darker(0.7), kDeepSea, kSun, 0.35, 5);
  const Pt island[] = {
      {w * 0.05, h * 0.86}, {w * 0.3, h * 0.74}, {w * 0.62, h * 0.73}, {w * 1.05, h * 0.86}};
  SceneKit::Ground(c, island, 4, kPalm, kJungle, 5);
  UiArtDraw::Palm(c, w * 0.22, h * 0.82, 230, 0.12, kDriftwood, kPalm, 4);
  UiArtDraw::Palm(c, w * 0.8, h * 0.83, 200, -0.15, kDriftwood, kPalm, 4);
  for (int i = 0; i < 6; ++i)
    UiArtDraw::Person(c, w * (0.32 + i * 0.075), h * (0.83 + (i % 2) * 0.02), 70, kInk,
                      i % 2 ? 1 : -1, 0);
}

// The closing card: the lighthouse keeps its light at night.
void EndWindow(ArtCanvas& c, double w, double h) {
  const double hz = h * 0.66;
  SceneKit::GradRect(c, -10, hz + 2, kNight, kDeepSea);
  SceneKit::Stars(c, 13, 40, 0, 0, w, hz - 20, kCream);
  SceneKit::Sea(c, hz, h + 10, kDeepSea, kNight, kLagoon, 0.25, 9);
  const double lx = w * 0.3, ly = h * 0.72, lh = h * 0.42;
  LighthouseArt::Beam(c, lx, ly - lh - 40, w + 20, ly - lh - 150, ly - lh + 90, 0.65);
  const Pt island[] = {{-20, h * 0.8}, {w * 0.15, ly - 10}, {w * 0.45, ly - 5}, {w * 0.7, h * 0.8}};
  SceneKit::Ground(c, island, 4, kJungle, kJungle.Darker(0.5), 5);
  LighthouseArt::Tower(c, lx, ly, lh, true);
}

// The ground behind the strip, stretched to the screen: the night sky with its stars over the
// sea, the waves darkening to the bottom.
void Backdrop(ArtCanvas& c) {
  const double w = c.width(), h = c.height(), hz = h * 0.58;
  SceneKit::GradRect(c, -10, hz + 2, kNight.Darker(0.8), kDeepSea.Darker(0.9));
  // Pin-point stars: the sprite is drawn small and stretched, so they stay fine dots.
  SceneKit::Rng rng(17);
  for (int i = 0; i < 70; ++i) {
    c.Ellipse(rng.Range(0, w), rng.Range(0, hz * 0.85), 0.7, 0.7);
    c.Fill(kCream.WithAlpha(rng.Range(0.4, 0.9)));
  }
  SceneKit::GradRect(c, hz, h + 10, kDeepSea.Darker(0.8), kNight.Darker(0.8));
  for (int i = 0; i < 9; ++i)
    UiArtDraw::WaveLine(c, -10, w + 10, hz + 20 + i * (h - hz) / 9.0, 2 + i * 0.5, 60 + i * 12,
                        i * 1.1, kLagoon.WithAlpha(0.16), 2 + i * 0.2);
}

// A speech balloon filling the sprite, its tail at the middle of the bottom (tailDown) or top.
void Balloon(ArtCanvas& c, bool tailDown) {
  cairo_t* cr = c.cr();
  const double w = c.width(), h = c.height();
  const double top = tailDown ? 6 : kTail + 4, bodyH = h - kTail - 12;
  const double tipY = tailDown ? h - 4 : 4, baseY = tailDown ? top + bodyH - 2 : top + 2;
  auto shape = [&] {
    c.RoundedRect(8, top, w - 16, bodyH, bodyH * 0.42);
    cairo_new_sub_path(cr);
    cairo_move_to(cr, w / 2 - 30, baseY);
    cairo_line_to(cr, w / 2 + 4, tipY);
    cairo_line_to(cr, w / 2 + 30, baseY);
    cairo_close_path(cr);
  };
  shape();
  c.SetColor(kInk);
  cairo_set_line_width(cr, 2 * kLine);
  cairo_stroke(cr);
  shape();
  c.Fill(kCream);
}
}  // namespace

namespace CreditArt {
bool Write(const std::filesystem::path& dir) {
  SpriteSheet sheet("ui_credits");
  sheet.Add("img_credit_card", kCardW, kCardH, [](ArtCanvas& c) {
    FramedCard(c, 760, IslanderWindow);
    // The name plate.
    UiArtDraw::Pill(c, 40, 842, kCardW - 80, 96, kSand.Lighter(0.3), kSand, 4);
  });
  sheet.Add("img_credit_title", kEdgeW, kEdgeH,
            [](ArtCanvas& c) { FramedCard(c, 560, TitleWindow); });
  sheet.Add("img_credit_end", kEdgeW, kEdgeH, [](ArtCanvas& c) { FramedCard(c, 560, EndWindow); });
  sheet.Add(
      "img_credit_balloon_down", kBalloonW, kBalloonH, [](ArtCanvas& c) { Balloon(c, true); }, 0.5,
      0.5, false);
  sheet.Add(
      "img_credit_balloon_up", kBalloonW, kBalloonH, [](ArtCanvas& c) { Balloon(c, false); }, 0.5,
      0.5, false);
  // Small: a soft ground that the screen stretches.
  sheet.Add("img_credit_backdrop", 400, 720, Backdrop, 0.5, 0.5, false);
  return sheet.Write(dir);
}
}  // namespace CreditArt
