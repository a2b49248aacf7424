#include "tools/art/CardFrameArt.h"

#include <cmath>
#include <functional>

#include "tools/art/Palette.h"
#include "tools/art/SpriteSheet.h"

using namespace Palette;

namespace {
void DrawBack(ArtCanvas& c, double x, double y, double w, double h) {
  cairo_t* cr = c.cr();
  const double r = w * 0.07;
  // Body: deep sea with a cream border.
  c.RoundedRect(x + 3, y + 3, w - 6, h - 6, r);
  c.FillStroke(kCream, kInk, kLine);
  c.RoundedRect(x + 26, y + 26, w - 52, h - 52, r * 0.7);
  c.VerticalGradient(y, kSea, y + h, kDeepSea);
  cairo_fill(cr);
  // Rows of soft waves.
  cairo_save(cr);
  c.RoundedRect(x + 26, y + 26, w - 52, h - 52, r * 0.7);
  cairo_clip(cr);
  cairo_set_line_width(cr, 5);
  for (int row = 0; row < 14; ++row) {
    const double wy = y + 70 + row * (h - 100) / 13.0;
    c.SetColor(kLagoon.WithAlpha(0.18 + 0.02 * (row % 3)));
    cairo_new_path(cr);
    for (double wx = x; wx <= x + w; wx += 4) {
      const double yy = wy + std::sin((wx - x) / w * 6 * M_PI + row) * 9;
      if (wx == x)
        cairo_move_to(cr, wx, yy);
      else
        cairo_line_to(cr, wx, yy);
    }
    cairo_stroke(cr);
  }
  cairo_restore(cr);
  // The emblem: a sun over a small island with one palm.
  const double cx = x + w / 2, cy = y + h / 2;
  c.Ellipse(cx, cy, w * 0.27, w * 0.27);
  c.FillStroke(kSand, kInk, kLine);
  c.Ellipse(cx, cy - w * 0.04, w * 0.12, w * 0.12);
  c.Fill(kSun);
  const double island[] = {cx - w * 0.2, cy + w * 0.12, cx, cy + w * 0.05,
                           cx + w * 0.2, cy + w * 0.12, cx, cy + w * 0.16};
  c.Blob(island, 4, 0.6);
  c.FillStroke(kPalm, kInk, kLine * 0.7);
  cairo_set_line_width(cr, kLine);
  c.SetColor(kWood);
  cairo_new_path(cr);
  cairo_move_to(cr, cx + w * 0.02, cy + w * 0.08);
  cairo_curve_to(cr, cx + w * 0.03, cy, cx + w * 0.06, cy - w * 0.07, cx + w * 0.08, cy - w * 0.12);
  cairo_stroke(cr);
  for (int i = 0; i < 5; ++i) {
    const double a = -M_PI * (0.15 + 0.18 * i);
    const double tipX = cx + w * 0.08 + std::cos(a) * w * 0.1,
                 tipY = cy - w * 0.12 + std::sin(a) * w * 0.06;
    const double leaf[] = {
        cx + w * 0.08, cy - w * 0.12, (cx + w * 0.08 + tipX) / 2, (cy - w * 0.12 + tipY) / 2 - 8,
        tipX,          tipY};
    c.Blob(leaf, 3, 0.4);
    c.FillStroke(kJungle, kInk, 3);
  }
}

void DrawCross(ArtCanvas& c) {
  const double w = c.width(), h = c.height();
  const Rgb wood = kDriftwood, dark = kWood;
  c.RoundedRect(w * 0.42, h * 0.06, w * 0.16, h * 0.88, 10);
  c.FillStroke(wood, kInk, kLine);
  c.RoundedRect(w * 0.14, h * 0.26, w * 0.72, h * 0.13, 10);
  c.FillStroke(wood, kInk, kLine);
  // Grain and the rope that binds the beams.
  cairo_t* cr = c.cr();
  cairo_set_line_width(cr, 3);
  c.SetColor(dark.WithAlpha(0.6));
  for (double gy : {0.12, 0.5, 0.62, 0.8}) {
    cairo_new_path(cr);
    cairo_move_to(cr, w * 0.46, h * gy);
    cairo_line_to(cr, w * 0.54, h * (gy + 0.03));
    cairo_stroke(cr);
  }
  for (int i = 0; i < 3; ++i) {
    c.RoundedRect(w * 0.40, h * (0.25 + 0.05 * i), w * 0.20, h * 0.035, 6);
    c.FillStroke(kSand, kInk, 3);
  }
}

// A cream speech balloon: a rounded body over the full width, a tail under it whose tip sits
// kBalloonTipX of the width from the left. The interior stays plain for the answer text.
constexpr double kBalloonTipX = 0.35;

void DrawBalloon(ArtCanvas& c) {
  cairo_t* cr = c.cr();
  const double w = c.width(), h = c.height();
  // The outline reaches kLine beyond the path; a pixel more keeps its antialiased edge inside.
  const double inset = kLine + 1, bodyBottom = h - 60, tipX = w * kBalloonTipX, tipY = h - inset;
  auto body = [&] { c.RoundedRect(inset, inset, w - 2 * inset, bodyBottom - inset, 60); };
  auto tail = [&] {
    // Starts inside the body so the two fills overlap; the sides leave the body's edge
    // tangentially, so the joins are rounded, and bow in towards the tip.
    cairo_new_path(cr);
    cairo_move_to(cr, tipX - 58, bodyBottom - 12);
    cairo_line_to(cr, tipX - 58, bodyBottom);
    cairo_curve_to(cr, tipX - 34, bodyBottom, tipX - 10, tipY - 30, tipX, tipY);
    cairo_curve_to(cr, tipX + 16, tipY - 30, tipX + 44, bodyBottom, tipX + 70, bodyBottom);
    cairo_line_to(cr, tipX + 70, bodyBottom - 12);
    cairo_close_path(cr);
  };
  // A doubled outline under both shapes, the fill over it: one outline around the union.
  for (const auto& shape : {std::function<void()>(body), std::function<void()>(tail)}) {
    shape();
    c.SetColor(kInk);
    cairo_set_line_width(cr, kLine * 2);
    cairo_stroke(cr);
  }
  for (const auto& shape : {std::function<void()>(body), std::function<void()>(tail)}) {
    shape();
    c.Fill(kCream);
  }
}
}  // namespace

namespace CardFrameArt {
void AddTo(SpriteSheet& sheet) {
  const int w = kCardWidthPx, h = kCardHeightPx;
  sheet.Add("card_back", w, h, [=](ArtCanvas& c) { DrawBack(c, 0, 0, w, h); });
  // Three backs, each a little lower and narrower: the deck waiting under the top card.
  sheet.Add("card_back_stack", w + 40, h + 60, [=](ArtCanvas& c) {
    for (int i = 2; i >= 0; --i) {
      cairo_save(c.cr());
      cairo_translate(c.cr(), 20 - i * 0.0, i * 24.0);
      cairo_scale(c.cr(), 1.0 - i * 0.03, 1.0);
      cairo_translate(c.cr(), i * w * 0.015, 0);
      DrawBack(c, 0, 0, w, h);
      cairo_restore(c.cr());
    }
  });
  sheet.Add("img_die_cross", 420, 560, DrawCross);
  // Untrimmed: the game mirrors it for the other answer, which flips the pixels inside the
  // rectangle, so the pivot has to stay at the rectangle's centre.
  sheet.Add("img_speech_balloon", 725, 300, DrawBalloon, 0.5, 0.5, false);
}
}  // namespace CardFrameArt
