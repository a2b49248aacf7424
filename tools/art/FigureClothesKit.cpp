/*
 * Builds garment outlines and paints them with cairo. Outline functions such as Torso or Sleeve
 * list points as offsets from the centre line, Abs or Sym turns these into canvas positions, and
 * Poly wraps them in a Path, a callback that draws nothing until a painter runs it. Painters such
 * as Piece, Merged and Clipped replay the Path on the canvas's cairo context to fill, stroke or
 * clip. That context has one current path and one clip, so the order of calls inside a painter
 * matters, and later pieces cover earlier ones. AddPart hands a finished drawing callback to the
 * sprite sheet.
 */
#include "tools/art/FigureClothesKit.h"

#include <algorithm>
#include <cmath>

#include "tools/art/SpriteSheet.h"

namespace FigureClothesKit {
namespace {
void RoundPoly(cairo_t* cr, const std::vector<Pt>& p) {
  cairo_new_path(cr);
  const int n = static_cast<int>(p.size());
  // Fewer than three points leave an empty path, so the caller paints nothing.
  if (n < 3) return;
  for (int i = 0; i < n; ++i) {
    const Pt& a = p[(i + n - 1) % n];
    const Pt& v = p[i];
    const Pt& b = p[(i + 1) % n];
    const double d1 = std::hypot(a.x - v.x, a.y - v.y), d2 = std::hypot(b.x - v.x, b.y - v.y);
    // Limiting the cut to half of each adjoining edge keeps neighbouring corners from overlapping.
    // Two points 10 apart that ask for 8 and 12 each get at most 5.
    const double r = std::min({v.r, d1 / 2, d2 / 2});
    // Corners with almost no radius stay sharp. Coincident neighbours also end up here, because
    // the code below divides by the edge lengths.
    if (r <= 0.01 || d1 < 1e-6 || d2 < 1e-6) {
      if (i == 0)
        cairo_move_to(cr, v.x, v.y);
      else
        cairo_line_to(cr, v.x, v.y);
      continue;
    }
    const double ax = v.x + (a.x - v.x) * r / d1, ay = v.y + (a.y - v.y) * r / d1;
    const double bx = v.x + (b.x - v.x) * r / d2, by = v.y + (b.y - v.y) * r / d2;
    if (i == 0)
      cairo_move_to(cr, ax, ay);
    else
      cairo_line_to(cr, ax, ay);
    // Each control point lies 55% of the way to the corner, which comes close to a circular arc
    // when the corner is a right angle.
    const double k = 0.55;
    cairo_curve_to(cr, ax + (v.x - ax) * k, ay + (v.y - ay) * k, bx + (v.x - bx) * k,
                   by + (v.y - by) * k, bx, by);
  }
  cairo_close_path(cr);
}

// Fills the current clip area, so the caller must clip to the garment first. The size has to be
// positive: it is both the loop step and a divisor.
void DrawPattern(ArtCanvas& c, const Pattern& p) {
  cairo_t* cr = c.cr();
  double x0, y0, x1, y1;
  cairo_clip_extents(cr, &x0, &y0, &x1, &y1);
  const double s = p.size;
  c.SetColor(p.color);
  switch (p.kind) {
    case Pattern::kNone: return;
    case Pattern::kStripes:
      // Starting at a multiple of the size ties the stripes to the canvas, so they line up across
      // separate pieces. With y0 at 238 and size 18 the first stripe starts at 234.
      for (double y = std::floor(y0 / s) * s; y < y1; y += s)
        cairo_rectangle(cr, x0, y, x1 - x0, s / 2);
      cairo_fill(cr);
      return;
    case Pattern::kVStripes:
      // Counts whole steps left from the centre line, so one stripe is centred on it whatever the
      // width of the piece.
      for (double x = kCx - std::ceil((kCx - x0) / s) * s; x < x1; x += s)
        cairo_rectangle(cr, x - s / 4, y0, s / 2, y1 - y0);
      cairo_fill(cr);
      return;
    case Pattern::kDiagonal:
      cairo_set_line_width(cr, s * 0.4);
      for (double x = x0 - (y1 - y0); x < x1; x += s) {
        cairo_move_to(cr, x, y1);
        cairo_line_to(cr, x + (y1 - y0), y0);
      }
      cairo_stroke(cr);
      return;
    case Pattern::kCheck:
      for (double y = std::floor(y0 / s) * s; y < y1; y += s)
        cairo_rectangle(cr, x0, y, x1 - x0, s / 2);
      cairo_fill(cr);
      // Columns are filled separately from the rows, so a translucent colour comes out stronger
      // where they cross.
      for (double x = kCx - std::ceil((kCx - x0) / s) * s; x < x1; x += s)
        cairo_rectangle(cr, x, y0, s / 2, y1 - y0);
      cairo_fill(cr);
      return;
    case Pattern::kWaves:
      cairo_set_line_width(cr, std::max(2.0, s * 0.18));
      for (double y = std::floor(y0 / s) * s; y < y1 + s; y += s) {
        cairo_move_to(cr, x0 - s, y);
        // The comma operator makes both curves the loop body: the first bows up over half a step,
        // the second bows down over the other half.
        for (double x = x0 - s; x < x1 + s; x += s)
          cairo_curve_to(cr, x + s * 0.25, y - s * 0.25, x + s * 0.25, y - s * 0.25, x + s * 0.5,
                         y),
              cairo_curve_to(cr, x + s * 0.75, y + s * 0.25, x + s * 0.75, y + s * 0.25, x + s, y);
      }
      cairo_stroke(cr);
      return;
    default: break;
  }
  // Scattered motifs on a staggered grid.
  int row = 0;
  for (double y = std::floor(y0 / s) * s; y < y1 + s; y += s, ++row) {
    int col = 0;
    // Odd rows shift by half a step. The row count restarts at the top of each clip area, so the
    // stagger depends on where the piece begins.
    for (double x = kCx - std::ceil((kCx - x0) / s) * s + (row % 2) * s / 2; x < x1 + s;
         x += s, ++col) {
      switch (p.kind) {
        case Pattern::kDots:
          c.Ellipse(x, y, s * 0.17, s * 0.17);
          c.Fill(p.color);
          break;
        case Pattern::kFlowers: {
          const double pr = s * 0.16;
          // Cycles through five rotations from 0 to 1.6 radians so that neighbouring flowers
          // differ: row 1, column 1 gives 4 * 0.4 = 1.6.
          const double turn = ((row * 3 + col) % 5) * 0.4;
          for (int k = 0; k < 5; ++k) {
            const double a = turn + k * 2 * M_PI / 5;
            c.Ellipse(x + std::cos(a) * pr * 1.3, y + std::sin(a) * pr * 1.3, pr, pr);
            c.Fill(p.color);
          }
          c.Ellipse(x, y, pr * 0.7, pr * 0.7);
          // An accent with zero alpha counts as unset, and a darker shade of the petal colour is
          // used instead.
          c.Fill(p.accent.a > 0 ? p.accent : p.color.Darker(0.7));
          break;
        }
        case Pattern::kLeaves: {
          cairo_save(cr);
          cairo_translate(cr, x, y);
          cairo_rotate(cr, ((row + col) % 2 ? 0.7 : -0.7));
          c.Ellipse(0, 0, s * 0.34, s * 0.14);
          c.Fill(((row + col) % 3 == 0 && p.accent.a > 0) ? p.accent : p.color);
          cairo_restore(cr);
          break;
        }
        default: break;
      }
    }
  }
}
}  // namespace

// The callback owns its points, so a Path can be stored and replayed, as Piece does when it
// rebuilds the outline.
Path Poly(std::vector<Pt> pts) {
  return [pts = std::move(pts)](cairo_t* cr) { RoundPoly(cr, pts); };
}

// Converts offsets to canvas x; a side of -1 mirrors them, and y and corner radius stay as they
// are.
std::vector<Pt> Abs(std::vector<Pt> pts, double side) {
  for (Pt& p : pts) p.x = kCx + side * p.x;
  return pts;
}

std::vector<Pt> Mirror(std::vector<Pt> pts) {
  // Flipping reverses the winding direction, so the points are reversed first to keep it
  // unchanged.
  std::reverse(pts.begin(), pts.end());
  return Abs(std::move(pts), -1);
}

// Expects one half, ordered from top centre to bottom centre. The way back up skips points whose x
// is exactly 0, so centre points are not doubled: four points with two on the centre line give
// six.
Path Sym(const std::vector<Pt>& half) {
  std::vector<Pt> all = Abs(half, 1);
  for (int i = static_cast<int>(half.size()) - 1; i >= 0; --i) {
    if (half[i].x == 0) continue;
    all.push_back({kCx - half[i].x, half[i].y, half[i].r});
  }
  return Poly(std::move(all));
}

Path Ellipse(double cx, double cy, double rx, double ry) {
  return [=](cairo_t* cr) {
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    // Restoring before any stroke keeps the scale from distorting the line width; the path itself
    // keeps its shape. Both radii must be non-zero, because cairo rejects a zero scale.
    cairo_restore(cr);
    cairo_close_path(cr);
  };
}

// The paths built here begin by clearing the current path, so running them in turn would keep only
// the last. Each result is therefore copied and appended to an accumulated copy, and each copy is
// destroyed once it has been used.
Path Join(std::vector<Path> parts) {
  return [parts = std::move(parts)](cairo_t* cr) {
    cairo_path_t* acc = nullptr;
    cairo_new_path(cr);
    for (const Path& p : parts) {
      p(cr);
      cairo_path_t* mine = cairo_copy_path(cr);
      if (acc) {
        cairo_new_path(cr);
        cairo_append_path(cr, acc);
        cairo_append_path(cr, mine);
        cairo_path_destroy(acc);
        cairo_path_destroy(mine);
        acc = cairo_copy_path(cr);
      } else {
        acc = mine;
      }
    }
    cairo_new_path(cr);
    if (acc) {
      cairo_append_path(cr, acc);
      cairo_path_destroy(acc);
    }
  };
}

// The gradient spans the piece's own height, so each piece is lightest at its top. A line width of
// 0 or less leaves out the ink edge.
void Piece(ArtCanvas& c, const Path& path, const Rgb& fill, const Pattern& pattern, double lw) {
  cairo_t* cr = c.cr();
  path(cr);
  double x0, y0, x1, y1;
  cairo_path_extents(cr, &x0, &y0, &x1, &y1);
  c.VerticalGradient(y0, fill.Lighter(0.14), y1, fill.Darker(0.9));
  cairo_fill_preserve(cr);
  if (pattern.kind != Pattern::kNone) {
    cairo_save(cr);
    cairo_clip(cr);
    DrawPattern(c, pattern);
    cairo_restore(cr);
    // Clipping consumed the path and cairo_restore does not bring it back, so it is rebuilt for
    // the stroke.
    path(cr);
  }
  if (lw > 0) {
    c.SetColor(Palette::kInk);
    cairo_set_line_width(cr, lw);
    cairo_stroke(cr);
  }
  cairo_new_path(cr);
}

void Merged(ArtCanvas& c, const std::vector<Path>& parts, const Rgb& fill, const Pattern& pattern,
            double lw) {
  cairo_t* cr = c.cr();
  double y0 = 1e9, y1 = -1e9;
  for (const Path& p : parts) {
    p(cr);
    double a, b, cc, d;
    cairo_path_extents(cr, &a, &b, &cc, &d);
    y0 = std::min(y0, b);
    y1 = std::max(y1, d);
    // All ink goes down before any fill. The fills then hide the inner half of each stroke and the
    // lines where parts overlap, leaving one silhouette with an edge of about 0.85 lw. The
    // collected y range gives all the parts one shared gradient.
    c.SetColor(Palette::kInk);
    cairo_set_line_width(cr, lw * 1.7);
    cairo_stroke(cr);
  }
  for (const Path& p : parts) {
    p(cr);
    c.VerticalGradient(y0, fill.Lighter(0.14), y1, fill.Darker(0.9));
    cairo_fill_preserve(cr);
    if (pattern.kind != Pattern::kNone) {
      cairo_save(cr);
      cairo_clip(cr);
      DrawPattern(c, pattern);
      cairo_restore(cr);
    }
    cairo_new_path(cr);
  }
}

void Outline(ArtCanvas& c, const Path& path, double lw) {
  path(c.cr());
  c.SetColor(Palette::kInk);
  cairo_set_line_width(c.cr(), lw);
  cairo_stroke(c.cr());
}

void SkinPiece(ArtCanvas& c, const Path& path) {
  cairo_t* cr = c.cr();
  path(cr);
  double x0, y0, x1, y1;
  cairo_path_extents(cr, &x0, &y0, &x1, &y1);
  c.GradientFillStroke(y0, kSkinFill, y1, Rgb::Hex(0xDADADA), kSkinLine, 3.0);
}

void Line(ArtCanvas& c, std::vector<double> xy, const Rgb& color, double lw) {
  cairo_t* cr = c.cr();
  cairo_new_path(cr);
  // Reads x, y pairs; comparing i + 1 avoids unsigned underflow on an empty list and ignores an
  // unpaired last value.
  for (size_t i = 0; i + 1 < xy.size(); i += 2)
    if (i == 0)
      cairo_move_to(cr, xy[i], xy[i + 1]);
    else
      cairo_line_to(cr, xy[i], xy[i + 1]);
  c.SetColor(color);
  cairo_set_line_width(cr, lw);
  cairo_stroke(cr);
}

void Curve(ArtCanvas& c, double x0, double y0, double x1, double y1, double x2, double y2,
           const Rgb& color, double lw) {
  cairo_t* cr = c.cr();
  cairo_new_path(cr);
  cairo_move_to(cr, x0, y0);
  // The middle point serves as both control points, so the curve bends toward it without passing
  // through it.
  cairo_curve_to(cr, x1, y1, x1, y1, x2, y2);
  c.SetColor(color);
  cairo_set_line_width(cr, lw);
  cairo_stroke(cr);
}

void Dot(ArtCanvas& c, double x, double y, double r, const Rgb& fill, double lw) {
  c.Ellipse(x, y, r, r);
  c.FillStroke(fill, Palette::kInk, lw);
}

void Clipped(ArtCanvas& c, const Path& clip, const std::function<void()>& draw) {
  cairo_t* cr = c.cr();
  // Saving first lets the restore remove the clip again. The callback runs at once, and nested
  // calls narrow the clip to the common area.
  cairo_save(cr);
  clip(cr);
  cairo_clip(cr);
  draw();
  cairo_restore(cr);
  cairo_new_path(cr);
}

void ShadeBand(ArtCanvas& c, const Path& clip, double y0, double y1, const Rgb& color) {
  Clipped(c, clip, [&] {
    cairo_rectangle(c.cr(), 0, y0, FigureFrame::kWidth, y1 - y0);
    c.Fill(color);
  });
}

// ---- garment outlines -----------------------------------------------------------------
Path Torso(const TopCut& t) {
  // Collects the right half from the neck centre to the hem centre. The neck type sets the first
  // points, the sleeve type the shoulder, and all cuts share the waist point at 48.5.
  std::vector<Pt> h;
  const double n = t.neckHalf, top = 240;
  switch (t.neck) {
    case TopCut::kRound:
      h = {{0, top + t.neckDepth, 0}, {n * 0.7, top + t.neckDepth * 0.75, 8}, {n, top, 3}};
      break;
    case TopCut::kVee: h = {{0, top + t.neckDepth, 2}, {n, top, 3}}; break;
    case TopCut::kSquare:
      h = {{0, top + t.neckDepth, 0}, {n - 3, top + t.neckDepth, 4}, {n, top, 3}};
      break;
    case TopCut::kHigh: h = {{0, top + 3, 0}, {n, top - 1, 3}}; break;
    case TopCut::kBoat: h = {{0, top + t.neckDepth, 0}, {n, top + 4, 4}}; break;
    case TopCut::kStraight: h = {{0, t.topY, 0}, {46, t.topY + 2, 5}}; break;
  }
  if (t.neck == TopCut::kStraight) {
    // A straight top has no shoulders, so it goes from the upper edge directly to the side of the
    // body.
    h.push_back({51, 296, 10});
  } else if (t.sleeveless) {
    h.push_back({t.strapHalf, top + 3, 4});
    h.push_back({t.strapHalf + 2, 262, 12});
    h.push_back({53, t.armhole, 6});
  } else {
    h.push_back({57, 250, 12});
    h.push_back({55, 282, 8});
  }
  h.push_back({48.5, 320, 12});
  h.push_back({t.hemHalf, t.hem, 4});
  h.push_back({0, t.hem + 1, 0});
  return Sym(h);
}

Path Sleeve(double side, double endY, double flare, bool wide) {
  // The wide cut adds 3 inside and 4 outside. Flare moves the outer end by its full value and the
  // inner end by 0.4 of it, so a wide sleeve with flare 10 ends at 95 and 44.
  const double in = wide ? 45 : 48, out = wide ? 85 : 81;
  return Poly(Abs({{in, 252, 6},
                   {62, 244, 12},
                   {out, 258, 14},
                   {out + flare, endY, 3},
                   {in + 3 - flare * 0.4, endY, 3},
                   {in + 1, 272, 6}},
                  side));
}

void Sleeves(ArtCanvas& c, double endY, const Rgb& fill, const Pattern& pattern, double flare,
             bool wide) {
  for (double s : {-1.0, 1.0}) Piece(c, Sleeve(s, endY, flare, wide), fill, pattern);
}

void Cuffs(ArtCanvas& c, double endY, const Rgb& fill, double h, double flare, bool wide) {
  // These widths must match those in Sleeve, because the lower cuff corners are meant to coincide
  // with the sleeve's end corners.
  const double in = wide ? 45 : 48, out = wide ? 85 : 81;
  for (double s : {-1.0, 1.0})
    Piece(c,
          Poly(Abs({{in + 3 - flare * 0.4 + 0.5, endY - h, 2},
                    {out + flare - 0.3, endY - h, 2},
                    {out + flare, endY, 2},
                    {in + 3 - flare * 0.4, endY, 2}},
                   s)),
          fill);
}

Path Trousers(const BottomCut& b) {
  // Goes down the outer leg, across the hem and up the inner leg to the crotch; Sym adds the other
  // leg.
  return Sym({{0, b.top, 0},
              {b.topHalf, b.top, 3},
              {52, 354, 14},
              {b.legOut, b.hem, 3},
              {b.legIn, b.hem, 3},
              {0, b.crotch, 6}});
}

Path Skirt(double top, double hem, double hemHalf, double wave) {
  std::vector<Pt> h = {{0, top, 0}, {47, top, 3}, {52, 354, 14}};
  if (wave > 0) {
    const int n = 4;
    h.push_back({hemHalf, hem, 5});
    for (int i = 1; i < n; ++i) {
      const double x = hemHalf * (1.0 - double(i) / n);
      // Odd points are lifted by the wave, and a small sag grows toward the centre. With hemHalf
      // 60, hem 400 and wave 6 the points are (45, 394.5), (30, 401) and (15, 395.5).
      h.push_back({x, hem + ((i % 2) ? -wave : 0) + 2.0 * i / n, 6});
    }
    h.push_back({0, hem + 2, 0});
  } else {
    h.push_back({hemHalf, hem, 5});
    h.push_back({0, hem + 3, 0});
  }
  return Sym(h);
}

Path Waistband(double top, double h, double half) {
  return Sym({{0, top, 0}, {half, top, 3}, {half + 1.5, top + h, 3}, {0, top + h, 0}});
}

void AddPart(SpriteSheet& sheet, const std::string& name, Draw draw) {
  // All parts added here share the same frame size, so coordinates mean the same position in each
  // of them.
  sheet.Add(name, FigureFrame::kWidth, FigureFrame::kHeight, std::move(draw), 0.5, 0.5);
}
}  // namespace FigureClothesKit
