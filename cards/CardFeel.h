// The feel of the card in the hand, in one place: how far it must go to count as an answer,
// how far it follows the finger, how it curves and tilts. Distances are pixels of the
// 1242 x 2208 reference screen before the scene's rescale.
#pragma once

#include <cmath>
#include <vector>

#include "cards/CardDragGeometry.h"

namespace CardFeel {
// The card's sideways travel as a share of the finger's limit W for a finger at t = a / W:
// h(t) = t - t^3 / 3 follows the finger 1:1 at first (h'(0) = 1), eases off smoothly and
// arrives at two thirds of W with no speed left (h'(1) = 0), so the limit is no wall.
inline float Travel(float t) {
  return t - t * t * t / 3;
}

// The drag multiplies the curve by a * t (a the finger's offset), so the curve is
// h(t) / t^2 = 1 / t - t / 3, sampled as Hermite keys with their exact slopes. Below the first
// key the curve is flat: the first half percent of the travel (a few pixels) starts quadratically.
inline Curve FollowCurve() {
  std::vector<Curve::Key> keys;
  for (float t = 0.005f; t < 1.0f; t *= 1.35f) {
    const float slope = -1 / (t * t) - 1.0f / 3;
    keys.push_back({t, 1 / t - t / 3, slope, slope});
  }
  const float endSlope = -1 - 1.0f / 3;
  keys.push_back({1, 2.0f / 3, endSlope, endSlope});
  return Curve(std::move(keys));
}

inline SwipeTuning Swipe() {
  SwipeTuning t;
  // The finger's limit: the card then lies two thirds of it out, about 29 % of a phone's
  // width from the middle (24 % of wider screens, whose distances stop scaling), so most of
  // the card and its balloon stay on the screen.
  t.maxMoveWidthDistance = 710;
  // The answer holds once the card is 0.3 W out: the finger has gone 31 % of its limit and
  // the card still has more than half its travel ahead, so the answer shows well before
  // the card slows.
  t.choiceHoldWidthDistance = 0.3f * t.maxMoveWidthDistance;
  t.maxMoveHeightDistance = 60;  // the card barely lifts: the answer is sideways
  t.maxZRot = 18;
  t.moveWidthCurve = FollowCurve();
  t.moveHeightCurve = Curve({{0, 1.0f}, {1, 1.0f}});
  t.cardRotateCurve = Curve({{0, 0, 1.4f, 1.4f}, {1, 1, 0.6f, 0.6f}});
  return t;
}
}  // namespace CardFeel
