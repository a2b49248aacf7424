// The feel of the card in the hand, in one place: how far it must go to count as an answer,
// how far it follows the finger, how it curves and tilts. Distances are pixels of the
// 1242 x 2208 reference screen (100 per world unit) before the scene's rescale.
#pragma once

#include "cards/CardDragGeometry.h"

namespace CardFeel {
inline SwipeTuning Swipe() {
  SwipeTuning t;
  t.choiceHoldWidthDistance = 150;  // about a sixth of the card's width past the centre
  t.maxMoveWidthDistance = 450;
  t.maxMoveHeightDistance = 60;  // the card barely lifts: the answer is sideways
  t.maxZRot = 18;
  // Close to the finger at first, heavier towards the limit.
  t.moveWidthCurve = Curve({{0, 1.6f, -0.6f, -0.6f}, {1, 1.0f, -0.6f, -0.6f}});
  t.moveHeightCurve = Curve({{0, 1.0f}, {1, 1.0f}});
  t.cardRotateCurve = Curve({{0, 0, 1.4f, 1.4f}, {1, 1, 0.6f, 0.6f}});
  return t;
}
}  // namespace CardFeel
