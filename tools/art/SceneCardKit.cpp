/*
 * Supplies the shapes from which island scenes are assembled: skies, water, ground, plants,
 * weather and small finds. Larger pieces build on smaller ones: Ground and Foam trace a Curve,
 * Palm, Fern and Vine are hung with Leaf shapes, and JungleBackdrop is layered from Bush. The
 * pieces share one cairo context, and many leave their colour and line width set on it, so a
 * caller sets its own before stroking. Stroking or filling uses up the path, which is why outlines
 * are kept with a preserve call or traced again. Random detail comes from a seed argument, not
 * from shared state.
 */
#include "tools/art/SceneCardKit.h"

#include <cmath>
#include <vector>

#include "tools/art/Palette.h"

using namespace Palette;

namespace SceneKit {
// The save and restore confine the clip, and context settings changed by the body, to the content.
// The border follows the restore, because inside the clip the outer half of its line would be
// lost.
void Card(ArtCanvas& c, const std::function<void(ArtCanvas&)>& body) {
  cairo_t* cr = c.cr();
  const double r = W * 0.07;
  cairo_save(cr);
  c.RoundedRect(3, 3, W - 6, H - 6, r);
  cairo_clip(cr);
  body(c);
  cairo_restore(cr);
  c.RoundedRect(3, 3, W - 6, H - 6, r);
  c.SetColor(kInk);
  cairo_set_line_width(cr, kLine);
  cairo_stroke(cr);
}

void Rect(ArtCanvas& c, double x, double y, double w, double h, const Rgb& fill) {
  // Clears leftover path segments, which would otherwise be filled along with the rectangle.
  cairo_new_path(c.cr());
  cairo_rectangle(c.cr(), x, y, w, h);
  c.Fill(fill);
}

void GradRect(ArtCanvas& c, double y0, double y1, const Rgb& top, const Rgb& bottom) {
  cairo_new_path(c.cr());
  // Runs 10 units past both sides so that no edge of the band shows on the card.
  cairo_rectangle(c.cr(), -10, y0, W + 20, y1 - y0);
  c.VerticalGradient(y0, top, y1, bottom);
  cairo_fill(c.cr());
}

void Glow(ArtCanvas& c, double x, double y, double r, const Rgb& col, double alpha) {
  cairo_t* cr = c.cr();
  cairo_pattern_t* p = cairo_pattern_create_radial(x, y, 0, x, y, r);
  // The middle stop makes the light fall off faster than a straight fade: with alpha 0.8 and r =
  // 120 it is down to 0.36 at 54 units from the centre and gone at 120.
  cairo_pattern_add_color_stop_rgba(p, 0, col.r, col.g, col.b, alpha);
  cairo_pattern_add_color_stop_rgba(p, 0.45, col.r, col.g, col.b, alpha * 0.45);
  cairo_pattern_add_color_stop_rgba(p, 1, col.r, col.g, col.b, 0);
  cairo_new_path(cr);
  cairo_arc(cr, x, y, r, 0, 2 * M_PI);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

// Runs a smooth line through the points themselves and leaves the path open for the caller to
// close, fill or stroke. With continuePath it is joined by a straight line to the path so far
// instead of starting a new one. At least one point is needed, as p[0] is read at once.
void Curve(ArtCanvas& c, const Pt* p, int n, bool continuePath) {
  cairo_t* cr = c.cr();
  if (!continuePath) cairo_new_path(cr);
  if (continuePath)
    cairo_line_to(cr, p[0].x, p[0].y);
  else
    cairo_move_to(cr, p[0].x, p[0].y);
  // Repeats the first and last point beyond the ends, so the end segments have the neighbours the
  // formula below needs.
  const auto P = [&](int i) { return p[i < 0 ? 0 : (i >= n ? n - 1 : i)]; };
  // A Catmull-Rom spline written as Bezier segments: the slope at a point is half the distance
  // between its neighbours, and a handle is a third of the slope, hence 1/6. For x values -20, 200
  // and 450 the first segment gets handles at -20 + 220 / 6 = 16.7 and 200 - 470 / 6 = 121.7.
  const double k = 0.5 / 3.0;
  for (int i = 0; i + 1 < n; ++i) {
    Pt a = P(i - 1), b = P(i), d = P(i + 1), e = P(i + 2);
    cairo_curve_to(cr, b.x + (d.x - a.x) * k, b.y + (d.y - a.y) * k, d.x - (e.x - b.x) * k,
                   d.y - (e.y - b.y) * k, d.x, d.y);
  }
}

// Fills from the curve down. The sides drop straight from the first and last point and the base
// lies 40 below the card, so points set beyond the left and right edges keep those parts of the
// outline out of view. A line width of 0 gives no outline.
void Ground(ArtCanvas& c, const Pt* p, int n, const Rgb& top, const Rgb& bottom, double lw) {
  cairo_t* cr = c.cr();
  Curve(c, p, n);
  cairo_line_to(cr, p[n - 1].x, H + 40);
  cairo_line_to(cr, p[0].x, H + 40);
  cairo_close_path(cr);
  double minY = H;
  // The gradient starts at the highest given point, so the top colour sits on the crest however
  // low the ground lies.
  for (int i = 0; i < n; ++i) minY = std::fmin(minY, p[i].y);
  c.VerticalGradient(minY, top, H, bottom);
  cairo_fill_preserve(cr);
  if (lw > 0) {
    c.SetColor(kInk);
    cairo_set_line_width(cr, lw);
    cairo_stroke(cr);
  } else {
    // The fill above kept the path for the outline; without one it has to be cleared here, or it
    // would leak into the next shape.
    cairo_new_path(cr);
  }
}

void Sea(ArtCanvas& c, double y0, double y1, const Rgb& top, const Rgb& bottom, const Rgb& wave,
         double waveAlpha, uint32_t seed) {
  cairo_t* cr = c.cr();
  GradRect(c, y0, y1, top, bottom);
  Rng rng(seed);
  cairo_set_line_width(cr, 4);
  const int rows = 7;
  for (int row = 0; row < rows; ++row) {
    // Squaring t crowds the rows near the horizon and spreads them towards the viewer. Between 300
    // and 490 the first row lies at about 301 and the last at 469, while wave length grows from 35
    // to 87.
    const double t = (row + 0.6) / rows;
    const double yy = y0 + (y1 - y0) * t * t;
    const double len = 30 + 60 * t;
    c.SetColor(wave.WithAlpha(waveAlpha));
    // Starts left of the card so that a wave can be cut by the edge. Steps of 1.8 lengths or more
    // leave a gap between neighbours.
    for (double x = rng.Range(-60, 0); x < W; x += len * rng.Range(1.8, 3.2)) {
      cairo_new_path(cr);
      cairo_move_to(cr, x, yy);
      cairo_curve_to(cr, x + len * 0.3, yy - 4 - 4 * t, x + len * 0.7, yy - 4 - 4 * t, x + len, yy);
      cairo_stroke(cr);
    }
  }
  // Horizon line.
  cairo_new_path(cr);
  // Drawn after the waves, so the first row, which lies almost on the horizon, does not cross the
  // line.
  cairo_move_to(cr, -10, y0);
  cairo_line_to(cr, W + 10, y0);
  c.SetColor(kInk);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
}

// Two faint discs, the larger one first, add up to a halo that is stronger near the rim. The
// highlight sits up and to the left.
void Sun(ArtCanvas& c, double x, double y, double r, const Rgb& fill, const Rgb& halo) {
  c.Ellipse(x, y, r * 1.9, r * 1.9);
  c.Fill(halo.WithAlpha(0.18));
  c.Ellipse(x, y, r * 1.45, r * 1.45);
  c.Fill(halo.WithAlpha(0.25));
  c.Ellipse(x, y, r, r);
  c.FillStroke(fill, kInk, kLine);
  c.Ellipse(x - r * 0.28, y - r * 0.3, r * 0.35, r * 0.25);
  c.Fill(fill.Lighter(0.35));
}

void Moon(ArtCanvas& c, double x, double y, double r, const Rgb& fill, const Rgb& sky,
          bool crescent) {
  c.Ellipse(x, y, r * 1.8, r * 1.8);
  c.Fill(fill.WithAlpha(0.08));
  c.Ellipse(x, y, r * 1.35, r * 1.35);
  c.Fill(fill.WithAlpha(0.12));
  cairo_t* cr = c.cr();
  if (crescent) {
    // The shadow is a smaller disc pushed up and to the right, which leaves the lit sickle at the
    // lower left. For r = 30 at (580, 80) it is centred on (595, 71) with a radius of 25.5.
    const double sx = x + r * 0.5, sy = y - r * 0.3, sr = r * 0.85;
    c.Ellipse(x, y, r, r);
    c.Fill(fill);
    // The shadowed part takes the sky colour back, outlined inside the disc.
    cairo_save(cr);
    // Clipping to the moon's disc keeps the sky-coloured shadow from spilling over the halo and
    // the sky outside.
    c.Ellipse(x, y, r, r);
    cairo_clip(cr);
    c.Ellipse(sx, sy, sr, sr);
    c.FillStroke(sky, kInk, kLine);
    cairo_restore(cr);
    // The rim, only where lit.
    cairo_save(cr);
    cairo_new_path(cr);
    // Builds a clip of everything but the shadow: under the even-odd rule the circle becomes a
    // hole in the square. The square reaches 2r each way, enough to hold both the rim and the
    // shadow disc. The new sub-path keeps a line from joining the two shapes.
    cairo_rectangle(cr, x - 2 * r, y - 2 * r, 4 * r, 4 * r);
    cairo_new_sub_path(cr);
    cairo_arc(cr, sx, sy, sr, 0, 2 * M_PI);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_clip(cr);
    // The clip is already taken, so the usual rule is put back for the fills that follow.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    c.Ellipse(x, y, r, r);
    c.SetColor(kInk);
    cairo_set_line_width(cr, kLine);
    cairo_stroke(cr);
    cairo_restore(cr);
    return;
  }
  c.Ellipse(x, y, r, r);
  c.FillStroke(fill, kInk, kLine);
  c.Ellipse(x + r * 0.3, y + r * 0.1, r * 0.22, r * 0.18);
  c.Fill(fill.Darker(0.9));
  c.Ellipse(x - r * 0.35, y - r * 0.3, r * 0.14, r * 0.12);
  c.Fill(fill.Darker(0.9));
  c.Ellipse(x - r * 0.1, y + r * 0.5, r * 0.12, r * 0.1);
  c.Fill(fill.Darker(0.9));
}

void Cloud(ArtCanvas& c, double x, double y, double s, const Rgb& fill, double lw) {
  cairo_t* cr = c.cr();
  struct Puff {
    double dx, dy, r;
  };
  // Offsets and radii at s = 1, measured from (x, y). The rectangle added in the path fills the
  // gaps under the puffs and gives the cloud a flat base at y + 36 * s.
  const Puff puffs[] = {{-70, 8, 34}, {-30, -14, 44}, {22, -22, 52}, {70, 0, 36}, {0, 14, 36}};
  const auto path = [&] {
    cairo_new_path(cr);
    for (const Puff& p : puffs) {
      cairo_new_sub_path(cr);
      cairo_arc(cr, x + p.dx * s, y + p.dy * s, p.r * s, 0, 2 * M_PI);
    }
    cairo_new_sub_path(cr);
    cairo_rectangle(cr, x - 70 * s, y, 140 * s, 36 * s);
  };
  // Outline the union: a double-width stroke under the fill leaves one line outside.
  path();
  c.SetColor(kInk);
  // Half of this stroke falls inside the shape and is painted over by the fill, together with the
  // lines where puffs overlap. For lw = 4 the stroke is 8 wide and 4 remain. The fill must be
  // opaque, or the inner lines show through.
  cairo_set_line_width(cr, lw * 2);
  cairo_stroke(cr);
  path();
  c.SetColor(fill);
  cairo_fill(cr);
  // Shade along the flat bottom.
  cairo_new_path(cr);
  cairo_rectangle(cr, x - 70 * s, y + 26 * s, 140 * s, 10 * s);
  c.SetColor(fill.Darker(0.92));
  cairo_fill(cr);
  c.Ellipse(x + 10 * s, y - 40 * s, 22 * s, 10 * s);
  c.Fill(fill.Lighter(0.25));
}

void Stars(ArtCanvas& c, uint32_t seed, int n, double x0, double y0, double x1, double y1,
           const Rgb& color) {
  Rng rng(seed);
  cairo_t* cr = c.cr();
  for (int i = 0; i < n; ++i) {
    // Position, size and strength are drawn from the generator in this order for each star, so
    // adding or moving a call shifts the stars after it.
    const double x = rng.Range(x0, x1), y = rng.Range(y0, y1);
    const double r = rng.Range(1.5, 3.5);
    const double a = rng.Range(0.5, 1.0);
    if (rng.Next() < 0.12) {
      // A twinkling four-point star.
      const double R = r * 3.2;
      cairo_new_path(cr);
      cairo_move_to(cr, x, y - R);
      // Both handles lie at the same spot close to the centre, which pulls the sides inwards and
      // leaves thin points. For r = 2 they reach 6.4 from the centre.
      cairo_curve_to(cr, x + r * 0.4, y - r * 0.4, x + r * 0.4, y - r * 0.4, x + R, y);
      cairo_curve_to(cr, x + r * 0.4, y + r * 0.4, x + r * 0.4, y + r * 0.4, x, y + R);
      cairo_curve_to(cr, x - r * 0.4, y + r * 0.4, x - r * 0.4, y + r * 0.4, x - R, y);
      cairo_curve_to(cr, x - r * 0.4, y - r * 0.4, x - r * 0.4, y - r * 0.4, x, y - R);
      c.Fill(color.WithAlpha(a));
    } else {
      c.Ellipse(x, y, r, r);
      c.Fill(color.WithAlpha(a * 0.8));
    }
  }
}

void Rain(ArtCanvas& c, uint32_t seed, int n, double slant, double len, const Rgb& color, double y0,
          double y1) {
  Rng rng(seed);
  cairo_t* cr = c.cr();
  cairo_set_line_width(cr, 3);
  c.SetColor(color);
  for (int i = 0; i < n; ++i) {
    // Streaks may start above y0 and left of the card, since they run down and, with a positive
    // slant, to the right; starting inside would leave the upper left corner bare.
    const double x = rng.Range(-100, W + 50), y = rng.Range(y0 - len, y1);
    const double l = len * rng.Range(0.6, 1.2);
    cairo_new_path(cr);
    cairo_move_to(cr, x, y);
    // slant is the sideways run per unit of fall: 0.3 with a drop of 100 moves 30 to the right.
    cairo_line_to(cr, x + slant * l, y + l);
    cairo_stroke(cr);
  }
}

void Grain(ArtCanvas& c, uint32_t seed, int n, double y0, double y1, const Rgb& color, double rMin,
           double rMax) {
  Rng rng(seed);
  for (int i = 0; i < n; ++i) {
    const double x = rng.Range(0, W), y = rng.Range(y0, y1);
    const double r = rng.Range(rMin, rMax);
    c.Ellipse(x, y, r * 1.3, r);
    c.Fill(color);
  }
}

void Bird(ArtCanvas& c, double x, double y, double s, const Rgb& color) {
  cairo_t* cr = c.cr();
  cairo_new_path(cr);
  cairo_move_to(cr, x - 18 * s, y - 4 * s);
  cairo_curve_to(cr, x - 12 * s, y - 12 * s, x - 4 * s, y - 10 * s, x, y);
  cairo_curve_to(cr, x + 4 * s, y - 10 * s, x + 12 * s, y - 12 * s, x + 18 * s, y - 4 * s);
  c.SetColor(color);
  // The line grows with the square root of the size, so small birds stay visible and large ones do
  // not turn heavy.
  cairo_set_line_width(cr, 4 * std::sqrt(s));
  cairo_stroke(cr);
}

// Both edges run from p0 to p2 and bend through ctrl moved w to either side, square to the line
// from p0 to p2. A quadratic curve goes half way to its control point at the middle, so the leaf
// is w wide there, not 2 * w.
void Leaf(ArtCanvas& c, Pt p0, Pt ctrl, Pt p2, double w, const Rgb& fill, double lw, bool rib) {
  cairo_t* cr = c.cr();
  double nx = -(p2.y - p0.y), ny = p2.x - p0.x;
  const double len = std::hypot(nx, ny);
  // With both ends on one spot there is no direction to take a normal from, and the division below
  // would be by zero, so nothing is drawn.
  if (len < 1e-6) return;
  nx /= len;
  ny /= len;
  // Cairo has cubic curves only; moving each end two thirds of the way to the quadratic control
  // point gives handles for exactly the same curve.
  const auto cubic = [&](Pt a, Pt q, Pt b) {
    cairo_curve_to(cr, a.x + (q.x - a.x) * 2 / 3, a.y + (q.y - a.y) * 2 / 3,
                   b.x + (q.x - b.x) * 2 / 3, b.y + (q.y - b.y) * 2 / 3, b.x, b.y);
  };
  cairo_new_path(cr);
  cairo_move_to(cr, p0.x, p0.y);
  cubic(p0, {ctrl.x + nx * w, ctrl.y + ny * w}, p2);
  cubic(p2, {ctrl.x - nx * w, ctrl.y - ny * w}, p0);
  cairo_close_path(cr);
  c.FillStroke(fill, kInk, lw);
  if (rib) {
    cairo_new_path(cr);
    cairo_move_to(cr, p0.x, p0.y);
    // The rib stops at 85 percent of the way, short of the pointed tip where the two edges meet.
    cubic(p0, ctrl, {p0.x + (p2.x - p0.x) * 0.85, p0.y + (p2.y - p0.y) * 0.85});
    c.SetColor(fill.Darker(0.78));
    cairo_set_line_width(cr, std::fmax(2.0, lw * 0.6));
    cairo_stroke(cr);
  }
}

void Palm(ArtCanvas& c, double x, double y, double height, double lean, double s, const Rgb& leaf,
          const Rgb& trunk, double lw) {
  cairo_t* cr = c.cr();
  const Pt top{x + lean, y - height};
  const Pt mid{x + lean * 0.15, y - height * 0.55};
  // A quadratic curve from the foot to the crown. mid is its control point, so the trunk bends
  // towards it without passing through it.
  const auto at = [&](double t) {
    const double u = 1 - t;
    return Pt{u * u * x + 2 * u * t * mid.x + t * t * top.x,
              u * u * y + 2 * u * t * mid.y + t * t * top.y};
  };
  // Tapered trunk.
  std::vector<Pt> left, right;
  const int steps = 16;
  for (int i = 0; i <= steps; ++i) {
    const double t = double(i) / steps;
    const Pt p = at(t), q = at(std::fmin(1.0, t + 0.01));
    // The direction is taken between points just before and just after t, clamped at the ends,
    // where one side of the pair is p itself. height and lean must not both be zero, or l is zero
    // and the division fails.
    const Pt o = at(std::fmax(0.0, t - 0.01));
    double dx = q.x - o.x, dy = q.y - o.y;
    const double l = std::hypot(dx, dy);
    dx /= l;
    dy /= l;
    // Half the thickness falls from 20 at the foot to 12 at the crown, times s. On a standing
    // trunk left holds the edge on the right of the screen, as y points down; the outline goes up
    // one edge and back down the other.
    const double half = (20 - 8 * t) * s;
    left.push_back({p.x - dy * half, p.y + dx * half});
    right.push_back({p.x + dy * half, p.y - dx * half});
  }
  cairo_new_path(cr);
  cairo_move_to(cr, left[0].x, left[0].y);
  for (const Pt& p : left) cairo_line_to(cr, p.x, p.y);
  for (int i = steps; i >= 0; --i) cairo_line_to(cr, right[i].x, right[i].y);
  cairo_close_path(cr);
  c.FillStroke(trunk, kInk, lw);
  cairo_set_line_width(cr, std::fmax(2.0, lw * 0.5));
  c.SetColor(trunk.Darker(0.75));
  // Rings on every second step, kept 15 percent inside both edges and slightly lower at one end.
  for (int i = 1; i < steps; i += 2) {
    cairo_new_path(cr);
    const Pt a = left[i], b = right[i];
    cairo_move_to(cr, a.x + (b.x - a.x) * 0.15, a.y + (b.y - a.y) * 0.15);
    cairo_line_to(cr, a.x + (b.x - a.x) * 0.85, a.y + (b.y - a.y) * 0.85 + 3 * s);
    cairo_stroke(cr);
  }
  // Fronds drooping from the crown.
  const double L = 130 * s;
  // In degrees, with -90 straight up. The droop is a share of the frond's length added downwards
  // at the tip: at s = 1 the first frond, at -170, would end 23 above the crown and instead ends
  // 49 below it. The last three point upwards, are shorter and cover the others.
  const double angles[] = {-170, -140, -20, -50, -95, -120, -70};
  const double droops[] = {0.55, 0.35, 0.55, 0.35, 0.1, 0.2, 0.2};
  for (int i = 0; i < 7; ++i) {
    const double a = angles[i] * M_PI / 180;
    const double len = L * (i >= 4 ? 0.8 : 1.0);
    const Pt tip{top.x + std::cos(a) * len, top.y + std::sin(a) * len + droops[i] * len};
    const Pt ctrl{top.x + std::cos(a) * len * 0.6, top.y + std::sin(a) * len * 0.6 - len * 0.12};
    Leaf(c, top, ctrl, tip, 20 * s, i % 2 ? leaf : leaf.Darker(0.9), lw * 0.75);
  }
  // Drawn after the fronds, so the nuts hide the point where they all meet.
  for (int i = 0; i < 3; ++i) {
    c.Ellipse(top.x - 10 * s + i * 10 * s, top.y + 10 * s + (i % 2) * 5 * s, 9 * s, 9 * s);
    c.FillStroke(kWood, kInk, lw * 0.55);
  }
}

void Bush(ArtCanvas& c, double x, double y, double r, const Rgb& fill, double lw) {
  cairo_t* cr = c.cr();
  // Centre offsets and radius of each circle as shares of r. The bush is therefore wider than r
  // suggests: it reaches from x - 1.5 * r to x + 1.45 * r.
  const double d[][3] = {
      {-0.9, 0.1, 0.6}, {-0.35, -0.35, 0.75}, {0.35, -0.3, 0.7}, {0.9, 0.1, 0.55}, {0, 0.15, 0.7}};
  const auto path = [&] {
    cairo_new_path(cr);
    for (const auto& p : d) {
      cairo_new_sub_path(cr);
      cairo_arc(cr, x + p[0] * r, y + p[1] * r, p[2] * r, 0, 2 * M_PI);
    }
  };
  path();
  c.SetColor(kInk);
  // The same double-width outline as in Cloud, so the fill colour must be opaque here too.
  cairo_set_line_width(cr, lw * 2);
  cairo_stroke(cr);
  path();
  c.VerticalGradient(y - r, fill.Lighter(0.1), y + r, fill.Darker(0.85));
  cairo_fill(cr);
  c.Ellipse(x - 0.35 * r, y - 0.65 * r, 0.3 * r, 0.15 * r);
  c.Fill(fill.Lighter(0.25));
}

void Rock(ArtCanvas& c, double x, double y, double w, double h, const Rgb& fill, double lw,
          uint32_t seed) {
  Rng rng(seed);
  // Seven corners as x, y pairs, clockwise from the lower left. (x, y) is the middle of the base
  // and h rises from it; the last corner sags by 0.08 * h to round the underside. Braced values
  // are worked out from left to right, so a seed gives the same corners each time.
  const double pts[] = {x - w * 0.5,
                        y,
                        x - w * rng.Range(0.42, 0.5),
                        y - h * rng.Range(0.45, 0.6),
                        x - w * rng.Range(0.1, 0.25),
                        y - h,
                        x + w * rng.Range(0.15, 0.3),
                        y - h * rng.Range(0.85, 1.0),
                        x + w * rng.Range(0.42, 0.5),
                        y - h * rng.Range(0.35, 0.5),
                        x + w * 0.5,
                        y,
                        x,
                        y + h * 0.08};
  c.Blob(pts, 7, 0.55);
  c.VerticalGradient(y - h, fill.Lighter(0.12), y, fill.Darker(0.8));
  cairo_fill_preserve(c.cr());
  c.SetColor(kInk);
  cairo_set_line_width(c.cr(), lw);
  cairo_stroke(c.cr());
  c.Ellipse(x - w * 0.12, y - h * 0.72, w * 0.16, h * 0.08);
  c.Fill(fill.Lighter(0.3));
}

void Fern(ArtCanvas& c, double x, double y, double angle, double len, const Rgb& fill, double lw) {
  const double a = angle * M_PI / 180;
  const double dx = std::cos(a), dy = std::sin(a);
  const int n = 6;
  // Goes from the tip back to the root, so the larger leaflets lie over the smaller ones. Their
  // length shrinks from about 0.31 of len next to the root to 0.08 near the tip.
  for (int i = n; i >= 1; --i) {
    const double t = double(i) / (n + 1);
    const Pt b{x + dx * len * t, y + dy * len * t};
    const double l = len * 0.32 * (1.1 - t);
    for (int side = -1; side <= 1; side += 2) {
      // Leaflets stand one radian, about 57 degrees, off the stem on both sides; a quarter of
      // their length is added downwards so that they hang.
      const double sa = a + side * 1.0;
      const Pt tip{b.x + std::cos(sa) * l, b.y + std::sin(sa) * l + l * 0.25};
      Leaf(c, b, {(b.x + tip.x) / 2, (b.y + tip.y) / 2 - l * 0.1}, tip, l * 0.22, fill, lw, false);
    }
  }
  Leaf(c, {x, y}, {x + dx * len * 0.5, y + dy * len * 0.5 - len * 0.05},
       {x + dx * len, y + dy * len + len * 0.12}, len * 0.04, fill.Darker(0.85), lw, false);
}
void DaySky(ArtCanvas& c, double hz) {
  GradRect(c, -10, hz + 2, kDaySkyTop, kHaze);
}

// A wavy line of surf along a shore.
void Foam(ArtCanvas& c, const Pt* p, int n, double alpha) {
  cairo_t* cr = c.cr();
  Curve(c, p, n);
  c.SetColor(kCream.WithAlpha(alpha));
  cairo_set_line_width(cr, 14);
  cairo_stroke(cr);
  // Traced again because the first stroke used up the path. The thin dark line runs along the
  // middle of the wide pale one.
  Curve(c, p, n);
  c.SetColor(kInk.WithAlpha(0.35 * alpha));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
}

void IsletFar(ArtCanvas& c, double x, double y, double s, const Rgb& fill) {
  const double pts[] = {x - 70 * s, y + 2,      x - 20 * s, y - 22 * s,
                        x + 40 * s, y - 16 * s, x + 75 * s, y + 2};
  c.Blob(pts, 4, 0.5);
  c.FillStroke(fill, kInk, 4);
  Palm(c, x + 5 * s, y - 12 * s, 60 * s, 10 * s, 0.4 * s, fill, kTrunk, 3);
}

void Shell(ArtCanvas& c, double x, double y, double s, const Rgb& fill) {
  cairo_t* cr = c.cr();
  cairo_new_path(cr);
  cairo_move_to(cr, x - 22 * s, y);
  cairo_curve_to(cr, x - 24 * s, y - 30 * s, x + 24 * s, y - 30 * s, x + 22 * s, y);
  cairo_curve_to(cr, x + 10 * s, y + 8 * s, x - 10 * s, y + 8 * s, x - 22 * s, y);
  cairo_close_path(cr);
  c.FillStroke(fill, kInk, 4);
  cairo_set_line_width(cr, 3);
  c.SetColor(fill.Darker(0.75));
  for (int i = -2; i <= 2; ++i) {
    cairo_new_path(cr);
    // The ridges fan out: 3 * s apart at the hinge, 8 * s apart at the top.
    cairo_move_to(cr, x + i * 3 * s, y + 3 * s);
    cairo_line_to(cr, x + i * 8 * s, y - 16 * s);
    cairo_stroke(cr);
  }
}

void Starfish(ArtCanvas& c, double x, double y, double r, double rot, const Rgb& fill) {
  cairo_t* cr = c.cr();
  cairo_new_path(cr);
  for (int i = 0; i < 10; ++i) {
    // Ten corners 36 degrees apart, switching between the full radius and 0.42 of it, make five
    // arms. Taking off a quarter turn points the first arm straight up when rot is 0.
    const double a = rot + i * M_PI / 5 - M_PI / 2;
    const double rr = i % 2 ? r * 0.42 : r;
    const double px = x + std::cos(a) * rr, py = y + std::sin(a) * rr;
    if (i == 0)
      cairo_move_to(cr, px, py);
    else
      cairo_line_to(cr, px, py);
  }
  cairo_close_path(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  c.SetColor(kInk);
  // Ink 10 wide, then the fill colour 4 wide on the same path: 3 units of ink stay visible
  // outside. The round joins and the second stroke blunt the tips of the arms.
  cairo_set_line_width(cr, 10);
  cairo_stroke_preserve(cr);
  c.SetColor(fill);
  cairo_set_line_width(cr, 4);
  cairo_stroke_preserve(cr);
  cairo_fill(cr);
  c.Ellipse(x, y, r * 0.12, r * 0.12);
  c.Fill(fill.Lighter(0.4));
}

void Vine(ArtCanvas& c, double x, double y0, double len, double sway, const Rgb& fill) {
  cairo_t* cr = c.cr();
  cairo_new_path(cr);
  cairo_move_to(cr, x, y0);
  cairo_curve_to(cr, x + sway, y0 + len * 0.35, x - sway, y0 + len * 0.7, x + sway * 0.3, y0 + len);
  c.SetColor(kInk);
  cairo_set_line_width(cr, 9);
  cairo_stroke_preserve(cr);
  c.SetColor(fill.Darker(0.85));
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  for (int i = 1; i <= 5; ++i) {
    const double t = i / 5.5;
    const double u = 1 - t;
    // The x of the stem's own curve at t, so the leaves stay on it as it sways. The y below is a
    // straight share of len, close enough because the handles sit near one and two thirds of the
    // way down. These handles must match the curve drawn above.
    const double px = u * u * u * x + 3 * u * u * t * (x + sway) + 3 * u * t * t * (x - sway) +
                      t * t * t * (x + sway * 0.3);
    const double py = y0 + len * t;
    const double side = i % 2 ? 1 : -1;
    Leaf(c, {px, py}, {px + side * 16, py - 4}, {px + side * 30, py + 10}, 9, fill, 3, false);
  }
}

void LightRays(ArtCanvas& c, double alpha) {
  cairo_t* cr = c.cr();
  for (int i = 0; i < 4; ++i) {
    const double x = 120 + i * 150;
    cairo_new_path(cr);
    cairo_move_to(cr, x, -10);
    cairo_line_to(cr, x + 50 + i * 6, -10);
    // The shafts slant to the right and widen from about 50 to 90 units on the way down, fading to
    // nothing at 700.
    cairo_line_to(cr, x + 230, 700);
    cairo_line_to(cr, x + 140, 700);
    cairo_close_path(cr);
    c.VerticalGradient(0, kCream.WithAlpha(alpha), 700, kCream.WithAlpha(0));
    cairo_fill(cr);
  }
}

// A dark jungle backdrop of layered leaf masses.
void JungleBackdrop(ArtCanvas& c, double bottom, uint32_t seed) {
  GradRect(c, -10, bottom, Mix(kSun, kPalm, 0.55).Lighter(0.35), Mix(kPalm, kSand, 0.3));
  Rng rng(seed);
  const Rgb layers[] = {Mix(kPalm, kSand, 0.35), Mix(kPalm, kJungle, 0.3), kJungle};
  for (int l = 0; l < 3; ++l) {
    // Three rows from back to front, 60 lower each time and ending in the darkest colour with the
    // heaviest outline. The middle row is shifted by half the spacing of 140, so its bushes fill
    // the gaps of the row behind.
    const double base = bottom - 140 + l * 60;
    for (int i = 0; i < 6; ++i) {
      const double x = i * 140 + rng.Range(-40, 40) + (l % 2) * 70;
      Bush(c, x, base - rng.Range(0, 60), 90 + rng.Range(0, 40), layers[l], l == 2 ? 5 : 3.5);
    }
  }
}

void Flower(ArtCanvas& c, double x, double y, double r, const Rgb& petal, const Rgb& heart) {
  for (int i = 0; i < 5; ++i) {
    const double a = i * 2 * M_PI / 5;
    // Petals sit at distance r with a radius of 0.8 * r, so neighbours overlap and the flower
    // reaches 1.8 * r: with r = 9 that is about 16. The heart comes last and covers the middle.
    c.Ellipse(x + std::cos(a) * r, y + std::sin(a) * r, r * 0.8, r * 0.8);
    c.FillStroke(petal, kInk, 3);
  }
  c.Ellipse(x, y, r * 0.6, r * 0.6);
  c.FillStroke(heart, kInk, 3);
}
}  // namespace SceneKit
