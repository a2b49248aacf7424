// Small drawing helpers shared by the body, face and hair parts of the character atlas.
#pragma once

#include <cairo.h>

#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

#include "tools/art/ArtCanvas.h"
#include "tools/art/FigureFrame.h"

namespace FigureBodyDraw {
struct Pt {
  double x, y;
};

// Line weight for every part of the figure.
inline constexpr double kLw = 3.5;

// A point on the head ellipse grown by e pixels; degrees counter-clockwise from +x, y up.
inline Pt HeadPt(double deg, double e = 0) {
  const double a = deg * M_PI / 180.0;
  return {FigureFrame::kCenterX + (FigureFrame::kHeadRadiusX + e) * std::cos(a),
          FigureFrame::kHeadCenterY - (FigureFrame::kHeadRadiusY + e) * std::sin(a)};
}

// A closed smooth shape through the points.
inline void Smooth(ArtCanvas& c, const std::vector<Pt>& pts, double tension = 0.5) {
  std::vector<double> xy;
  for (const Pt& p : pts) {
    xy.push_back(p.x);
    xy.push_back(p.y);
  }
  c.Blob(xy.data(), static_cast<int>(pts.size()), tension);
}

// Straight segments through the points (round joins soften the corners).
inline void Poly(ArtCanvas& c, const std::vector<Pt>& pts, bool close) {
  cairo_t* cr = c.cr();
  cairo_new_path(cr);
  for (std::size_t i = 0; i < pts.size(); ++i)
    i == 0 ? cairo_move_to(cr, pts[i].x, pts[i].y) : cairo_line_to(cr, pts[i].x, pts[i].y);
  if (close) cairo_close_path(cr);
}

// The points mirrored about the figure's centre line, in reverse order, appended: a right
// half traced from the top down becomes a whole closed outline.
inline std::vector<Pt> Sym(std::vector<Pt> right) {
  const std::size_t n = right.size();
  for (std::size_t i = n; i-- > 0;)
    right.push_back({2 * FigureFrame::kCenterX - right[i].x, right[i].y});
  return right;
}

inline std::vector<Pt> MirrorX(std::vector<Pt> pts) {
  for (Pt& p : pts) p.x = 2 * FigureFrame::kCenterX - p.x;
  return pts;
}

// A quadratic curve a -> b bent towards ctrl (a new path).
inline void Curve(ArtCanvas& c, Pt a, Pt ctrl, Pt b) {
  cairo_t* cr = c.cr();
  cairo_new_path(cr);
  cairo_move_to(cr, a.x, a.y);
  cairo_curve_to(cr, a.x + 2.0 / 3 * (ctrl.x - a.x), a.y + 2.0 / 3 * (ctrl.y - a.y),
                 b.x + 2.0 / 3 * (ctrl.x - b.x), b.y + 2.0 / 3 * (ctrl.y - b.y), b.x, b.y);
}

inline void Stroke(ArtCanvas& c, const Rgb& col, double w) {
  c.SetColor(col);
  cairo_set_line_width(c.cr(), w);
  cairo_stroke(c.cr());
}

inline void Line(ArtCanvas& c, Pt a, Pt ctrl, Pt b, const Rgb& col, double w) {
  Curve(c, a, ctrl, b);
  Stroke(c, col, w);
}

// A filled stroke whose width goes from w0 at a to w1 at b along the curve through ctrl.
inline void Tapered(ArtCanvas& c, Pt a, Pt ctrl, Pt b, double w0, double w1, const Rgb& col) {
  constexpr int kN = 20;
  std::vector<Pt> left, right;
  for (int i = 0; i <= kN; ++i) {
    const double t = double(i) / kN, u = 1 - t;
    const Pt p{u * u * a.x + 2 * u * t * ctrl.x + t * t * b.x,
               u * u * a.y + 2 * u * t * ctrl.y + t * t * b.y};
    double tx = 2 * u * (ctrl.x - a.x) + 2 * t * (b.x - ctrl.x);
    double ty = 2 * u * (ctrl.y - a.y) + 2 * t * (b.y - ctrl.y);
    const double len = std::hypot(tx, ty) + 1e-9;
    tx /= len;
    ty /= len;
    const double hw = (w0 + (w1 - w0) * t) / 2;
    left.push_back({p.x - ty * hw, p.y + tx * hw});
    right.push_back({p.x + ty * hw, p.y - tx * hw});
  }
  cairo_t* cr = c.cr();
  cairo_new_path(cr);
  cairo_move_to(cr, left[0].x, left[0].y);
  for (const Pt& p : left) cairo_line_to(cr, p.x, p.y);
  for (int i = kN; i >= 0; --i) cairo_line_to(cr, right[i].x, right[i].y);
  cairo_close_path(cr);
  c.Fill(col);
  c.Ellipse(a.x, a.y, w0 / 2, w0 / 2);
  c.Fill(col);
  c.Ellipse(b.x, b.y, w1 / 2, w1 / 2);
  c.Fill(col);
}

// A five-pointed star path.
inline void Star(ArtCanvas& c, double x, double y, double r, double inner = 0.45) {
  std::vector<Pt> p;
  for (int i = 0; i < 10; ++i) {
    const double a = -M_PI / 2 + i * M_PI / 5, rr = i % 2 ? r * inner : r;
    p.push_back({x + rr * std::cos(a), y + rr * std::sin(a)});
  }
  Poly(c, p, true);
}

// A heart path centred at (x, y).
inline void Heart(ArtCanvas& c, double x, double y, double r) {
  cairo_t* cr = c.cr();
  cairo_new_path(cr);
  cairo_move_to(cr, x, y + r);
  cairo_curve_to(cr, x - r * 1.6, y - r * 0.1, x - r * 0.9, y - r * 1.3, x, y - r * 0.45);
  cairo_curve_to(cr, x + r * 0.9, y - r * 1.3, x + r * 1.6, y - r * 0.1, x, y + r);
  cairo_close_path(cr);
}
}  // namespace FigureBodyDraw
