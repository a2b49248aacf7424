/*
 * Draws thirty numbered hair styles and registers each as a sprite. A style is one case in Style,
 * which hands its pieces to a Pen; the Pen's mode decides how, or whether, a piece is painted.
 * Styles with a companion run through Style twice, once for the untinted line art and once for a
 * tintable hair mass with the outlines and accessories cut out, so the two sprites fit together.
 * Later pieces cover or cut into earlier ones, so the order of calls within a case matters.
 */
#include "tools/art/FigureBodyHair.h"

#include <functional>
#include <string>

#include "tools/art/FigureBodyDraw.h"
#include "tools/art/FigureFrame.h"
#include "tools/art/Palette.h"
#include "tools/art/SpriteSheet.h"

namespace FigureBodyArt {
namespace {
using namespace FigureBodyDraw;
namespace F = FigureFrame;
using Path = std::function<void()>;

// How a style is being drawn: tinted as a whole; the untinted line art and accessories of a
// style with a companion; or that companion, the hair mass alone (tinted).
enum class Mode { kTinted, kLine, kMass };

// The four kHair colours paint the hair that gets tinted; the two kArt colours take over in line
// mode, where nothing is tinted.
const Rgb kHairTop = Rgb::Hex(0xF7F4F2);
const Rgb kHairBottom = Rgb::Hex(0xC9C0BE);
const Rgb kHairLine = Rgb::Hex(0x6E6262);
const Rgb kHairStrand = Rgb::Hex(0xB5AAA8);
const Rgb kArtLine = Rgb::Hex(0x4A3C3C);
const Rgb kArtFill = Rgb::Hex(0x6E605C);
const Rgb kStraw = Rgb::Hex(0xE9C46A);

// Paints one style onto one canvas. Pieces arrive as Path callbacks instead of finished paths
// because cairo_fill and cairo_stroke both consume the current path, so a piece that is filled and
// then outlined must be traced again. A Path therefore has to give the same outline on each call
// and leave the cairo state as it found it.
struct Pen {
  ArtCanvas& c;
  Mode m;

  // Erases to transparent along the outline, and inside it too when fill is set. The CLEAR
  // operator ignores the source colour, and the save and restore pair keeps the operator and the
  // line width from leaking into the next piece.
  void Clear(const Path& p, bool fill, double lineWidth) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    if (fill) {
      p();
      cairo_fill(cr);
    }
    p();
    cairo_set_line_width(cr, lineWidth);
    cairo_stroke(cr);
    cairo_restore(cr);
  }
  // A piece of hair mass; soft is a thin, see-through layer (stubble, shaved sides).
  void Mass(const Path& p, bool soft = false) {
    cairo_t* cr = c.cr();
    const double a = soft ? 0.55 : 1.0;
    // Line mode paints the mass in flat dark colours. This is the layer under the companion, whose
    // cut outlines let these strokes show through.
    if (m == Mode::kLine) {
      p();
      c.FillStroke(kArtFill.WithAlpha(a), kArtLine.WithAlpha(a), soft ? 2.0 : kLw);
      return;
    }
    p();
    // The ramp runs over fixed canvas heights, 40 to 380, and not over the height of the piece, so
    // overlapping pieces have the same shade where they meet.
    c.VerticalGradient(40, kHairTop.WithAlpha(a), 380, kHairBottom.WithAlpha(a));
    cairo_fill(cr);
    if (m == Mode::kTinted) {
      p();
      Stroke(c, kHairLine.WithAlpha(soft ? 0.5 : 1.0), soft ? 2.0 : kLw);
    } else {
      // The companion gets a gap where its outline would be, through which the stroke of the line
      // sprite shows. At 3.5 + 0.6 = 4.1 pixels the gap is a little wider than that stroke, so
      // tinted pixels don't creep over its edges. It also cuts through earlier pieces, just as the
      // stroke crosses them in line mode.
      Clear(p, false, kLw + 0.6);
    }
  }
  void Smooth(const std::vector<Pt>& pts, double tension = 0.5) {
    // The qualified name is needed: inside Pen a plain Smooth would find this member and not the
    // free function, which only traces the path.
    Mass([this, pts, tension] { FigureBodyDraw::Smooth(c, pts, tension); });
  }
  void Poly(const std::vector<Pt>& pts) {
    Mass([this, pts] { FigureBodyDraw::Poly(c, pts, true); });
  }
  void Circle(double x, double y, double r) {
    Mass([this, x, y, r] { c.Ellipse(x, y, r, r); });
  }
  // Shading lines and shine inside the mass (hidden under the companion in line mode).
  void Strand(Pt a, Pt ctrl, Pt b, double w = 2.5) {
    if (m == Mode::kLine) return;
    // A strand lies on top of whatever is painted so far, so a case must call it after the mass it
    // shades and before any piece meant to cover it.
    Line(c, a, ctrl, b, kHairStrand, w);
  }
  void Shine(Pt a, Pt ctrl, Pt b) {
    if (m == Mode::kLine) return;
    Line(c, a, ctrl, b, Rgb::Hex(0xFFFFFF, 0.9), 5);
  }
  void Dots(const Path& clip, double x0, double y0, double x1, double y1) {
    if (m == Mode::kLine) return;
    cairo_t* cr = c.cr();
    cairo_save(cr);
    // The same outline that shaped the mass becomes the clip, so dots near the edge are trimmed to
    // it. The clip lasts until the restore after the loops.
    clip();
    cairo_clip(cr);
    // A fixed seed gives the same scatter on each run, and unsigned arithmetic wraps by
    // definition. The first step yields a jitter of 0 both ways, so with y0 = 56 the first dot
    // sits exactly at (x0, y0).
    unsigned seed = 7;
    for (double y = y0; y < y1; y += 7)
      for (double x = x0; x < x1; x += 7) {
        seed = seed * 1103515245u + 12345u;
        const double jx = ((seed >> 8) % 5) - 2.0, jy = ((seed >> 16) % 5) - 2.0;
        // Jitter is -2 to 2 pixels each way. Alternate rows shift by 3.5, half the spacing, but
        // only if y0 is a multiple of 7: from 56 the remainders by 14 go 0, 7, 0, 7, while from 57
        // they would go 1, 8, 1, 8 and shift every row.
        c.Ellipse(x + jx + (int(y) % 14 ? 3.5 : 0), y + jy, 1.3, 1.3);
        c.Fill(kHairLine.WithAlpha(0.7));
      }
    cairo_restore(cr);
  }
  // Accessories keep their colours: drawn in line mode, cut out of the companion.
  void Acc(const Path& p, const Rgb& fill) {
    if (m == Mode::kMass) {
      // The cut is 4.5 wide against a drawn outline of 3.5, which leaves half a pixel spare on
      // each side. It removes only the hair painted so far; a mass drawn afterwards would fill the
      // hole again, so accessories follow the hair they sit on.
      Clear(p, true, kLw + 1);
      return;
    }
    p();
    c.FillStroke(fill, Palette::kInk, kLw);
  }
  void AccLine(Pt a, Pt ctrl, Pt b, const Rgb& col, double w = 2.5) {
    // No gap is cut for a line. Where it lies over hair, it shows only if an accessory has already
    // cut the companion there.
    if (m == Mode::kMass) return;
    Line(c, a, ctrl, b, col, w);
  }
  void AccSmooth(const std::vector<Pt>& pts, const Rgb& fill, double tension = 0.5) {
    Acc([this, pts, tension] { FigureBodyDraw::Smooth(c, pts, tension); }, fill);
  }
  void AccCircle(double x, double y, double r, const Rgb& fill) {
    Acc([this, x, y, r] { c.Ellipse(x, y, r, r); }, fill);
  }
};

constexpr double kCx = F::kCenterX;

// The right half of a cap over the head, e pixels out, with its hairline at hairY.
std::vector<Pt> CapHalf(double e, double hairY, double templeY = 150) {
  // The points run from the crown down the side to the temple and back along the hairline towards
  // the centre, the order Sym needs to close the outline without crossing itself. Only the first
  // four move with e. Cap(8, 98) puts the hairline at y 114, 101 and 98, so it rises towards the
  // middle.
  return {HeadPt(82, e),
          HeadPt(55, e),
          HeadPt(25, e),
          {F::kCenterX + F::kHeadRadiusX + e - 4, templeY},
          {F::kCenterX + F::kHeadRadiusX - 10, templeY - 4},
          {232, hairY + 16},
          {208, hairY + 3},
          {176, hairY}};
}
std::vector<Pt> Cap(double e, double hairY, double templeY = 150) {
  return Sym(CapHalf(e, hairY, templeY));
}

// A lock from top to bottom, w wide, bent sideways by bend.
std::vector<Pt> Lock(Pt top, Pt bottom, double w, double bend) {
  // Full width at the top and middle, half of it near the bottom, then a tip 4 pixels lower. With
  // w = 16 and bend = 0, a lock from y 310 to 336 is 16 wide at 310 and 323, 8 wide at 336, and
  // ends at 340.
  const Pt mid{(top.x + bottom.x) / 2 + bend, (top.y + bottom.y) / 2};
  return {{top.x - w / 2, top.y},   {top.x + w / 2, top.y},
          {mid.x + w / 2, mid.y},   {bottom.x + w * 0.25, bottom.y},
          {bottom.x, bottom.y + 4}, {bottom.x - w * 0.25, bottom.y},
          {mid.x - w / 2, mid.y}};
}

void CapStrands(Pen& h) {
  // These are fixed canvas positions, not derived from the cap, so a cap with a much different
  // hairline needs its own strands.
  h.Strand({126, 80}, {150, 70}, {172, 74});
  h.Strand({200, 84}, {220, 96}, {232, 116});
  h.Shine(HeadPt(128, 0), HeadPt(116, 4), HeadPt(104, 4));
}

// A curtain of hair at the right side of the face, mirrored for the left.
std::vector<Pt> Curtain(double bottomY, double outerX, double innerX, bool wavy) {
  std::vector<Pt> p{{226, 104}, {248, 112}};
  // The outer edge goes down in steps of 24 and drifts outwards by 0.04 per pixel. For bottomY =
  // 330 it has 8 points, y 140 to 308, the last pushed out by 6.72. A bottomY below 160 would give
  // none.
  for (double y = 140; y <= bottomY - 20; y += 24)
    p.push_back({outerX + (wavy ? 6 * std::sin(y / 14) : 0) + (y - 140) * 0.04, y});
  p.push_back({outerX + 2, bottomY});
  p.push_back({(outerX + innerX) / 2 + 2, bottomY + 6});
  p.push_back({innerX - 4, bottomY - 4});
  // The inner edge comes back up in steps of 26, which closes the outline in one direction: 300
  // down to 170, 6 points, for bottomY = 330. The added 1 shifts the phase of the wave, so a wavy
  // lock varies in width.
  for (double y = bottomY - 30; y >= 150; y -= 26)
    p.push_back({innerX + (wavy ? 5 * std::sin(y / 14 + 1) : 0), y});
  p.push_back({innerX - 6, 124});
  return p;
}

void Style(Pen& h, int v) {
  // Cases match the numbers in the sprite names; an unlisted number draws nothing and leaves its
  // sprite blank. Here h.Smooth and h.Poly paint a piece of mass, while plain Smooth and Poly only
  // trace a path.
  switch (v) {
    case 1:  // short crop
      h.Smooth(Cap(8, 98));
      CapStrands(h);
      break;
    case 2: {  // buzz
      const auto cap = Cap(2, 94, 146);
      // The path is named because it is used twice, for the see-through mass and as the clip for
      // the dots. It refers to cap by reference, so cap must live as long as p.
      const Path p = [&] { Smooth(h.c, cap); };
      h.Mass(p, true);
      h.Dots(p, 66, 56, 256, 160);
      break;
    }
    case 3: {  // spiky
      std::vector<Pt> p{{74, 150}, HeadPt(176, 4)};
      for (int i = 0; i < 8; ++i) {
        // Spikes run over the head from left to right as the angle falls. Each step adds a tip 30
        // or 40 pixels out and a valley 6 out, 10 degrees further on: i = 1 gives a tip at 148
        // degrees, 40 out, and a valley at 138.
        const double a = 168 - i * 20;
        p.push_back(HeadPt(a, 30 + (i % 2) * 10));
        p.push_back(HeadPt(a - 10, 6));
      }
      for (Pt q : std::vector<Pt>{HeadPt(4, 4),
                                  {248, 150},
                                  {238, 128},
                                  {226, 108},
                                  {210, 116},
                                  {196, 98},
                                  {180, 112},
                                  {164, 96},
                                  {148, 112},
                                  {132, 98},
                                  {118, 116},
                                  {102, 106},
                                  {88, 124},
                                  {80, 140}})
        p.push_back(q);
      // Poly and not Smooth, so that the tips stay pointed.
      h.Poly(p);
      h.Strand({140, 66}, {150, 80}, {148, 96});
      h.Strand({190, 64}, {196, 78}, {192, 92});
      break;
    }
    case 4:  // side part swoop
      // The sweep is lopsided, so the whole outline is listed, over the head from left to right
      // and back along the hairline; Sym would mirror it.
      h.Smooth({HeadPt(122, 8),
                HeadPt(100, 12),
                HeadPt(70, 14),
                HeadPt(40, 14),
                HeadPt(10, 10),
                {254, 164},
                {242, 158},
                {236, 126},
                {214, 108},
                {180, 106},
                {150, 100},
                {126, 90},
                {108, 100},
                {88, 118},
                {78, 150},
                {68, 150},
                HeadPt(165, 6),
                HeadPt(142, 8)});
      h.Strand({122, 66}, {120, 80}, {124, 90}, 3);
      h.Strand({134, 72}, {196, 66}, {234, 118});
      h.Strand({150, 86}, {196, 84}, {220, 104});
      h.Shine(HeadPt(70, 2), HeadPt(52, 4), HeadPt(36, 4));
      break;
    case 5:  // long straight
    case 6:  // long wavy
      // The curtains go down first so that the top piece, painted next, covers their upper ends
      // and hides the join.
      for (const auto& side :
           {Curtain(330, 262, 234, v == 6), MirrorX(Curtain(330, 262, 234, v == 6))})
        h.Smooth(side);
      if (v == 5) {
        h.Smooth(Cap(10, 103));
        for (double x : {120.0, 146.0, 174.0, 200.0}) h.Strand({x, 90}, {x + 1, 100}, {x, 106});
      } else {
        h.Smooth(Sym({HeadPt(84, 10),
                      HeadPt(55, 10),
                      HeadPt(25, 10),
                      {252, 150},
                      {240, 146},
                      {232, 122},
                      {206, 98},
                      {176, 80},
                      {164, 72}}));
        h.Strand({170, 82}, {200, 90}, {220, 110});
        h.Strand({150, 82}, {120, 90}, {100, 110});
      }
      // With s as -1 and 1, one set of offsets from the centre line serves both sides.
      for (int s : {-1, 1}) {
        h.Strand({kCx + s * 88, 170}, {kCx + s * (v == 6 ? 96 : 88), 240}, {kCx + s * 88, 310});
      }
      h.Shine(HeadPt(128, 2), HeadPt(112, 6), HeadPt(98, 6));
      break;
    case 7:  // bob
      h.Smooth(Sym({HeadPt(82, 12),
                    HeadPt(45, 14),
                    HeadPt(15, 16),
                    {268, 180},
                    {268, 220},
                    {254, 232},
                    {234, 226},
                    {236, 190},
                    {234, 140},
                    {220, 114},
                    {192, 108},
                    {166, 110}}));
      h.Strand({232, 150}, {246, 190}, {248, 222});
      h.Strand({88, 150}, {74, 190}, {72, 222});
      h.Strand({140, 92}, {150, 100}, {152, 106});
      h.Shine(HeadPt(130, 4), HeadPt(114, 8), HeadPt(98, 8));
      break;
    case 8:  // ponytail with a scrunchie
      // The tail comes before the cap, which covers its root; the scrunchie comes last and hides
      // the join.
      h.Smooth({{226, 82},
                {264, 90},
                {292, 140},
                {296, 210},
                {284, 270},
                {270, 244},
                {268, 190},
                {258, 142},
                {236, 114}});
      h.Smooth(Cap(6, 100));
      h.Strand({120, 84}, {180, 64}, {232, 86});
      h.Strand({268, 120}, {284, 170}, {280, 230});
      h.Acc(
          [&] {
            cairo_t* cr = h.c.cr();
            // The transform applies only while the ellipse is traced. cairo_restore leaves the
            // current path alone, so the tilted ellipse survives, but the outline is then stroked
            // without the rotation in force.
            cairo_save(cr);
            cairo_translate(cr, 244, 92);
            cairo_rotate(cr, 0.6);
            h.c.Ellipse(0, 0, 11, 17);
            cairo_restore(cr);
          },
          Palette::kCoral);
      h.AccLine({238, 84}, {244, 92}, {246, 102}, Palette::kCoral.Darker(0.8));
      break;
    case 9:  // twin tails with bobbles
      for (const auto& side : {std::vector<Pt>{{238, 100},
                                               {272, 108},
                                               {296, 170},
                                               {292, 250},
                                               {276, 306},
                                               {264, 254},
                                               {268, 192},
                                               {252, 140}},
                               MirrorX({{238, 100},
                                        {272, 108},
                                        {296, 170},
                                        {292, 250},
                                        {276, 306},
                                        {264, 254},
                                        {268, 192},
                                        {252, 140}})}) {
        h.Smooth(side);
      }
      h.Smooth(Sym({HeadPt(84, 10),
                    HeadPt(55, 10),
                    HeadPt(25, 10),
                    {252, 150},
                    {240, 146},
                    {232, 120},
                    {200, 106},
                    {172, 100},
                    {164, 88}}));
      for (int s : {-1, 1}) {
        h.Strand({kCx + s * 116, 140}, {kCx + s * 128, 200}, {kCx + s * 120, 280});
        h.AccCircle(kCx + s * 86, 104, 11, Palette::kSun);
        // The highlight offsets are not multiplied by s, so the shine falls on the left of both
        // bobbles, as if lit from one side.
        h.AccLine({kCx + s * 86 - 5, 99}, {kCx + s * 86, 95}, {kCx + s * 86 + 4, 97},
                  Rgb::Hex(0xFFF0B0), 3);
      }
      break;
    case 10:  // bun
      // The cap painted afterwards covers the lower part of the bun, so the bun seems to sit
      // behind the head.
      h.Circle(kCx, 46, 30);
      h.Strand({146, 38}, {160, 26}, {174, 40});
      h.Strand({150, 52}, {160, 58}, {172, 52});
      h.Smooth(Cap(6, 98));
      h.Strand({120, 92}, {140, 70}, {156, 66});
      h.Strand({200, 92}, {180, 70}, {164, 66});
      break;
    case 11: {  // braids with ties
      for (int s : {-1, 1}) {
        for (int i = 0; i < 7; ++i) {
          // Links are 24 apart but 32 tall, so each overlaps the one above by 8 and its outline
          // reads as a plait. The sideways offset switches between 87 and 91, which gives a slight
          // zigzag.
          const double bx = kCx + s * (88 + (i % 2 ? 3 : -1)), by = 146 + i * 24;
          h.Mass([&h, bx, by] { h.c.Ellipse(bx, by, 14, 16); });
          h.Strand({bx - 8, by - 6}, {bx, by + 2}, {bx + 8, by - 6}, 2);
        }
        h.Smooth(Lock({kCx + s * 89, 310}, {kCx + s * 89, 336}, 16, 0));
        // The tie spans y 306 to 316 and so covers the joint between the last link, which ends at
        // 306, and the tuft, which starts at 310. It must follow the tuft, or the tuft would fill
        // the tie's hole in the companion.
        h.Acc([&h, s] { h.c.RoundedRect(kCx + s * 89 - 9, 306, 18, 10, 4); }, Palette::kCoral);
      }
      h.Smooth(Sym({HeadPt(84, 8),
                    HeadPt(55, 8),
                    HeadPt(25, 8),
                    {250, 150},
                    {238, 146},
                    {232, 120},
                    {204, 104},
                    {172, 98},
                    {164, 84}}));
      h.Strand({170, 82}, {200, 86}, {222, 106});
      h.Strand({150, 82}, {120, 86}, {98, 106});
      break;
    }
    case 12: {  // afro
      std::vector<Pt> p;
      // The outer edge has 25 points from 205 down to -25.4 degrees, alternately 32 and 44 pixels
      // out, which Smooth turns into soft bumps. The points added next return along the face, some
      // with a negative e so that the hair overlaps the edge of the head.
      for (int i = 0; i <= 24; ++i) p.push_back(HeadPt(205 - i * 9.6, i % 2 ? 44 : 32));
      for (Pt q : std::vector<Pt>{HeadPt(-18, -8),
                                  HeadPt(8, -8),
                                  HeadPt(28, -4),
                                  {220, 108},
                                  {190, 98},
                                  {160, 96},
                                  {130, 98},
                                  {100, 108},
                                  HeadPt(152, -4),
                                  HeadPt(172, -8),
                                  HeadPt(198, -8)})
        p.push_back(q);
      h.Smooth(p);
      for (int i = 0; i < 6; ++i) {
        const Pt q = HeadPt(170 - i * 32, 22);
        h.Strand({q.x - 6, q.y + 4}, {q.x, q.y - 6}, {q.x + 6, q.y + 4});
      }
      break;
    }
    case 13: {  // mohawk over shaved sides
      const auto cap = Cap(1, 96, 146);
      const Path p = [&] { Smooth(h.c, cap); };
      h.Mass(p, true);
      h.Dots(p, 66, 56, 256, 160);
      // The crest is solid and goes on after the dots, so no stubble shows on it.
      h.Poly({{144, 106},
              {138, 66},
              {132, 34},
              {148, 42},
              {150, 8},
              {162, 30},
              {172, 2},
              {176, 34},
              {190, 24},
              {184, 66},
              {178, 106},
              {161, 100}});
      h.Strand({156, 40}, {160, 70}, {160, 96});
      break;
    }
    case 14:  // curly top
      h.Smooth(Cap(4, 100));
      for (int row = 0; row < 2; ++row)
        for (int i = 0; i < 6 - row; ++i) {
          // The second row has one curl fewer and starts 12 degrees later, close to half the 26
          // degree spacing, so its curls sit between those of the first: 155, 129, 103 against
          // 143, 117, 91.
          const Pt q = HeadPt(155 - row * 12 - i * 26, row ? 26 : 12);
          h.Circle(q.x, q.y, 17);
          // Drawn straight after its own curl, so that the next curl can cover part of it.
          h.Strand({q.x - 6, q.y + 2}, {q.x, q.y - 8}, {q.x + 6, q.y + 1}, 2.5);
        }
      for (double x : {128.0, 160.0, 192.0}) {
        h.Circle(x, 100, 11);
        h.Strand({x - 4, 101}, {x, 96}, {x + 4, 101}, 2);
      }
      break;
    case 15:  // bald with side hair
      for (const auto& side :
           {std::vector<Pt>{{232, 104}, {250, 114}, {260, 138}, {258, 160}, {246, 150}, {236, 126}},
            MirrorX({{232, 104}, {250, 114}, {260, 138}, {258, 160}, {246, 150}, {236, 126}})})
        h.Smooth(side);
      // These lines lie on the bare scalp and bypass the Pen's own mode checks, so the mode is
      // tested here.
      if (h.m == Mode::kTinted) {
        Line(h.c, {150, 66}, {168, 56}, {186, 66}, kHairLine, 2.5);
        Line(h.c, {156, 70}, {176, 64}, {194, 72}, kHairLine, 2.5);
      }
      break;
    case 16: {  // beach-wild
      std::vector<Pt> p;
      for (int i = 0; i <= 16; ++i) {
        const double a = 215 - i * 15.6;
        // Odd points are tips 30 out. Even ones are valleys whose depth varies with i % 3: i = 0,
        // 2, 4 and 6 give 10, 18, 14 and 10, which keeps the edge from looking regular.
        p.push_back(HeadPt(a, i % 2 ? 30 : 10 + (i % 3) * 4));
      }
      for (Pt q : std::vector<Pt>{{262, 246},
                                  {244, 222},
                                  {238, 176},
                                  {234, 130},
                                  {218, 106},
                                  {204, 118},
                                  {190, 100},
                                  {172, 114},
                                  {158, 98},
                                  {142, 112},
                                  {128, 100},
                                  {112, 116},
                                  {92, 110},
                                  {86, 150},
                                  {82, 190},
                                  {74, 236},
                                  {54, 250}})
        p.push_back(q);
      h.Poly(p);
      h.Strand({96, 140}, {80, 190}, {72, 230});
      h.Strand({224, 140}, {244, 190}, {254, 230});
      h.Strand({150, 62}, {170, 80}, {176, 100});
      break;
    }
    case 17:  // blunt bangs, shoulder length, flicked out at the ends
      h.Smooth(Sym({HeadPt(82, 12),
                    HeadPt(45, 14),
                    HeadPt(15, 16),
                    {270, 200},
                    {284, 252},
                    {266, 262},
                    {248, 250},
                    {238, 214},
                    {234, 150},
                    {226, 112},
                    {212, 104},
                    {200, 110},
                    {186, 104},
                    {172, 110}}),
               0.45);
      for (double x : {116.0, 138.0, 160.0, 182.0, 204.0}) h.Strand({x, 88}, {x + 1, 96}, {x, 102});
      h.Strand({252, 160}, {256, 210}, {256, 250});
      h.Strand({68, 160}, {64, 210}, {64, 250});
      h.Shine(HeadPt(130, 4), HeadPt(114, 8), HeadPt(98, 8));
      break;
    case 18:  // hime cut
      for (int s : {-1, 1}) {
        const std::vector<Pt> back{{250, 110}, {278, 150}, {282, 250}, {284, 346},
                                   {252, 352}, {250, 250}, {246, 170}};
        // MirrorX takes its points by value, so back itself stays unchanged.
        h.Smooth(s > 0 ? back : MirrorX(back), 0.4);
      }
      h.Smooth(Sym({HeadPt(82, 12),
                    HeadPt(45, 14),
                    HeadPt(15, 14),
                    {258, 170},
                    {258, 218},
                    {248, 222},
                    {232, 220},
                    {232, 150},
                    {228, 118},
                    {200, 112},
                    {170, 112}}),
               0.4);
      for (double x : {126.0, 160.0, 194.0}) h.Strand({x, 94}, {x + 1, 104}, {x, 108});
      h.Strand({268, 240}, {268, 290}, {268, 340});
      h.Strand({52, 240}, {52, 290}, {52, 340});
      h.Shine(HeadPt(130, 4), HeadPt(114, 8), HeadPt(98, 8));
      break;
    case 19:  // topknot with a wooden band
      // The knot reaches down to y 62 and the strands below meet at y 64. The band, from 54 to 66,
      // covers both ends, so it has to come after them.
      h.Circle(kCx, 40, 22);
      h.Strand({150, 34}, {160, 26}, {170, 36});
      h.Smooth(Cap(4, 92));
      for (double x : {110.0, 136.0, 184.0, 210.0})
        h.Strand({x, 100}, {(x + kCx) / 2, 76}, {kCx, 64});
      h.Acc([&h] { h.c.RoundedRect(kCx - 17, 54, 34, 12, 5); }, Palette::kWood);
      h.AccLine({kCx - 8, 57}, {kCx - 8, 60}, {kCx - 8, 63}, Palette::kDriftwood, 2);
      h.AccLine({kCx + 6, 57}, {kCx + 6, 60}, {kCx + 6, 63}, Palette::kDriftwood, 2);
      break;
    case 20:  // dreadlocks
      for (int s : {-1, 1})
        for (int i = 4; i >= 0; --i) {
          const Pt top{kCx + s * (66 + i * 7), 110.0 + i * 10};
          // Lengths alternate: even locks end at y 256 and odd ones at 286.
          const Pt bot{kCx + s * (80 + i * 10), 256.0 + (i % 2) * 30};
          h.Smooth(Lock(top, bot, 16, s * 4));
          // Gives three bands across each lock, at 0.3, 0.52 and 0.74 of its length; the next
          // step, 0.96, is past the limit.
          for (double t = 0.3; t < 0.95; t += 0.22) {
            const Pt q{top.x + (bot.x - top.x) * t + s * 3, top.y + (bot.y - top.y) * t};
            h.Strand({q.x - 6, q.y}, {q.x, q.y + 3}, {q.x + 6, q.y}, 2);
          }
        }
      h.Smooth(Cap(8, 104));
      for (double x : {122.0, 150.0, 178.0, 204.0}) h.Strand({x, 74}, {x - 4, 88}, {x - 2, 102});
      break;
    case 21:  // messy bed hair
      // The five tufts are loose triangles whose bases are hidden by the main piece painted after
      // them.
      h.Smooth({{120, 74}, {96, 34}, {140, 64}}, 0.3);
      h.Smooth({{160, 66}, {180, 20}, {186, 68}}, 0.3);
      h.Smooth({{214, 80}, {254, 60}, {232, 96}}, 0.3);
      h.Smooth({{80, 118}, {44, 104}, {76, 140}}, 0.3);
      h.Smooth({{240, 124}, {280, 118}, {246, 146}}, 0.3);
      h.Smooth(Sym({HeadPt(82, 10),
                    HeadPt(55, 10),
                    HeadPt(25, 10),
                    {252, 152},
                    {240, 148},
                    {232, 118},
                    {216, 112},
                    {204, 100},
                    {186, 110},
                    {172, 98}}));
      h.Strand({150, 70}, {162, 58}, {170, 70});
      h.Strand({200, 80}, {216, 94}, {226, 112});
      break;
    case 22:  // slicked back
      h.Smooth(Sym({HeadPt(82, 6),
                    HeadPt(55, 6),
                    HeadPt(25, 6),
                    {250, 146},
                    {240, 140},
                    {228, 104},
                    {200, 90},
                    {172, 88},
                    {164, 96}}));
      for (double x : {110.0, 130.0, 190.0, 210.0})
        h.Strand({x, 98}, {x + (kCx - x) * 0.3, 74}, {kCx + (x - kCx) * 0.3, 62});
      h.Shine(HeadPt(120, 0), HeadPt(100, 2), HeadPt(80, 2));
      break;
    case 23:  // straw hat
      // Only the side hair is drawn, as the hat takes the place of the crown. The hat is built up
      // as brim, crown and band, each covering the edge of the one before.
      for (const auto& side :
           {std::vector<Pt>{{224, 100}, {258, 110}, {266, 150}, {254, 180}, {240, 156}, {230, 128}},
            MirrorX({{224, 100}, {258, 110}, {266, 150}, {254, 180}, {240, 156}, {230, 128}})})
        h.Smooth(side);
      h.Strand({246, 124}, {254, 146}, {252, 164});
      h.Strand({74, 124}, {66, 146}, {68, 164});
      h.Acc([&h] { h.c.Ellipse(kCx, 90, 130, 22); }, kStraw);
      h.AccLine({60, 92}, {160, 116}, {260, 92}, kStraw.Darker(0.8));
      h.AccSmooth({{104, 88}, {108, 44}, {160, 26}, {212, 44}, {216, 88}, {160, 94}}, kStraw);
      h.AccLine({130, 50}, {160, 40}, {190, 50}, kStraw.Lighter(0.5), 4);
      h.Acc(
          [&h] {
            Poly(h.c, {{107, 70}, {213, 70}, {216, 86}, {160, 92}, {104, 86}}, true);
          },
          Palette::kCoral);
      break;
    case 24:  // bandana
      h.Smooth(Sym({HeadPt(70, 8),
                    HeadPt(40, 10),
                    HeadPt(10, 12),
                    {256, 176},
                    {244, 180},
                    {234, 136},
                    {224, 116},
                    {200, 108},
                    {186, 118},
                    {168, 106}}));
      h.Strand({240, 140}, {250, 160}, {250, 176});
      h.Strand({80, 140}, {70, 160}, {70, 176});
      // The loose ends are painted before the scarf and the knot, which then cover the points
      // where they start.
      h.AccSmooth({{276, 112}, {298, 108}, {292, 130}}, Palette::kSea, 0.3);
      h.AccSmooth({{272, 118}, {294, 150}, {270, 146}}, Palette::kSea, 0.3);
      h.AccSmooth(Sym({HeadPt(82, 14),
                       HeadPt(50, 14),
                       HeadPt(20, 13),
                       {258, 118},
                       {240, 108},
                       {200, 94},
                       {170, 90}}),
                  Palette::kSea);
      h.AccCircle(264, 116, 8, Palette::kSea);
      for (Pt d : {Pt{120, 70}, Pt{160, 58}, Pt{200, 70}, Pt{100, 96}, Pt{140, 82}, Pt{180, 82},
                   Pt{222, 94}})
        h.AccLine({d.x, d.y}, {d.x + 0.5, d.y}, {d.x + 1, d.y}, Palette::kCream, 6);
      break;
    case 25: {  // long side-swept with a hibiscus flower
      // The left curtain is a little narrower than the right, 258 and 234 against 264 and 236, so
      // the two sides are not exact mirror images.
      for (const auto& side : {Curtain(300, 264, 236, true), MirrorX(Curtain(300, 258, 234, true))})
        h.Smooth(side);
      h.Smooth({HeadPt(125, 10),
                HeadPt(100, 12),
                HeadPt(70, 12),
                HeadPt(40, 12),
                HeadPt(10, 10),
                {254, 150},
                {240, 146},
                {232, 120},
                {200, 106},
                {160, 102},
                {120, 92},
                {100, 110},
                {82, 148},
                {70, 150},
                HeadPt(168, 8),
                HeadPt(145, 10)});
      h.Strand({120, 70}, {180, 70}, {230, 116});
      h.Strand({252, 190}, {264, 230}, {258, 280});
      const double fx = 240, fy = 112;
      h.AccSmooth({{fx + 4, fy + 8}, {fx + 30, fy + 16}, {fx + 22, fy + 28}}, Palette::kPalm, 0.4);
      for (int i = 0; i < 5; ++i) {
        // Five petals 72 degrees apart, starting straight up: the first is centred at (240, 101).
        // The leaf is painted before them and the centre after, so the petals overlap one and are
        // overlapped by the other.
        const double a = -M_PI / 2 + i * 2 * M_PI / 5;
        h.Acc(
            [&h, fx, fy, a] { h.c.Ellipse(fx + 11 * std::cos(a), fy + 11 * std::sin(a), 10, 10); },
            Rgb::Hex(0xF2728C));
      }
      h.AccCircle(fx, fy, 6, Palette::kSun);
      h.AccLine({fx, fy}, {fx + 6, fy - 8}, {fx + 10, fy - 14}, Palette::kSun, 2.5);
      break;
    }
    case 26:  // puffy hair with a headband
      h.Smooth(Sym({HeadPt(82, 20),
                    HeadPt(50, 22),
                    HeadPt(20, 22),
                    {270, 190},
                    {256, 212},
                    {238, 196},
                    {234, 140},
                    {222, 114},
                    {194, 106},
                    {170, 108}}));
      h.Strand({248, 150}, {262, 176}, {256, 200});
      h.Strand({72, 150}, {58, 176}, {64, 200});
      h.Strand({140, 46}, {160, 40}, {180, 46});
      h.Acc(
          [&h] {
            cairo_t* cr = h.c.cr();
            // With an empty path, the first cairo_line_to acts as a move, so no separate
            // cairo_move_to is needed. A leftover path would be joined to the band instead.
            cairo_new_path(cr);
            for (int i = 0; i <= 20; ++i) {
              // The upper edge goes from 165 to 15 degrees and the loop after it returns along a
              // flatter arc. At the top, i = 10, the edges are at y 58 and 74, so the band is 16
              // thick there and thins towards its ends.
              const double a = (165 - i * 7.5) * M_PI / 180;
              cairo_line_to(cr, kCx + 104 * std::cos(a), 140 - 82 * std::sin(a));
            }
            for (int i = 20; i >= 0; --i) {
              const double a = (165 - i * 7.5) * M_PI / 180;
              cairo_line_to(cr, kCx + 96 * std::cos(a), 142 - 68 * std::sin(a));
            }
            cairo_close_path(cr);
          },
          Palette::kSea);
      h.AccLine({104, 86}, {160, 62}, {216, 86}, Palette::kLagoon, 3);
      break;
    case 27: {  // shoulder hair with beads and shells
      h.Smooth(Sym({HeadPt(82, 10),
                    HeadPt(45, 12),
                    HeadPt(15, 14),
                    {266, 200},
                    {268, 250},
                    {254, 262},
                    {238, 252},
                    {236, 200},
                    {234, 146},
                    {226, 120},
                    {200, 104},
                    {172, 98},
                    {164, 86}}));
      h.Strand({170, 84}, {200, 90}, {222, 110});
      h.Strand({150, 84}, {120, 90}, {98, 110});
      h.Strand({252, 180}, {258, 220}, {254, 250});
      const Rgb beads[3] = {Palette::kSea, Palette::kSun, Palette::kCoral};
      for (int s : {-1, 1}) {
        const double bx = kCx + s * 80;
        h.AccLine({bx, 140}, {bx + s * 2, 200}, {bx, 262}, Palette::kWood, 2.5);
        // Beads are 20 apart from y 160 to 240, odd ones 1 pixel further out. The index i % 3
        // stays within the three colours, giving sea, sun, coral, sea, sun.
        for (int i = 0; i < 5; ++i) h.AccCircle(bx + s * (i % 2), 160 + i * 20, 6, beads[i % 3]);
        h.AccSmooth(
            {{bx - 12, 266}, {bx, 258}, {bx + 12, 266}, {bx + 8, 282}, {bx, 286}, {bx - 8, 282}},
            Palette::kCream);
        // Three ridges fan out from one point at the top of the shell to 6 pixels left, the middle
        // and 6 pixels right.
        for (int k = -1; k <= 1; ++k)
          h.AccLine({bx, 260}, {bx + k * 3, 272}, {bx + k * 6, 283}, Palette::kDriftwood, 2);
      }
      break;
    }
    case 28: {  // long hair with a fish-bone clip
      for (const auto& side :
           {Curtain(340, 262, 234, false), MirrorX(Curtain(340, 262, 234, false))})
        h.Smooth(side);
      h.Smooth({HeadPt(60, 10),
                HeadPt(35, 10),
                HeadPt(8, 8),
                {252, 150},
                {240, 146},
                {232, 120},
                {210, 100},
                {180, 92},
                {150, 98},
                {120, 106},
                {96, 114},
                {84, 148},
                {70, 150},
                HeadPt(170, 12),
                HeadPt(140, 14),
                HeadPt(100, 12)});
      h.Strand({200, 70}, {160, 76}, {110, 104});
      h.Strand({72, 180}, {66, 240}, {70, 320});
      h.Strand({248, 180}, {256, 240}, {252, 320});
      cairo_t* cr = h.c.cr();
      const auto rot = [cr](double x, double y, double ang, const Path& p) {
        // Wraps a path given in the clip's own coordinates, with the origin at its middle. The
        // restore comes before the Pen strokes, so the outline keeps its normal width and isn't
        // scaled by 1.35. The inner path is captured by value because the returned callback
        // outlives this call's parameters.
        return [cr, x, y, ang, p] {
          cairo_save(cr);
          cairo_translate(cr, x, y);
          cairo_rotate(cr, ang);
          cairo_scale(cr, 1.35, 1.35);
          p();
          cairo_restore(cr);
        };
      };
      const double fx = 110, fy = 86, fa = -0.55;
      ArtCanvas& c = h.c;
      for (int i = -1; i <= 1; ++i)
        h.Acc(rot(fx, fy, fa, [&c, i] { c.RoundedRect(-5 + i * 9, -10, 4, 20, 2); }),
              Palette::kCream);
      h.Acc(rot(fx, fy, fa, [&c] { c.RoundedRect(-22, -3, 38, 6, 3); }), Palette::kCream);
      h.Acc(rot(fx, fy, fa, [&c] { c.Ellipse(20, 0, 8, 7); }), Palette::kCream);
      h.Acc(rot(fx, fy, fa,
                [&c] {
                  Poly(c, {{-20, 0}, {-32, -9}, {-32, 9}}, true);
                }),
            Palette::kCream);
      // The eye is filled directly and not through Acc, so companion mode must be ruled out here;
      // otherwise an ink dot would land in the hole cut for the head.
      if (h.m != Mode::kMass) {
        cairo_save(cr);
        cairo_translate(cr, fx, fy);
        cairo_rotate(cr, fa);
        cairo_scale(cr, 1.35, 1.35);
        c.Ellipse(22, -2, 2, 2);
        c.Fill(Palette::kInk);
        cairo_restore(cr);
      }
      break;
    }
    case 29: {  // long fringe swept over one side, shaved other side
      const auto cap = Cap(1, 96, 146);
      const Path p = [&] { Smooth(h.c, cap); };
      h.Mass(p, true);
      h.Dots(p, 66, 56, 256, 160);
      // The swept piece comes after the stubble and hides it where they overlap, which leaves the
      // shaved look on the uncovered side.
      h.Smooth({HeadPt(150, 6),
                HeadPt(120, 14),
                HeadPt(90, 18),
                HeadPt(55, 18),
                HeadPt(20, 16),
                {268, 180},
                {260, 214},
                {240, 206},
                {232, 160},
                {220, 124},
                {196, 108},
                {160, 100},
                {130, 96},
                {110, 100},
                {100, 96}});
      h.Strand({110, 80}, {180, 60}, {240, 130});
      h.Strand({150, 88}, {210, 90}, {244, 170});
      h.Shine(HeadPt(110, 8), HeadPt(90, 12), HeadPt(70, 12));
      break;
    }
    case 30: {  // shaggy layers with flicks at the nape
      // Just the right half, from crown to hairline; the distance from the head switches between
      // 12 and 18 to make layers, and the point at (282, 236) is the flick, which Sym repeats on
      // the left.
      std::vector<Pt> r{HeadPt(82, 12), HeadPt(60, 18), HeadPt(40, 12), HeadPt(22, 18), {264, 170},
                        {262, 206},     {282, 236},     {256, 234},     {238, 210},     {236, 160},
                        {232, 122},     {214, 116},     {206, 102},     {190, 114},     {176, 102}};
      h.Smooth(Sym(r), 0.35);
      h.Strand({248, 180}, {254, 210}, {264, 226});
      h.Strand({72, 180}, {66, 210}, {56, 226});
      h.Strand({160, 70}, {166, 86}, {162, 100});
      break;
    }
  }
}

bool HasCompanion(int v) {
  // Must match Style: a style that uses accessories but isn't listed here is drawn as one tinted
  // sprite, and its accessories take the tint as well. A listed style needs its extra marks drawn
  // through the Pen or guarded by mode.
  switch (v) {
    case 8:
    case 9:
    case 11:
    case 19:
    case 23:
    case 24:
    case 25:
    case 26:
    case 27:
    case 28: return true;
  }
  return false;
}
}  // namespace

void AddHair(SpriteSheet& sheet) {
  // The bound must grow with the cases in Style. The thirty styles give 40 sprites, since ten of
  // them have a companion.
  for (int v = 1; v <= 30; ++v) {
    const std::string name = "hair_" + std::to_string(v);
    const bool companion = HasCompanion(v);
    sheet.Add(
        name, F::kWidth, F::kHeight,
        [v, companion](ArtCanvas& c) {
          Pen h{c, companion ? Mode::kLine : Mode::kTinted};
          Style(h, v);
        },
        0.5, 0.5);
    if (companion)
      sheet.Add(
          name + "_skin", F::kWidth, F::kHeight,
          [v](ArtCanvas& c) {
            Pen h{c, Mode::kMass};
            Style(h, v);
          },
          0.5, 0.5);
  }
}
}  // namespace FigureBodyArt
