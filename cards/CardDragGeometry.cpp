#include "cards/CardDragGeometry.h"

#include <cmath>

namespace CardDragGeometry {
SwipeTuning ScaleToScreen(SwipeTuning t, const ScreenSize& screen) {
  t.choiceHoldWidthDistance *= 0.77f;
  t.maxMoveWidthDistance *= 0.77f;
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
  const float x = t.moveWidthCurve.Evaluate(tw) * a * tw;
  const float y = t.moveHeightCurve.Evaluate(th) * b * th;
  CardDragPose pose;
  pose.localPosition = {x / 100.0f, (y - std::fabs(x) / 10.0f) / 100.0f, 0};
  const float tilt = t.cardRotateCurve.Evaluate(tw) * t.maxZRot;
  pose.zRotationDeg = a > 0 ? -tilt : tilt;
  return pose;
}

eCardChoiceStateType Hold(const SwipeTuning& t, float x) {
  const float T = t.choiceHoldWidthDistance / 100.0f;
  if (x <= -T) return TYPE_CHOICESSTATE_LEFT;
  if (x >= T) return TYPE_CHOICESSTATE_RIGHT;
  return TYPE_CHOICESSTATE_NONE;
}
}  // namespace CardDragGeometry
