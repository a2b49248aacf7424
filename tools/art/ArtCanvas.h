// Drawing one sprite with Cairo: shapes in the game's flat, warm style (a fill, an optional
// darker outline of the set's line weight, a soft top light), in the sprite's own pixels
// with y down.
#pragma once

#include <cairo.h>

#include <cstdint>

struct Rgb {
  double r, g, b, a = 1.0;
  static constexpr Rgb Hex(uint32_t rgb, double alpha = 1.0) {
    return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, alpha};
  }
  Rgb Darker(double f = 0.75) const { return {r * f, g * f, b * f, a}; }
  Rgb Lighter(double f = 0.25) const {
    return {r + (1 - r) * f, g + (1 - g) * f, b + (1 - b) * f, a};
  }
  Rgb WithAlpha(double alpha) const { return {r, g, b, alpha}; }
};

class ArtCanvas {
 public:
  ArtCanvas(int widthPx, int heightPx);
  ~ArtCanvas();
  ArtCanvas(const ArtCanvas&) = delete;
  ArtCanvas& operator=(const ArtCanvas&) = delete;

  cairo_t* cr() const { return cr_; }
  cairo_surface_t* surface() const { return surface_; }
  int width() const { return width_; }
  int height() const { return height_; }

  void SetColor(const Rgb& c) { cairo_set_source_rgba(cr_, c.r, c.g, c.b, c.a); }
  // Fills the current path, then outlines it when lineWidth > 0; the path is consumed.
  void FillStroke(const Rgb& fill, const Rgb& line, double lineWidth);
  void Fill(const Rgb& fill);

  // Paths (they replace the current path).
  void RoundedRect(double x, double y, double w, double h, double radius);
  void Ellipse(double cx, double cy, double rx, double ry);
  // A closed smooth shape through the points (Catmull-Rom turned into Bezier curves).
  void Blob(const double* xy, int points, double tension = 0.5);

  void VerticalGradient(double y0, const Rgb& top, double y1, const Rgb& bottom);
  // Fills the current path with a top-to-bottom gradient, then outlines it; the path is consumed.
  void GradientFillStroke(double y0, const Rgb& top, double y1, const Rgb& bottom, const Rgb& line,
                          double lineWidth);

 private:
  int width_, height_;
  cairo_surface_t* surface_;
  cairo_t* cr_;
};
