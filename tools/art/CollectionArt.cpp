#include "tools/art/CollectionArt.h"

#include <cmath>
#include <functional>
#include <string>

#include "tools/art/CardFrameArt.h"
#include "tools/art/EventCardArt.h"
#include "tools/art/EventCardClues.h"
#include "tools/art/Palette.h"
#include "tools/art/SceneCardKit.h"
#include "tools/art/SceneCardScenes.h"
#include "tools/art/SpriteSheet.h"
#include "tools/art/UiArtCommon.h"

using namespace Palette;
using namespace UiArtDraw;

namespace {
constexpr double kCardLine = 5;

// A card's rounded body with its shadow, filled with a top-to-bottom gradient.
void CardBody(ArtCanvas& c, const Rgb& top, const Rgb& bottom) {
  const double w = c.width(), h = c.height();
  RectShadow(c, 6, 6, w - 12, h - 16, 34, 6, 0.22);
  c.RoundedRect(6, 6, w - 12, h - 16, 34);
  c.GradientFillStroke(6, top, h - 10, bottom, kInk, kCardLine);
}

// The unlocked face: a sky over a sandy rise for the islander to stand on.
void CardUnlocked(ArtCanvas& c) {
  cairo_t* cr = c.cr();
  const double w = c.width(), h = c.height();
  CardBody(c, kCream, kSand);
  cairo_save(cr);
  c.RoundedRect(22, 22, w - 44, h - 120, 24);
  cairo_clip_preserve(cr);
  c.VerticalGradient(22, kLagoon.Lighter(0.45), h - 98, kLagoon);
  cairo_fill(cr);
  WaveLine(c, 0, w, h * 0.62, 6, 90, 0.4, kCream.WithAlpha(0.6), 4);
  c.Ellipse(w / 2, h - 110, w * 0.62, 70);
  c.Fill(kSand.Darker(0.95));
  cairo_restore(cr);
  c.RoundedRect(22, 22, w - 44, h - 120, 24);
  c.SetColor(kInk.WithAlpha(0.6));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
}

// The locked face: a deep-sea back with an islander's silhouette and a question mark.
void CardLocked(ArtCanvas& c) {
  cairo_t* cr = c.cr();
  const double w = c.width(), h = c.height();
  CardBody(c, kDeepSea.Lighter(0.12), kNight);
  cairo_save(cr);
  c.RoundedRect(6, 6, w - 12, h - 16, 34);
  cairo_clip(cr);
  for (int i = 0; i < 9; ++i)
    WaveLine(c, 0, w, 60 + i * 48, 5, 110, i * 0.8, kLagoon.WithAlpha(0.08), 3);
  cairo_restore(cr);
  Person(c, w / 2, h - 70, h * 0.62, kNight.Lighter(0.18), 0);
  // A question mark over the head, as strokes.
  const double qx = w / 2, qy = h * 0.30;
  for (int pass = 0; pass < 2; ++pass) {
    cairo_new_path(cr);
    cairo_arc(cr, qx, qy - 20, 30, M_PI * 1.05, M_PI * 2.35);
    cairo_line_to(cr, qx, qy + 32);
    c.SetColor(pass == 0 ? kInk : kSun.WithAlpha(0.9));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, pass == 0 ? 22 : 12);
    cairo_stroke(cr);
    c.Ellipse(qx, qy + 66, pass == 0 ? 13 : 8, pass == 0 ? 13 : 8);
    c.Fill(pass == 0 ? kInk : kSun.WithAlpha(0.9));
  }
}

// White, so that code tints it; a soft lighter band on top.
void NamePlate(ArtCanvas& c) {
  const double w = c.width(), h = c.height();
  c.RoundedRect(2, 2, w - 4, h - 4, (h - 4) / 2);
  c.Fill(Rgb{1, 1, 1});
}

void Padlock(ArtCanvas& c) {
  cairo_t* cr = c.cr();
  const double w = c.width();
  // Shackle: ink under stone.
  for (int pass = 0; pass < 2; ++pass) {
    cairo_new_path(cr);
    cairo_arc(cr, w / 2, 52, 30, M_PI, 2 * M_PI);
    cairo_line_to(cr, w / 2 + 30, 70);
    cairo_move_to(cr, w / 2 - 30, 52);
    cairo_line_to(cr, w / 2 - 30, 70);
    c.SetColor(pass == 0 ? kInk : kStone.Lighter(0.3));
    cairo_set_line_width(cr, pass == 0 ? 22 : 11);
    cairo_stroke(cr);
  }
  c.RoundedRect(14, 62, w - 28, 70, 18);
  c.GradientFillStroke(62, kSun.Lighter(0.2), 132, kSunset, kInk, kCardLine);
  c.Ellipse(w / 2, 88, 9, 9);
  c.Fill(kInk);
  c.RoundedRect(w / 2 - 4, 90, 8, 24, 4);
  c.Fill(kInk);
}

// Sea along the top edge for the title, a sand strip under it for the hint.
void Header(ArtCanvas& c) {
  cairo_t* cr = c.cr();
  const double w = c.width(), h = c.height(), seaBottom = 250;
  c.VerticalGradient(0, kSea, seaBottom, kDeepSea);
  cairo_rectangle(cr, 0, 0, w, seaBottom + 10);
  cairo_fill(cr);
  for (int i = 0; i < 4; ++i)
    WaveLine(c, 0, w, 60 + i * 50, 6, 180, i * 1.3, kLagoon.WithAlpha(0.12), 4);
  // The shore: a wavy edge of sand, outlined.
  cairo_new_path(cr);
  cairo_move_to(cr, 0, h);
  cairo_line_to(cr, 0, seaBottom);
  for (double x = 0; x <= w; x += 8) cairo_line_to(cr, x, seaBottom + 10 * std::sin(x / 70.0));
  cairo_line_to(cr, w, h);
  cairo_close_path(cr);
  c.VerticalGradient(seaBottom, kCream, h, kSand);
  cairo_fill_preserve(cr);
  c.SetColor(kInk);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  // A line of foam on the shore.
  WaveLine(c, 0, w, seaBottom - 12, 8, 140, 0, kCream.WithAlpha(0.7), 5);
}

// A clue card: a cream sheet with a driftwood border and a darker slot for the picture.
void ClueFrame(ArtCanvas& c) {
  const double w = c.width(), h = c.height();
  RectShadow(c, 6, 6, w - 12, h - 16, 30, 6, 0.22);
  c.RoundedRect(6, 6, w - 12, h - 16, 30);
  c.GradientFillStroke(6, kDriftwood.Lighter(0.15), h - 10, kDriftwood, kInk, kCardLine);
  c.RoundedRect(20, 20, w - 40, h - 40, 22);
  c.GradientFillStroke(20, kCream, h - 20, kSand, kInk.WithAlpha(0.7), 3);
  // The picture's slot: centred 40 px above the middle, 420 x 588.
  c.RoundedRect(w / 2 - 214, h / 2 - 40 - 298, 428, 596, 14);
  c.Fill(kSand.Darker(0.9));
}

void BuyButton(ArtCanvas& c) {
  const double w = c.width(), h = c.height();
  const double lip = 12, faceH = h - 12 - lip;
  RectShadow(c, 6, 6 + lip, w - 12, faceH, faceH / 2, 4, 0.2);
  c.RoundedRect(6, 6 + lip, w - 12, faceH, faceH / 2);
  c.FillStroke(kCoral.Darker(0.72), kInk, kLine);
  Pill(c, 6, 6, w - 12, faceH, kSun.Lighter(0.2), kSunset, kLine);
  c.RoundedRect(6 + faceH * 0.35, 18, w - 12 - faceH * 0.7, faceH * 0.2, faceH * 0.1);
  c.Fill(kSun.Lighter(0.5).WithAlpha(0.6));
}
// A card picture drawn at the card's size and scaled down into the sprite: the grid shows
// all clues at once, which the card pictures (a sheet each) would make costly.
void Thumbnail(ArtCanvas& c, const std::function<void(ArtCanvas&)>& drawCard) {
  ArtCanvas card(CardFrameArt::kCardWidthPx, CardFrameArt::kCardHeightPx);
  drawCard(card);
  cairo_t* cr = c.cr();
  cairo_save(cr);
  cairo_scale(cr, static_cast<double>(c.width()) / card.width(),
              static_cast<double>(c.height()) / card.height());
  cairo_set_source_surface(cr, card.surface(), 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BEST);
  cairo_paint(cr);
  cairo_restore(cr);
}
}  // namespace

namespace CollectionArt {
bool Write(const std::filesystem::path& dir) {
  SpriteSheet sheet("ui_collect");
  // Card faces are untrimmed: the grid sizes them to the cell.
  sheet.Add("img_card_unlock", 340, 470, CardUnlocked, 0.5, 0.5, false);
  sheet.Add("img_card_lock", 340, 470, CardLocked, 0.5, 0.5, false);
  sheet.Add("img_name_plate", 300, 70, NamePlate, 0.5, 0.5, false);
  sheet.Add("img_padlock", 120, 140, Padlock, 0.5, 0.5, false);
  sheet.Add("img_collect_header", 1242, 400, Header, 0.5, 0.5, false);
  sheet.Add("img_clue_frame", 480, 720, ClueFrame, 0.5, 0.5, false);
  sheet.Add("btn_buy", 440, 130, BuyButton, 0.5, 0.5, false);
  sheet.Add(
      "img_key_small", 72, 72, [](ArtCanvas& c) { Key(c, 36, 36, 0.55); }, 0.5, 0.5, false);
  // The clue grid's pictures: each clue card and the card back, at the size a tile shows.
  constexpr int kThumbW = 360, kThumbH = 504;
  for (int id = 0; id < EventCardClues::kCount; ++id)
    sheet.Add(
        "img_clue_thumb_" + std::to_string(id), kThumbW, kThumbH,
        [id](ArtCanvas& c) {
          Thumbnail(c, [id](ArtCanvas& card) { EventCardArt::DrawClueCard(card, id); });
        },
        0.5, 0.5, false);
  sheet.Add(
      "img_clue_thumb_back", kThumbW, kThumbH,
      [](ArtCanvas& c) {
        Thumbnail(c, [](ArtCanvas& card) { SceneKit::Card(card, SceneCards::DefaultBack); });
      },
      0.5, 0.5, false);
  return sheet.Write(dir);
}
}  // namespace CollectionArt
