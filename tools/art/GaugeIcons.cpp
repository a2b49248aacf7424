/*
 * Draws the gauge icons as vector shapes in layers: body fill, highlight, outline, then inner
 * details. GaugePath supplies the silhouette for both the fill and the outline, so the two match.
 * The caller passes the fill colour to DrawGauge, and GaugeColor offers one for each gauge. An
 * empty icon keeps the same shapes but uses translucent ink and no highlight.
 */
#include "tools/art/GaugeIcons.h"

#include <cmath>

#include "tools/art/Palette.h"

using namespace Palette;

namespace GaugeIcons {
Rgb GaugeColor(Gauge g) {
  switch (g) {
    case Gauge::kFood: return kSunset;
    case Gauge::kMental: return kLagoon;
    case Gauge::kTalk: return kSun;
    case Gauge::kHealth: return kCoral;
  }
  // Reached only for a value outside the four enumerators.
  return kInk;
}

// The gauge silhouette in a 170 x 170 frame.
void GaugePath(ArtCanvas& c, Gauge g) {
  cairo_t* cr = c.cr();
  cairo_new_path(cr);
  switch (g) {
    case Gauge::kFood:  // a fish
      cairo_move_to(cr, 16, 88);
      cairo_curve_to(cr, 36, 40, 100, 34, 124, 80);
      cairo_line_to(cr, 154, 50);
      cairo_curve_to(cr, 144, 76, 144, 100, 154, 126);
      cairo_line_to(cr, 124, 96);
      cairo_curve_to(cr, 100, 142, 36, 136, 16, 88);
      cairo_close_path(cr);
      break;
    case Gauge::kMental: {  // a brain: a bumpy two-lobed cloud
      const int n = 16;
      double pts[2 * n];
      for (int i = 0; i < n; ++i) {
        // Starts at the top and goes round in steps of 22.5 degrees. Even points are pulled in to
        // 0.9 to make the bumps, and the top one also takes the notch: 0.9 * 0.82 = 0.738 puts it
        // at y of about 37 instead of 28, which parts the lobes.
        const double a = i * 2 * M_PI / n - M_PI / 2;
        const double bump = (i % 2) ? 1.0 : 0.9;
        const double notch = (i == 0) ? 0.82 : 1.0;
        pts[2 * i] = 85 + std::cos(a) * 70 * bump * notch;
        pts[2 * i + 1] = 80 + std::sin(a) * 58 * bump * notch;
      }
      c.Blob(pts, n, 0.55);
      break;
    }
    case Gauge::kTalk:  // a speech bubble with a tail bottom-left
      cairo_save(cr);
      cairo_translate(cr, 88, 76);
      cairo_scale(cr, 72, 56);
      // The scaled unit circle becomes a 72 by 56 ellipse, left open from about 1.65 to 2.2
      // radians at the lower left. The restore comes before the tail's point so that it is given
      // in frame coordinates; closing the path draws the tail's other side.
      cairo_arc(cr, 0, 0, 1, 2.2, 2.0 + 2 * M_PI - 0.35);
      cairo_restore(cr);
      cairo_line_to(cr, 22, 156);
      cairo_close_path(cr);
      break;
    case Gauge::kHealth:  // a heart
      cairo_move_to(cr, 85, 152);
      cairo_curve_to(cr, 20, 110, 4, 74, 16, 46);
      cairo_curve_to(cr, 30, 16, 72, 14, 85, 46);
      cairo_curve_to(cr, 98, 14, 140, 16, 154, 46);
      cairo_curve_to(cr, 166, 74, 150, 110, 85, 152);
      cairo_close_path(cr);
      break;
  }
}

namespace {
void GaugeDetails(ArtCanvas& c, Gauge g, bool filled) {
  cairo_t* cr = c.cr();
  const Rgb line = filled ? kInk : kInk.WithAlpha(0.8);
  c.SetColor(line);
  cairo_set_line_width(cr, 5);
  switch (g) {
    case Gauge::kFood:
      c.Ellipse(46, 80, 8, 8);
      c.FillStroke(filled ? kCream : kInk.WithAlpha(0.0), line, 4);
      c.Ellipse(47, 80, 3.5, 3.5);
      c.Fill(kInk);
      cairo_new_path(cr);
      cairo_arc(cr, 44, 88, 26, -0.6, 0.7);
      c.SetColor(line);
      cairo_stroke(cr);
      for (int i = 0; i < 2; ++i) {
        cairo_new_path(cr);
        cairo_arc(cr, 82 + i * 18, 88, 12, -0.9, 0.9);
        c.SetColor(line.WithAlpha(0.5));
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
      }
      break;
    case Gauge::kMental:
      cairo_new_path(cr);
      cairo_move_to(cr, 85, 30);
      cairo_curve_to(cr, 78, 60, 92, 96, 85, 130);
      // Each move starts a separate fold, so one stroke at the end draws all five.
      cairo_move_to(cr, 38, 64);
      cairo_curve_to(cr, 52, 56, 62, 70, 60, 84);
      cairo_move_to(cr, 44, 108);
      cairo_curve_to(cr, 56, 96, 70, 104, 68, 118);
      cairo_move_to(cr, 132, 64);
      cairo_curve_to(cr, 118, 56, 108, 70, 110, 84);
      cairo_move_to(cr, 126, 108);
      cairo_curve_to(cr, 114, 96, 100, 104, 102, 118);
      cairo_stroke(cr);
      break;
    case Gauge::kTalk:
      for (int i = 0; i < 3; ++i) {
        // Centres fall at 60, 88 and 116, symmetrical about the bubble's centre at 88.
        c.Ellipse(60 + i * 28, 78, 9, 9);
        c.Fill(filled ? kInk : kInk.WithAlpha(0.8));
      }
      break;
    case Gauge::kHealth:
      c.RoundedRect(76, 56, 18, 52, 5);
      c.Fill(filled ? kCream : kInk.WithAlpha(0.55));
      c.RoundedRect(59, 73, 52, 18, 5);
      c.Fill(filled ? kCream : kInk.WithAlpha(0.55));
      break;
  }
}

}  // namespace

void DrawGauge(ArtCanvas& c, Gauge g, bool filled, const Rgb& col) {
  cairo_t* cr = c.cr();
  GaugePath(c, g);
  if (filled) {
    c.VerticalGradient(16, col.Lighter(0.3), 156, col.Darker(0.85));
  } else {
    c.SetColor(kInk.WithAlpha(0.32));
  }
  // Keeps the path, because the clip for the highlight is made from it.
  cairo_fill_preserve(cr);
  // Top light inside the silhouette.
  cairo_save(cr);
  cairo_clip_preserve(cr);
  if (filled) {
    c.Ellipse(70, 40, 50, 16);
    c.Fill(col.Lighter(0.5).WithAlpha(0.6));
  }
  cairo_restore(cr);
  // The highlight's ellipse replaces the path, so it is built again. Stroking after the restore
  // matters too: under the clip, the outer half of the outline would be lost.
  GaugePath(c, g);
  c.SetColor(kInk);
  cairo_set_line_width(cr, kGaugeOutline);
  cairo_stroke(cr);
  GaugeDetails(c, g, filled);
}
}  // namespace GaugeIcons
