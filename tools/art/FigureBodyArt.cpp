/*
 * Draws the parts of a figure as vector art and registers them as sprites: a body, a head, thirty
 * variants each of eyes, eyebrows and mouths, and then the hair. The painters place their shapes
 * by the shared FigureFrame measures, and the sprites made here all have the full frame size, so a
 * chosen set can be stacked without offsets. A painter works from back to front, with later shapes
 * hiding the ends and outlines of earlier ones. Variant numbers pick a case in a switch, and
 * paired features are drawn once per side with a sign s that mirrors them.
 */
#include "tools/art/FigureBodyArt.h"

#include <string>

#include "tools/art/FigureBodyDraw.h"
#include "tools/art/FigureBodyHair.h"
#include "tools/art/FigureFrame.h"
#include "tools/art/Palette.h"
#include "tools/art/SpriteSheet.h"

namespace FigureBodyArt {
namespace {
using namespace FigureBodyDraw;
namespace F = FigureFrame;

// Skin parts are tinted by the skin colour: light fills, a warm dark grey line.
const Rgb kSkinTop = Rgb::Hex(0xFFFFFF);
const Rgb kSkinBottom = Rgb::Hex(0xEAE2DF);
const Rgb kSkinShade = Rgb::Hex(0xDCD0CC);
const Rgb kSkinLine = Rgb::Hex(0x5A4A4A);
const Rgb kBlush = Rgb::Hex(0xF2BFC0, 0.55);

// Face parts keep their colours.
const Rgb kInk = Palette::kInk;
const Rgb kWhite = Rgb::Hex(0xFFFDF8);
const Rgb kBrow = Rgb::Hex(0x4E3B34);
const Rgb kMouthLine = Rgb::Hex(0x5C3434);
const Rgb kMouthIn = Rgb::Hex(0x8E3B40);
const Rgb kTongue = Rgb::Hex(0xF2898E);
const Rgb kTeeth = Rgb::Hex(0xFFFBF3);
const Rgb kIrisBrown = Rgb::Hex(0x7A4A30);
const Rgb kIrisBlue = Rgb::Hex(0x3F7FA8);

// Expects the outline to be the current path. y0 and y1 place the ends of the gradient and do not
// limit the shape: a leg starts 10 above the y0 it passes. The fill keeps the path so that the
// line can follow it.
void SkinFill(ArtCanvas& c, double y0, double y1) {
  cairo_t* cr = c.cr();
  c.VerticalGradient(y0, kSkinTop, y1, kSkinBottom);
  cairo_fill_preserve(cr);
  Stroke(c, kSkinLine, kLw);
}

// ---- body and head ---------------------------------------------------------------------

void DrawBody(ArtCanvas& c) {
  // The order matters: the torso covers the tops of the legs, the arms lie over the torso, and the
  // neck comes last to open the torso's outline at the collar.
  cairo_t* cr = c.cr();
  const double cx = F::kCenterX;
  // s is -1 for the left of the picture and 1 for the right. Multiplying x offsets by it mirrors
  // them, so a positive offset points outwards on both sides.
  for (int s : {-1, 1}) {
    const double lx = cx + s * F::kLegDX;
    // A radius equal to the half width gives the leg round ends. It runs down to kAnkleY + 8, and
    // the foot, which starts at about kAnkleY - 3, is painted over that end.
    c.RoundedRect(lx - F::kLegHalfWidth, F::kLegTopY - 10, 2 * F::kLegHalfWidth,
                  F::kAnkleY + 8 - (F::kLegTopY - 10), F::kLegHalfWidth);
    SkinFill(c, F::kLegTopY, F::kAnkleY);
    Line(c, {lx - 6, F::kKneeY}, {lx, F::kKneeY + 4}, {lx + 6, F::kKneeY}, kSkinShade, 3);
    // Bare foot, toes outwards.
    Smooth(c, {{lx - s * 13, F::kAnkleY - 2},
               {lx + s * 6, F::kAnkleY - 3},
               {lx + s * 20, F::kFootBottomY - 11},
               {lx + s * 21, F::kFootBottomY - 3},
               {lx + s * 4, F::kFootBottomY},
               {lx - s * 14, F::kFootBottomY - 3}});
    SkinFill(c, F::kAnkleY, F::kFootBottomY);
  }
  // Torso.
  Smooth(c, Sym({{cx + 24, F::kShoulderY - 9},
                 {cx + F::kShoulderHalfWidth - 2, F::kShoulderY},
                 {cx + F::kShoulderHalfWidth + 3, F::kShoulderY + 16},
                 {cx + F::kWaistHalfWidth + 10, F::kShoulderY + 50},
                 {cx + F::kWaistHalfWidth, F::kWaistY},
                 {cx + F::kHipHalfWidth, F::kHipY},
                 {cx + F::kHipHalfWidth - 6, F::kHipY + 14},
                 {cx + 10, F::kHipY + 18}}));
  // The points handed to Sym all lie right of the centre line, from the collar down to the crotch,
  // so an edit to one changes both sides.
  SkinFill(c, F::kShoulderY, F::kHipY);
  // These heights are plain frame coordinates, unlike the others in this function, so they have to
  // be moved by hand if the waist or hip measures change.
  Line(c, {cx - 3, 312}, {cx, 316}, {cx + 3, 312}, kSkinShade, 3);
  // Arms with hands.
  for (int s : {-1, 1}) {
    // ox is the arm's outer edge and ix the edge next to the body, so on the left side ox is the
    // smaller of the two.
    const double ox = cx + s * F::kArmOuterX, ix = ox - s * F::kArmWidth;
    Smooth(c, {{ix - s * 4, F::kArmTopY - 2},
               {ox - s * 8, F::kShoulderY - 3},
               {ox + s * 1, F::kArmTopY + 16},
               {ox + s * 2, F::kHandY - 40},
               {ox, F::kHandY - 10},
               {ix + s * 2, F::kHandY - 10},
               {ix, F::kHandY - 50},
               {ix - s * 2, F::kArmTopY + 20}});
    SkinFill(c, F::kArmTopY, F::kHandY);
    // The hand's centre is midway between the arm's edges, moved 1 outwards. Only this centre is
    // mirrored; the offsets around it carry no s, so both hands have the same outline. The hand
    // begins 2 above the arm's lower end and hides its line.
    const double hx = (ox + ix) / 2 + s * 1;
    Smooth(c, {{hx - 11, F::kHandY - 12},
               {hx + 11, F::kHandY - 12},
               {hx + 12, F::kHandY + 2},
               {hx + 4, F::kHandY + 14},
               {hx - 6, F::kHandY + 13},
               {hx - 12, F::kHandY + 1}});
    SkinFill(c, F::kHandY - 12, F::kHandY + 14);
  }
  // Neck, open at the bottom where it meets the torso; a soft shadow below the chin.
  const double nx = cx - F::kNeckHalfWidth, nw = 2 * F::kNeckHalfWidth;
  // The fill ends at kShoulderY - 4, which is 5 below the torso's top points, so it paints over
  // the torso's line where the two overlap. It gets no outline of its own here, because a line
  // around it would close the neck at the bottom.
  c.RoundedRect(nx, F::kNeckTop - 10, nw, F::kShoulderY - F::kNeckTop + 6, 6);
  c.VerticalGradient(F::kNeckTop, kSkinShade, F::kShoulderY, kSkinTop);
  cairo_fill(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, nx, F::kNeckTop - 10);
  cairo_line_to(cr, nx, F::kShoulderY - 6);
  cairo_curve_to(cr, nx - 2, F::kShoulderY - 2, nx - 8, F::kShoulderY - 2, nx - 14,
                 F::kShoulderY - 2);
  // A second move starts a separate piece of path, so one stroke draws both sides of the neck
  // without a line across. Each side flares outwards at its foot to run into the shoulder.
  cairo_move_to(cr, nx + nw, F::kNeckTop - 10);
  cairo_line_to(cr, nx + nw, F::kShoulderY - 6);
  cairo_curve_to(cr, nx + nw + 2, F::kShoulderY - 2, nx + nw + 8, F::kShoulderY - 2, nx + nw + 14,
                 F::kShoulderY - 2);
  Stroke(c, kSkinLine, kLw);
}

// The ears come first so that the head hides their inner parts. An ear's centre is 2 inside the
// head's widest point and its half width is 15, so it reaches 13 beyond that point. The cheeks go
// on last, without a line.
void DrawHead(ArtCanvas& c) {
  const double cx = F::kCenterX;
  for (int s : {-1, 1}) {
    const double ex = cx + s * (F::kHeadRadiusX - 2);
    c.Ellipse(ex, F::kEarY, 15, 20);
    SkinFill(c, F::kEarY - 20, F::kEarY + 20);
    Line(c, {ex + s * 3, F::kEarY - 9}, {ex + s * 10, F::kEarY}, {ex + s * 2, F::kEarY + 9},
         kSkinShade, 3.5);
  }
  c.Ellipse(cx, F::kHeadCenterY, F::kHeadRadiusX, F::kHeadRadiusY);
  SkinFill(c, F::kHeadTop, F::kHeadBottom);
  for (int s : {-1, 1}) {
    c.Ellipse(cx + s * 56, F::kMouthY - 14, 16, 9);
    c.Fill(kBlush);
  }
}

// ---- eyes ------------------------------------------------------------------------------

void Dot(ArtCanvas& c, double x, double y, double rx, double ry) {
  // The highlight is round even on a tall eye, as both its radii come from rx. For rx = 7 and ry =
  // 9 it has a radius of 2.52 and sits 2.1 right and 3.42 up. It is not mirrored, so both eyes
  // catch the light from the same side.
  c.Ellipse(x, y, rx, ry);
  c.Fill(kInk);
  c.Ellipse(x + rx * 0.3, y - ry * 0.38, rx * 0.36, rx * 0.36);
  c.Fill(kWhite);
}

// Stacks dark rim, iris, pupil and two glints, in that order, since each covers part of the one
// before. The sizes are fixed, so only the position and the iris colour vary.
void ShinyEye(ArtCanvas& c, double x, double y, const Rgb& iris) {
  c.Ellipse(x, y, 12.5, 15);
  c.Fill(kInk);
  c.Ellipse(x, y + 3, 8.5, 10);
  c.Fill(iris);
  c.Ellipse(x, y + 3, 4.5, 5.5);
  c.Fill(kInk);
  c.Ellipse(x + 4, y - 6, 4.5, 4.5);
  c.Fill(kWhite);
  c.Ellipse(x - 4, y + 7, 2.2, 2.2);
  c.Fill(kWhite);
}

// A dot eye cut by a lid line from (x0, y0) to (x1, y1): only the part below shows.
void LiddedDot(ArtCanvas& c, double x, double y, double rx, double ry, Pt a, Pt b) {
  cairo_t* cr = c.cr();
  cairo_save(cr);
  // The clip area hangs from the lid line and ends 40 below the eye's centre. It is only as wide
  // as the lid, so a and b must reach past the dot's sides or these get cut as well. In variant 3
  // the dot spans 18 in height and the lid hides the top 7. The two ends may come in either order,
  // which lets callers mirror them with s.
  Poly(c, {a, b, {b.x, y + 40}, {a.x, y + 40}}, true);
  cairo_clip(cr);
  Dot(c, x, y, rx, ry);
  cairo_restore(cr);
  // Drawn after the restore, so the clip does not cut off the upper half of the lid's width.
  Line(c, a, {(a.x + b.x) / 2, (a.y + b.y) / 2 - 1}, b, kInk, 4);
}

void Sclera(ArtCanvas& c, double x, double y, double rx, double ry) {
  c.Ellipse(x, y, rx, ry);
  c.FillStroke(kWhite, kInk, 3);
}

// Draws one eye centred on x, y; s is -1 for the left eye and 1 for the right. Offsets multiplied
// by s point away from the nose, and plain offsets look the same on both eyes. AddTo calls it for
// the left eye first, so details that span both are drawn in the right eye's call. A number
// outside 1 to 30 draws nothing.
void DrawEye(ArtCanvas& c, int v, double x, double y, int s) {
  switch (v) {
    case 1: Dot(c, x, y, 7, 9); break;
    case 2: ShinyEye(c, x, y, kIrisBrown); break;
    case 3: LiddedDot(c, x, y + 1, 8, 9, {x - 11, y - 1}, {x + 11, y - 1}); break;
    case 4: Line(c, {x - 11, y + 4}, {x, y - 12}, {x + 11, y + 4}, kInk, 5); break;
    case 5:
      // A wink: the left eye stays open and the right one is a closed curve.
      if (s < 0)
        Dot(c, x, y, 7, 9);
      else
        Line(c, {x - 11, y - 1}, {x, y + 8}, {x + 11, y - 1}, kInk, 5);
      break;
    case 6:
      LiddedDot(c, x, y + 1, 6.5, 8, {x - 9, y - 3}, {x + 9, y - 3});
      Line(c, {x - 10, y + 12}, {x, y + 17}, {x + 10, y + 12}, Rgb::Hex(0x9A8090), 2.5);
      break;
    case 7: Line(c, {x - 11, y}, {x, y - 3}, {x + 11, y}, kInk, 5.5); break;
    case 8:
      Star(c, x, y, 14);
      c.FillStroke(Palette::kSun, kInk, 3);
      c.Ellipse(x + 2, y - 3, 2, 2);
      c.Fill(kWhite);
      break;
    case 9: {
      ShinyEye(c, x, y, kIrisBlue);
      // The tear hangs 9 outwards from the eye's centre, with its tip at y + 11 and its lowest
      // point at y + 25.
      const double tx = x + s * 9, ty = y + 19;
      cairo_t* cr = c.cr();
      cairo_new_path(cr);
      cairo_move_to(cr, tx, ty - 8);
      cairo_curve_to(cr, tx + 6, ty, tx + 5, ty + 6, tx, ty + 6);
      cairo_curve_to(cr, tx - 5, ty + 6, tx - 6, ty, tx, ty - 8);
      c.FillStroke(Palette::kLagoon, Palette::kSea, 2);
      Line(c, {x - 12, y + 13}, {x, y + 17}, {x + 12, y + 13}, Palette::kLagoon, 3);
      break;
    }
    case 10:
      Dot(c, x, y, 7, 9);
      Line(c, {x + s * 6, y - 6}, {x + s * 10, y - 9}, {x + s * 14, y - 11}, kInk, 3);
      Line(c, {x + s * 8, y - 1}, {x + s * 12, y - 2}, {x + s * 16, y - 3}, kInk, 3);
      break;
    case 11:
      Dot(c, x, y, 5.5, 6.5);
      c.Ellipse(x, y, 18, 17);
      // The lens colour is mostly clear and goes over the eye, which shows through.
      c.FillStroke(Palette::kLagoon.WithAlpha(0.22), Rgb::Hex(0x6B4A3A), 3.5);
      Line(c, {x + s * 18, y - 3}, {x + s * 30, y - 6}, {x + s * 44, y - 6}, Rgb::Hex(0x6B4A3A), 3);
      // The bridge is drawn once, with the right eye. x - 2 * kEyeDX is the left eye's centre and
      // 18 the lens radius, so the line joins the inner edges of the two lenses.
      if (s > 0)
        Line(c, {x - 2 * F::kEyeDX + 18, y - 4}, {F::kCenterX, y - 11}, {x - 18, y - 4},
             Rgb::Hex(0x6B4A3A), 3.5);
      break;
    // The inner end of the lid is at y - 1 and the outer end at y - 7, so the lids drop towards
    // the nose. Variant 26 slopes the other way.
    case 12: LiddedDot(c, x, y + 1, 7.5, 9, {x - s * 11, y - 1}, {x + s * 11, y - 7}); break;
    case 13:
      Sclera(c, x, y, 12, 13);
      c.Ellipse(x, y + 1, 4, 4);
      c.Fill(kInk);
      break;
    case 14: Line(c, {x - 11, y - 2}, {x, y + 9}, {x + 11, y - 2}, kInk, 4.5); break;
    case 15:
      c.Ellipse(x, y, 9.5, 12);
      c.Fill(kInk);
      c.Ellipse(x, y + 2.5, 6.5, 8);
      c.Fill(Palette::kSea);
      c.Ellipse(x, y + 2.5, 3.5, 4.5);
      c.Fill(kInk);
      c.Ellipse(x + 3, y - 5, 3.2, 3.2);
      c.Fill(kWhite);
      break;
    case 16:
      Sclera(c, x, y, 12, 10);
      // The pupil is moved right on both eyes, so they glance to the same side. Its edge at x + 11
      // stays just inside the white, which ends at x + 12.
      c.Ellipse(x + 5, y + 1, 6, 7);
      c.Fill(kInk);
      Line(c, {x - 13, y - 4}, {x, y - 13}, {x + 13, y - 4}, kInk, 4);
      break;
    case 17: {
      cairo_t* cr = c.cr();
      cairo_new_path(cr);
      for (int i = 0; i <= 40; ++i) {
        // The radius grows from 1 to 13 while the angle runs to 16.8 radians, about 2.7 turns. s
        // reverses the angle, so the two spirals wind in opposite directions.
        const double a = s * i * 0.42, r = 1 + i * 0.3;
        const double px = x + r * std::cos(a), py = y + r * std::sin(a);
        i == 0 ? cairo_move_to(cr, px, py) : cairo_line_to(cr, px, py);
      }
      Stroke(c, kInk, 3);
      break;
    }
    case 18:
      Dot(c, x, y, 6, 7);
      c.RoundedRect(x - 19, y - 14, 38, 28, 8);
      c.FillStroke(Palette::kLagoon.WithAlpha(0.18), kInk, 3.5);
      Line(c, {x + s * 19, y - 6}, {x + s * 32, y - 7}, {x + s * 44, y - 7}, kInk, 3);
      // 53 is 72 - 19: the line meets the left lens when the eye centres are 72 apart. Unlike
      // variant 11 it does not use kEyeDX, so a change in eye spacing has to be carried over here.
      if (s > 0) Line(c, {x - 53, y - 5}, {F::kCenterX, y - 10}, {x - 19, y - 5}, kInk, 3.5);
      break;
    case 19:
      Dot(c, x, y, 5, 5.5);
      Line(c, {x - 9, y + 9}, {x, y + 12}, {x + 9, y + 9}, kInk.WithAlpha(0.6), 2.5);
      break;
    case 20:
      Heart(c, x, y + 1, 12);
      c.FillStroke(Palette::kCoral, kInk, 3);
      c.Ellipse(x + 5, y - 4, 2.4, 2.4);
      c.Fill(kWhite);
      break;
    case 21: {
      cairo_t* cr = c.cr();
      // The outline is needed three times, for the white, the clip and the line, and cairo_clip
      // uses the path up, so it is rebuilt each time. The line comes last to cover the cut edge of
      // the iris.
      const auto almond = [&] {
        cairo_new_path(cr);
        cairo_move_to(cr, x - 14, y + 1);
        cairo_curve_to(cr, x - 8, y - 11, x + 8, y - 11, x + 14, y - 1);
        cairo_curve_to(cr, x + 8, y + 10, x - 8, y + 10, x - 14, y + 1);
        cairo_close_path(cr);
      };
      almond();
      c.Fill(kWhite);
      cairo_save(cr);
      almond();
      cairo_clip(cr);
      c.Ellipse(x, y, 8, 8);
      c.Fill(kIrisBrown);
      c.Ellipse(x, y, 4, 4);
      c.Fill(kInk);
      c.Ellipse(x + 3, y - 3, 2.2, 2.2);
      c.Fill(kWhite);
      cairo_restore(cr);
      almond();
      Stroke(c, kInk, 2.5);
      Line(c, {x - 15, y + 1}, {x, y - 15}, {x + 15, y - 2}, kInk, 4.5);
      break;
    }
    case 22:
      // The tip is at x + s * 9, so on both eyes it points away from the nose.
      Poly(c, {{x - s * 9, y - 8}, {x + s * 9, y}, {x - s * 9, y + 8}}, false);
      Stroke(c, kInk, 4.5);
      break;
    case 23:
      ShinyEye(c, x, y, kIrisBlue);
      // Three lashes step outwards by 4 and down by 3, each starting a little lower on the eye's
      // curve than the last.
      for (int i = 0; i < 3; ++i)
        Line(c, {x + s * (4 + i * 4), y - 13 + i * 3}, {x + s * (8 + i * 4), y - 17 + i * 3},
             {x + s * (10 + i * 5), y - 19 + i * 4}, kInk, 3);
      break;
    case 24:
      Sclera(c, x, y, 11, 12);
      // The pupil's top, at y - 11, nearly touches the top of the white at y - 12, which turns the
      // gaze upwards.
      c.Ellipse(x, y - 5, 5.5, 6);
      c.Fill(kInk);
      break;
    case 25:
      // The lens colour is given without an alpha, and no eye is painted beneath it.
      c.RoundedRect(x - 20, y - 12, 40, 24, 10);
      c.FillStroke(Rgb::Hex(0x2F2A3A), kInk, 3.5);
      Line(c, {x - 12, y + 4}, {x - 6, y - 2}, {x + 2, y - 6}, Palette::kLagoon, 3);
      Line(c, {x + s * 20, y - 5}, {x + s * 32, y - 7}, {x + s * 44, y - 7}, kInk, 3.5);
      // As in variant 18 the bridge assumes eye centres 72 apart: 72 - 20 gives 52.
      if (s > 0) Line(c, {x - 52, y - 4}, {F::kCenterX, y - 10}, {x - 20, y - 4}, kInk, 4);
      break;
    case 26: LiddedDot(c, x, y + 1, 7.5, 9, {x - s * 10, y - 8}, {x + s * 12, y - 2}); break;
    case 27:
      Dot(c, x, y, 6.5, 8.5);
      // Offsets from the eye's centre, mirrored by s. The one at -2 falls on the nose side, the
      // others further out on the cheek.
      for (Pt f : {Pt{6, 21}, Pt{14, 18}, Pt{13, 26}, Pt{-2, 24}}) {
        c.Ellipse(x + s * f.x, y + f.y, 2.1, 2.1);
        c.Fill(Rgb::Hex(0xB07A5A, 0.8));
      }
      break;
    case 28:
      // The left eye is a plain dot and the right one a patch. The straps are drawn before the
      // patch so that it covers their ends; the longer one runs up across the forehead towards the
      // other side.
      if (s < 0) {
        Dot(c, x, y, 7, 9);
      } else {
        Line(c, {x + 12, y - 8}, {x + 34, y - 20}, {x + 52, y - 28}, Rgb::Hex(0x3A3030), 4);
        Line(c, {x - 12, y - 8}, {x - 40, y - 40}, {x - 66, y - 64}, Rgb::Hex(0x3A3030), 4);
        Smooth(c,
               {{x - 15, y - 8}, {x + 15, y - 9}, {x + 12, y + 9}, {x, y + 14}, {x - 12, y + 9}});
        c.FillStroke(Rgb::Hex(0x3A3030), kInk, 3);
      }
      break;
    case 29:
      Dot(c, x, y - 1, 6.5, 8);
      Line(c, {x - 10, y + 14}, {x, y + 8}, {x + 10, y + 14}, kInk, 3);
      break;
    case 30:
      c.Ellipse(x, y + 2, 7.5, 8.5);
      c.Fill(kInk);
      c.Ellipse(x + 2.5, y - 1, 2.6, 2.6);
      c.Fill(kWhite);
      Line(c, {x - 12, y - 2}, {x, y - 13}, {x + 12, y - 3}, kInk, 4.5);
      Line(c, {x + s * 11, y - 4}, {x + s * 15, y - 8}, {x + s * 18, y - 11}, kInk, 3);
      Line(c, {x + s * 12, y}, {x + s * 16, y - 1}, {x + s * 19, y - 3}, kInk, 3);
      break;
  }
}

// ---- eyebrows --------------------------------------------------------------------------

struct Brow {
  // Offsets from the centre line and from kBrowY, with inner meaning the end near the nose. A
  // positive bend lifts the middle and a negative one lowers it. w0 is handed on with the inner
  // end and w1 with the outer end.
  double innerDX, innerDY, outerDX, outerDY, bend, w0, w1;
};

// The middle point is the mean of the two ends, raised by bend. Variant 1 on the right side has
// its ends at cx + 20 and cx + 52, both at y + 2, and its middle at cx + 36, y - 5.
void BrowStroke(ArtCanvas& c, const Brow& b, int s, const Rgb& col = kBrow) {
  const double cx = F::kCenterX, y = F::kBrowY;
  const Pt a{cx + s * b.innerDX, y + b.innerDY}, e{cx + s * b.outerDX, y + b.outerDY};
  Tapered(c, a, {(a.x + e.x) / 2, (a.y + e.y) / 2 - b.bend}, e, b.w0, b.w1, col);
}

void DrawBrows(ArtCanvas& c, int v) {
  const double cx = F::kCenterX, y = F::kBrowY;
  // Indexed directly by variant number, so a row's position is its meaning and rows cannot be
  // reordered. Row 0 is filler. The empty rows belong to variants with their own case below; one
  // taken out of the switch would need real numbers here, as an empty row has no length or width.
  static const Brow kSimple[31] = {
      {},
      {20, 2, 52, 2, 7, 4, 3.5},       // 1 thin arc
      {20, 0, 52, 0, 0, 9, 9},         // 2 thick straight
      {20, 1, 54, 5, 15, 5, 4},        // 3 arched high
      {18, -6, 52, 4, 2, 6, 5},        // 4 worried
      {16, 6, 52, -6, -1, 7, 5},       // 5 angry
      {},                              // 6 bushy
      {},                              // 7 dots
      {},                              // 8 one raised
      {20, 0, 50, -1, 0, 3.5, 3.5},    // 9 thin straight
      {20, 3, 54, 3, 10, 9, 7},        // 10 thick arc
      {18, 1, 54, -2, 4, 9, 2.5},      // 11 tapered
      {14, 5, 46, 5, 1, 6, 6},         // 12 low and close
      {},                              // 13 unibrow
      {},                              // 14 split
      {26, 4, 58, -6, 3, 4.5, 3},      // 15 wide, rising
      {},                              // 16 soft blobs
      {20, -8, 52, -5, 12, 3.5, 2.5},  // 17 surprised, high
      {},                              // 18 wavy
      {14, 8, 54, -8, 0, 11, 7},       // 19 angry thick
      {16, -8, 54, 6, 0, 10, 7},       // 20 worried thick
      {28, 0, 44, 0, 0, 6.5, 6.5},     // 21 short dashes
      {20, 4, 56, -8, 2, 7, 3},        // 22 flicked up
      {},                              // 23 peaked
      {},                              // 24 fluffy strokes
      {24, 0, 46, 0, 0, 12, 10},       // 25 blocks
      {20, -2, 54, 8, 6, 5, 4},        // 26 sad droop
      {},                              // 27 pale
      {},                              // 28 skeptical
      {26, 2, 46, -2, 5, 4.5, 3.5},    // 29 small tilted
      {},                              // 30 bushy peak
  };
  for (int s : {-1, 1}) {
    const double bx = cx + s * 36;
    switch (v) {
      case 6:
        for (int i = 0; i < 5; ++i) {
          // Five overlapping blobs, 7.5 apart, counted from the nose outwards. The comparison adds
          // 2 of lift to the second and third, so the heights from the nose are y + 2, y - 1.5, y
          // - 3, y + 0.5 and y + 2. The blobs also get flatter towards both ends, from 6.5 down to
          // 5.3.
          c.Ellipse(bx + s * (i - 2) * 7.5, y - 1 + std::abs(i - 2) * 1.5 - (i == 1 || i == 2) * 2,
                    7.5, 6.5 - std::abs(i - 2) * 0.6);
          c.Fill(kBrow);
        }
        break;
      case 7:
        c.Ellipse(bx - s * 8, y - 2, 8, 5.5);
        c.Fill(kBrow);
        break;
      case 8:
        BrowStroke(c, s < 0 ? Brow{20, 2, 52, 2, 5, 6, 5} : Brow{20, -6, 52, -10, 12, 6, 5}, s);
        break;
      case 13:
        // Both halves start at the same point on the centre line with the same width, so they join
        // into one brow.
        Tapered(c, {cx, y + 3}, {cx + s * 18, y - 3}, {cx + s * 52, y + 2}, 8, 6, kBrow);
        break;
      case 14:
        if (s < 0) {
          BrowStroke(c, {20, 1, 52, 1, 4, 8, 7}, s);
        } else {
          // The right brow comes in two pieces that leave a gap from cx + 33 to cx + 41; the left
          // one is whole.
          Tapered(c, {cx + 20, y + 1}, {cx + 28, y - 1}, {cx + 33, y - 1}, 8, 8, kBrow);
          Tapered(c, {cx + 41, y - 1}, {cx + 47, y}, {cx + 53, y + 2}, 8, 7, kBrow);
        }
        break;
      case 16: {
        cairo_t* cr = c.cr();
        cairo_save(cr);
        cairo_translate(cr, bx, y);
        // Rotation is about the origin, hence the move to the brow's centre first. The sign
        // follows s, so the outer end rises on both sides, by about 1.2.
        cairo_rotate(cr, s * -0.08);
        c.Ellipse(0, 0, 15, 6.5);
        // Undoing the matrix before the fill is fine: cairo keeps the path outside the saved state
        // and has already transformed its points, so the ellipse stays tilted.
        cairo_restore(cr);
        c.Fill(kBrow);
        break;
      }
      case 18: {
        cairo_t* cr = c.cr();
        cairo_new_path(cr);
        for (int i = 0; i <= 24; ++i) {
          const double t = i / 24.0;
          // One full sine wave from 20 to 54 off the centre line. As y points down, the half near
          // the nose dips and the outer half rises.
          const double px = cx + s * (20 + 34 * t), py = y + std::sin(t * 2 * M_PI) * 3.5;
          i == 0 ? cairo_move_to(cr, px, py) : cairo_line_to(cr, px, py);
        }
        Stroke(c, kBrow, 4.5);
        break;
      }
      case 23:
        Poly(c, {{cx + s * 18, y + 3}, {cx + s * 40, y - 7}, {cx + s * 56, y + 3}}, false);
        Stroke(c, kBrow, 5.5);
        break;
      case 24:
        for (int i = 0; i < 3; ++i) {
          const double x0 = cx + s * (20 + i * 11);
          // Each hair is 13 long and starts 11 after the one before, so they overlap by 2. Adding
          // i lowers each tip a little further towards the outer end.
          Tapered(c, {x0, y + 3}, {x0 + s * 5, y - 4}, {x0 + s * 13, y - 5 + i}, 6, 2.5, kBrow);
        }
        break;
      case 27: BrowStroke(c, {20, 1, 52, 1, 6, 5, 4}, s, Rgb::Hex(0xA08472)); break;
      case 28:
        BrowStroke(c, s < 0 ? Brow{16, 6, 52, -4, -1, 7, 5} : Brow{18, -8, 52, -2, 4, 7, 5}, s);
        break;
      case 30:
        BrowStroke(c, {18, 4, 56, 4, 10, 12, 5}, s);
        for (int i = 0; i < 3; ++i)
          Line(c, {cx + s * (26 + i * 9), y - 4}, {cx + s * (28 + i * 9), y - 9},
               {cx + s * (31 + i * 9), y - 11}, kBrow, 3);
        break;
      // Takes the variants without a case of their own. v is used as the index, so it has to stay
      // within the table's 0 to 30.
      default: BrowStroke(c, kSimple[v], s); break;
    }
  }
}

// ---- mouths ----------------------------------------------------------------------------

// An open mouth: the path is built by shape; interior dark, optional tongue, line around.
template <class Shape>
void OpenMouth(ArtCanvas& c, Shape shape, bool tongue, double tongueY, bool teeth, double teethY) {
  // shape runs three times, for the fill, the clip and the line, so it must start a new path on
  // every call. Tongue and teeth may be larger than the mouth because the clip trims them, and the
  // line goes last to cover the trimmed edges. tongueY and teethY are ignored when their flags are
  // off.
  cairo_t* cr = c.cr();
  shape();
  c.Fill(kMouthIn);
  cairo_save(cr);
  shape();
  cairo_clip(cr);
  if (tongue) {
    // The tongue spans from tongueY - 1 to tongueY + 21. In variant 3 that is y + 3 to y + 25,
    // while the mouth ends at about y + 16.5, so only the tongue's upper curve shows.
    c.Ellipse(F::kCenterX, tongueY + 10, 14, 11);
    c.Fill(kTongue);
  }
  if (teeth) {
    // The block is wider than the mouths drawn here and its lower edge is at teethY + 6, so only
    // that edge is seen. In variant 2 the teeth fill the mouth from y - 6 to y + 6 and leave a
    // dark strip down to y + 12.
    c.RoundedRect(F::kCenterX - 40, teethY - 20, 80, 26, 4);
    c.Fill(kTeeth);
  }
  cairo_restore(cr);
  shape();
  Stroke(c, kMouthLine, kLw);
}

// Sets one mouth around the point x, y. A number outside 1 to 30 draws nothing.
void DrawMouth(ArtCanvas& c, int v) {
  cairo_t* cr = c.cr();
  const double x = F::kCenterX, y = F::kMouthY;
  // Makes a path builder for a mouth that is flat on top and round below. hw is the half width and
  // top the height of the corners relative to y. The lower curve reaches three quarters of depth,
  // so (24, -6, 24) has its lowest point at y + 12.
  const auto dShape = [&](double hw, double top, double depth) {
    // The numbers are captured by value, since the returned function is used after this call has
    // ended.
    return [&c, cr, x, y, hw, top, depth] {
      cairo_new_path(cr);
      cairo_move_to(cr, x - hw, y + top);
      cairo_curve_to(cr, x - hw * 0.9, y + top + depth, x + hw * 0.9, y + top + depth, x + hw,
                     y + top);
      cairo_curve_to(cr, x + hw * 0.4, y + top + 2, x - hw * 0.4, y + top + 2, x - hw, y + top);
      cairo_close_path(cr);
      (void)c;
    };
  };
  switch (v) {
    case 1: Line(c, {x - 13, y - 2}, {x, y + 9}, {x + 13, y - 2}, kMouthLine, kLw + 0.5); break;
    case 2: OpenMouth(c, dShape(24, -6, 24), false, 0, true, y + 0); break;
    case 3: OpenMouth(c, dShape(20, -6, 30), true, y + 4, false, 0); break;
    case 4:
      c.Ellipse(x, y, 6, 7);
      c.FillStroke(kMouthIn, kMouthLine, kLw);
      break;
    case 5:
      Line(c, {x - 8, y - 4}, {x - 2, y - 8}, {x + 1, y - 2}, kMouthLine, kLw);
      Line(c, {x + 1, y - 2}, {x - 2, y + 4}, {x - 7, y + 5}, kMouthLine, kLw);
      c.Ellipse(x - 2, y, 9, 9);
      c.Fill(Rgb::Hex(0xF2A0A0, 0.35));
      break;
    case 6: Line(c, {x - 12, y}, {x, y + 1}, {x + 12, y}, kMouthLine, kLw + 0.5); break;
    case 7:
      cairo_new_path(cr);
      for (int i = 0; i <= 30; ++i) {
        const double t = i / 30.0;
        // One and a half waves, so the line starts and ends at y, and its middle lies 3 above.
        const double px = x - 16 + 32 * t, py = y + std::sin(t * 3 * M_PI) * 3;
        i == 0 ? cairo_move_to(cr, px, py) : cairo_line_to(cr, px, py);
      }
      Stroke(c, kMouthLine, kLw);
      break;
    case 8:
      Line(c, {x - 16, y - 4}, {x - 8, y + 8}, {x, y - 1}, kMouthLine, kLw);
      Line(c, {x, y - 1}, {x + 8, y + 8}, {x + 16, y - 4}, kMouthLine, kLw);
      break;
    case 9:
      // The tongue goes first so that the smile line crosses its upper part and it seems to come
      // out of the mouth.
      c.RoundedRect(x - 2, y - 2, 16, 16, 8);
      c.FillStroke(kTongue, kMouthLine, 3);
      Line(c, {x + 6, y + 1}, {x + 6, y + 6}, {x + 6, y + 9}, Rgb::Hex(0xD0676E), 2);
      Line(c, {x - 15, y - 3}, {x, y + 4}, {x + 15, y - 3}, kMouthLine, kLw + 0.5);
      break;
    case 10: Line(c, {x - 13, y + 5}, {x, y - 6}, {x + 13, y + 5}, kMouthLine, kLw + 0.5); break;
    case 11:
      Line(c, {x - 12, y + 1}, {x + 2, y + 3}, {x + 14, y - 5}, kMouthLine, kLw + 0.5);
      Line(c, {x + 12, y - 8}, {x + 15, y - 5}, {x + 16, y - 1}, kMouthLine, 3);
      break;
    case 12: {
      const auto shape = dShape(20, -5, 24);
      OpenMouth(c, shape, true, y + 8, false, 0);
      // The two teeth have to lie over the tongue, so they are added after OpenMouth under a clip
      // of the same shape.
      cairo_save(cr);
      shape();
      cairo_clip(cr);
      c.RoundedRect(x - 11, y - 10, 9, 16, 3);
      c.FillStroke(kTeeth, kMouthLine, 2);
      c.RoundedRect(x + 2, y - 10, 9, 16, 3);
      c.FillStroke(kTeeth, kMouthLine, 2);
      cairo_restore(cr);
      // The teeth have covered the inner half of the mouth's line near the top, so it is drawn
      // again.
      shape();
      Stroke(c, kMouthLine, kLw);
      break;
    }
    case 13: {
      const auto shape = [&] { c.RoundedRect(x - 20, y - 8, 40, 16, 7); };
      shape();
      c.Fill(kTeeth);
      Line(c, {x - 20, y}, {x, y + 1}, {x + 20, y}, kMouthLine, 2);
      for (int i = -1; i <= 1; ++i)
        Line(c, {x + i * 9, y - 8}, {x + i * 9, y}, {x + i * 9, y + 8}, kMouthLine, 2);
      shape();
      Stroke(c, kMouthLine, kLw);
      break;
    }
    case 14:
      c.Ellipse(x, y, 3.5, 3);
      c.Fill(kMouthLine);
      break;
    case 15:
      OpenMouth(
          c, [&] { c.Ellipse(x, y + 2, 11, 14); }, true, y + 6, false, 0);
      break;
    case 16:
      Line(c, {x - 16, y - 3}, {x, y + 9}, {x + 16, y - 3}, kMouthLine, kLw + 0.5);
      for (int s : {-1, 1})
        Line(c, {x + s * 19, y - 7}, {x + s * 17, y - 3}, {x + s * 18, y + 1}, kMouthLine, 2.5);
      break;
    case 17:
      Line(c, {x - 8, y - 8}, {x + 6, y - 6}, {x + 1, y}, kMouthLine, kLw);
      Line(c, {x + 1, y}, {x + 6, y + 6}, {x - 8, y + 8}, kMouthLine, kLw);
      break;
    case 18:
      Line(c, {x - 15, y - 2}, {x, y + 2}, {x + 15, y - 2}, kMouthLine, kLw);
      c.RoundedRect(x - 7, y - 1, 14, 7, 3);
      c.FillStroke(kTeeth, kMouthLine, 2);
      break;
    case 19:
      OpenMouth(
          c,
          [&] {
            cairo_new_path(cr);
            cairo_move_to(cr, x - 16, y + 9);
            // The upper curve peaks at about y - 5 and the lower edge bows up to about y + 6.75 in
            // the middle, with both corners at y + 9, which gives a downturned open mouth.
            cairo_curve_to(cr, x - 14, y - 10, x + 14, y - 10, x + 16, y + 9);
            cairo_curve_to(cr, x + 6, y + 6, x - 6, y + 6, x - 16, y + 9);
            cairo_close_path(cr);
          },
          true, y + 0, false, 0);
      break;
    case 20:
      c.Ellipse(x + 6, y, 5, 5.5);
      c.FillStroke(kMouthIn, kMouthLine, kLw);
      for (int i = 0; i < 3; ++i) {
        // Three dots that move away to the right, each 7 further, 3 higher and slightly larger:
        // the radii are 1.8, 2.1 and 2.4.
        c.Ellipse(x + 22 + i * 7, y - 6 - i * 3, 1.8 + i * 0.3, 1.8 + i * 0.3);
        c.Fill(Palette::kLagoon);
      }
      break;
    case 21:
      // Both teeth are drawn before the smile, whose line then runs over their top edges.
      c.RoundedRect(x - 8, y + 1, 7, 9, 2);
      c.FillStroke(kTeeth, kMouthLine, 2);
      c.RoundedRect(x + 1, y + 1, 7, 9, 2);
      c.FillStroke(kTeeth, kMouthLine, 2);
      Line(c, {x - 17, y - 4}, {x, y + 4}, {x + 17, y - 4}, kMouthLine, kLw + 0.5);
      break;
    case 22: Line(c, {x - 24, y - 5}, {x, y + 10}, {x + 24, y - 5}, kMouthLine, kLw + 0.5); break;
    case 23:
      OpenMouth(
          c,
          [&] {
            Smooth(c, {{x - 14, y - 6}, {x + 14, y - 6}, {x, y + 18}}, 0.35);
          },
          true, y + 4, false, 0);
      break;
    case 24:
      Poly(c,
           {{x - 16, y},
            {x - 9, y - 4},
            {x - 3, y + 3},
            {x + 3, y - 4},
            {x + 9, y + 3},
            {x + 16, y - 1}},
           false);
      Stroke(c, kMouthLine, kLw);
      break;
    case 25: {
      const auto lips = [&] {
        cairo_new_path(cr);
        cairo_move_to(cr, x - 15, y);
        cairo_curve_to(cr, x - 10, y - 9, x - 4, y - 8, x, y - 5);
        cairo_curve_to(cr, x + 4, y - 8, x + 10, y - 9, x + 15, y);
        cairo_curve_to(cr, x + 9, y + 11, x - 9, y + 11, x - 15, y);
        cairo_close_path(cr);
      };
      lips();
      c.FillStroke(Rgb::Hex(0xD9606A), kMouthLine, 3);
      Line(c, {x - 14, y}, {x, y + 3}, {x + 14, y}, kMouthLine, 2.5);
      c.Ellipse(x + 5, y + 5, 3, 1.6);
      c.Fill(Rgb::Hex(0xF2A0A8));
      break;
    }
    case 26:
      // The open base of the tooth lies under the mouth line drawn next, so it seems to hang from
      // the lip.
      Poly(c, {{x + 4, y + 3}, {x + 7, y + 10}, {x + 10, y + 2}}, true);
      c.FillStroke(kTeeth, kMouthLine, 2);
      Line(c, {x - 14, y - 1}, {x + 2, y + 6}, {x + 16, y - 5}, kMouthLine, kLw + 0.5);
      break;
    case 27:
      Line(c, {x - 12, y - 2}, {x, y + 4}, {x + 12, y - 2}, kMouthLine, kLw);
      Line(c, {x - 5, y + 10}, {x, y + 11}, {x + 5, y + 10}, kMouthLine.WithAlpha(0.5), 2.5);
      break;
    case 28: OpenMouth(c, dShape(13, -4, 16), true, y + 1, false, 0); break;
    case 29:
      OpenMouth(
          c, [&] { c.Ellipse(x, y + 4, 10, 17); }, true, y + 10, false, 0);
      break;
    case 30: {
      Line(c, {x - 18, y - 4}, {x - 2, y + 8}, {x + 16, y - 2}, kMouthLine, kLw + 0.5);
      c.Ellipse(x + 11, y + 5, 5.5, 6);
      c.FillStroke(kTongue, kMouthLine, 2.5);
      // The same line again, because the tongue's fill has covered part of it.
      Line(c, {x - 18, y - 4}, {x - 2, y + 8}, {x + 16, y - 2}, kMouthLine, kLw + 0.5);
      break;
    }
  }
}

// Gives every part the same canvas size and the same last two values, which keeps the parts
// aligned with each other. draw is taken by value and moved on, which saves a copy of the function
// object.
void AddPart(SpriteSheet& sheet, const std::string& name, std::function<void(ArtCanvas&)> draw) {
  sheet.Add(name, F::kWidth, F::kHeight, std::move(draw), 0.5, 0.5);
}
}  // namespace

// Registers the parts under a prefix and a variant number, from eye_1 to eye_30 and likewise for
// the others. Mouths go under the prefix mouse_, and a lookup has to use that spelling. The
// painters are passed as functions for the sheet to call.
void AddTo(SpriteSheet& sheet) {
  AddPart(sheet, "body_0", DrawBody);
  AddPart(sheet, "head_0", DrawHead);
  for (int v = 1; v <= 30; ++v) {
    // v is captured by value, so each function keeps its own number even if it runs after the loop
    // has moved on. Both eyes share one sprite, placed kEyeDX to either side of the centre line.
    AddPart(sheet, "eye_" + std::to_string(v), [v](ArtCanvas& c) {
      DrawEye(c, v, F::kCenterX - F::kEyeDX, F::kEyeY, -1);
      DrawEye(c, v, F::kCenterX + F::kEyeDX, F::kEyeY, 1);
    });
    AddPart(sheet, "eyebrow_" + std::to_string(v), [v](ArtCanvas& c) { DrawBrows(c, v); });
    AddPart(sheet, "mouse_" + std::to_string(v), [v](ArtCanvas& c) { DrawMouth(c, v); });
  }
  AddHair(sheet);
}
}  // namespace FigureBodyArt
