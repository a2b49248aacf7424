/*
 * Wraps a Cairo image surface and its context, which the canvas owns for its whole life. A shape
 * method replaces the current path, then a fill method paints and consumes it, so the two are
 * called in pairs. Colours and gradients share the context's one source, and the last one set is
 * used.
 */
#include "tools/art/ArtCanvas.h"

#include <cmath>

ArtCanvas::ArtCanvas(int widthPx, int heightPx)
    : width_(widthPx),
      height_(heightPx),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, widthPx, heightPx)),
      cr_(cairo_create(surface_)) {
  cairo_set_antialias(cr_, CAIRO_ANTIALIAS_BEST);
  cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
}

ArtCanvas::~ArtCanvas() {
  cairo_destroy(cr_);
  cairo_surface_destroy(surface_);
}

void ArtCanvas::FillStroke(const Rgb& fill, const Rgb& line, double lineWidth) {
  SetColor(fill);
  if (lineWidth > 0) {
    // Keeps the path for the stroke; a plain fill would clear it.
    cairo_fill_preserve(cr_);
    SetColor(line);
    cairo_set_line_width(cr_, lineWidth);
    cairo_stroke(cr_);
  } else {
    cairo_fill(cr_);
  }
}

void ArtCanvas::Fill(const Rgb& fill) {
  FillStroke(fill, fill, 0);
}

void ArtCanvas::RoundedRect(double x, double y, double w, double h, double r) {
  cairo_new_path(cr_);
  // Limits the corners to half the shorter side: a 100 x 40 box asked for 30 gets 20, a pill. The
  // arcs below are joined by the straight edges Cairo adds between them.
  r = std::fmin(r, std::fmin(w, h) / 2);
  cairo_arc(cr_, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr_, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr_, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr_, x + r, y + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr_);
}

void ArtCanvas::Ellipse(double cx, double cy, double rx, double ry) {
  cairo_new_path(cr_);
  cairo_save(cr_);
  cairo_translate(cr_, cx, cy);
  cairo_scale(cr_, rx, ry);
  cairo_arc(cr_, 0, 0, 1, 0, 2 * M_PI);
  // Drops the scale but keeps the path, so a later outline has an even width. Both radii must be
  // non-zero, as Cairo rejects a zero scale.
  cairo_restore(cr_);
  cairo_close_path(cr_);
}

void ArtCanvas::Blob(const double* xy, int n, double tension) {
  cairo_new_path(cr_);
  // Too few points leave an empty path, so a following fill draws nothing.
  if (n < 3) return;
  const auto P = [&](int i) {
    // Wraps both ways: with 4 points, -1 becomes 3 and 5 becomes 1.
    i = ((i % n) + n) % n;
    return std::pair<double, double>{xy[2 * i], xy[2 * i + 1]};
  };
  cairo_move_to(cr_, P(0).first, P(0).second);
  // The default tension of 0.5 gives 1/6, the usual Catmull-Rom factor.
  const double k = tension / 3.0;
  for (int i = 0; i < n; ++i) {
    auto [x0, y0] = P(i - 1);
    auto [x1, y1] = P(i);
    auto [x2, y2] = P(i + 1);
    auto [x3, y3] = P(i + 2);
    cairo_curve_to(cr_, x1 + (x2 - x0) * k, y1 + (y2 - y0) * k, x2 - (x3 - x1) * k,
                   y2 - (y3 - y1) * k, x2, y2);
  }
  cairo_close_path(cr_);
}

void ArtCanvas::VerticalGradient(double y0, const Rgb& top, double y1, const Rgb& bottom) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
  cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, top.a);
  cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, bottom.a);
  cairo_set_source(cr_, p);
  // The context holds its own reference to the pattern.
  cairo_pattern_destroy(p);
}

void ArtCanvas::GradientFillStroke(double y0, const Rgb& top, double y1, const Rgb& bottom,
                                   const Rgb& line, double lineWidth) {
  VerticalGradient(y0, top, y1, bottom);
  cairo_fill_preserve(cr_);
  SetColor(line);
  cairo_set_line_width(cr_, lineWidth);
  cairo_stroke(cr_);
}
