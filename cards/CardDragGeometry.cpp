/*
 * Maps a finger offset to a card pose and back. ScaleToScreen fits the tuning to the screen first;
 * Pose, FingerTravelFor and Hold then have to be given that same scaled tuning, or the card's
 * position and its answer threshold stop matching.
 */
#include "cards/CardDragGeometry.h"

#include <cmath>

namespace CardDragGeometry {
SwipeTuning ScaleToScreen(SwipeTuning t, const ScreenSize& screen, float pixelsPerUnit) {
  t.pixelsPerUnit = pixelsPerUnit;
  t.choiceHoldWidthDistance *= 0.77f;
  t.maxMoveWidthDistance *= 0.77f;
  // On a 1080 x 1920 screen the ratio is about 0.87, so a limit of 710 becomes 710 * 0.77 * 0.87,
  // about 475 pixels. Wider screens keep the 0.77 alone.
  const float w = static_cast<float>(screen.widthPx) / 1242.0f;
  if (w < 1) {
    t.choiceHoldWidthDistance *= w;
    t.maxMoveWidthDistance *= w;
  }
  const float h = static_cast<float>(screen.heightPx) / 2208.0f;
  if (h < 1) t.maxMoveHeightDistance *= h;
  return t;
}

CardDragPose Pose(const SwipeTuning& t, Vec2 first, Vec2 now) {
  const float W = t.maxMoveWidthDistance, Hm = t.maxMoveHeightDistance;
  // Screen y runs down here; the drag's y runs up.
  const float dx = now.x - first.x, dy = -(now.y - first.y);
  float a = dx;
  if (std::fabs(a) >= W) a = std::copysign(W, a);
  float b = 0.18f * dy;
  if (std::fabs(b) >= Hm) b = std::copysign(Hm, b);
  const float tw = W > 0 ? std::fabs(a) / W : 0, th = Hm > 0 ? std::fabs(b) / Hm : 0;
  // The extra factor tw is part of the curve's contract: at the limit tw is 1, and a curve ending
  // at 2/3 puts the card at two thirds of W.
  const float x = t.moveWidthCurve.Evaluate(tw) * a * tw;
  const float y = t.moveHeightCurve.Evaluate(th) * b * th;
  CardDragPose pose;
  const float ppu = t.pixelsPerUnit;
  // Sideways travel also lowers the card by a tenth: 300 pixels out is 30 down, which makes the
  // arc.
  pose.localPosition = {x / ppu, (y - std::fabs(x) / 10.0f) / ppu, 0};
  const float tilt = t.cardRotateCurve.Evaluate(tw) * t.maxZRot;
  pose.zRotationDeg = a > 0 ? -tilt : tilt;
  return pose;
}

float FingerTravelFor(const SwipeTuning& t, float localX) {
  // The travel grows with the finger up to the limit: halve the interval.
  const float target = std::fabs(localX);
  if (target == 0) return 0;
  float lo = 0, hi = t.maxMoveWidthDistance;
  // A position at or past the card's reach has no finger offset to search for, so the limit is
  // returned.
  if (Pose(t, {0, 0}, {hi, 0}).localPosition.x <= target) return std::copysign(hi, localX);
  // Halving works only while the pose's x rises with the travel. Forty rounds shrink the interval
  // to the precision of a float.
  for (int i = 0; i < 40; ++i) {
    const float mid = (lo + hi) / 2;
    (Pose(t, {0, 0}, {mid, 0}).localPosition.x < target ? lo : hi) = mid;
  }
  return std::copysign((lo + hi) / 2, localX);
}

eCardChoiceStateType Hold(const SwipeTuning& t, float x) {
  const float T = t.choiceHoldWidthDistance / t.pixelsPerUnit;
  if (x <= -T) return TYPE_CHOICESSTATE_LEFT;
  if (x >= T) return TYPE_CHOICESSTATE_RIGHT;
  return TYPE_CHOICESSTATE_NONE;
}
}  // namespace CardDragGeometry
