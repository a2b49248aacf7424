// How a dragged card follows the finger: the travel limits scaled to the screen, the card's
// pose for a finger offset (a damped arc with a tilt), and which answer its position holds.
// The feel itself (distances, curves, tilt) is chosen in CardFeel.
#pragma once

#include "common/Enums.h"
#include "engine/core/Camera.h"
#include "engine/core/Curve.h"
#include "engine/core/Math.h"

struct SwipeTuning {
  float choiceHoldWidthDistance = 0;  // pixels at 100 per world unit
  float maxMoveWidthDistance = 0;     // pixels of finger travel
  float maxMoveHeightDistance = 0;    // pixels of damped vertical travel
  float maxZRot = 0;                  // degrees of tilt at full travel
  // Screen pixels per world unit: 100 on the reference screen; the scene's rescale sets the
  // camera's own, so that the card moves under the finger at the same rate on every screen.
  float pixelsPerUnit = 100;
  Curve moveWidthCurve, moveHeightCurve, cardRotateCurve;
};

struct CardDragPose {
  Vec3 localPosition;  // world units, relative to the deck
  float zRotationDeg = 0;
};

namespace CardDragGeometry {
// The scene-start rescale: horizontal distances times 0.77, and times the screen's width
// ratio to 1242 when narrower; the vertical one times its height ratio to 2208 when shorter.
// pixelsPerUnit is the camera's.
SwipeTuning ScaleToScreen(SwipeTuning tuning, const ScreenSize& screen, float pixelsPerUnit);
// The card's pose for a drag from firstTouch to nowTouch (screen pixels, origin top left).
CardDragPose Pose(const SwipeTuning& tuning, Vec2 firstTouchPx, Vec2 nowTouchPx);
// The sideways finger travel (screen pixels) whose pose puts the card at localX: a card
// caught while it springs back goes on from where it is.
float FingerTravelFor(const SwipeTuning& tuning, float localX);
// Left beyond -T, right beyond +T (T = choiceHoldWidthDistance in world units), else none.
eCardChoiceStateType Hold(const SwipeTuning& tuning, float cardWorldX);
}  // namespace CardDragGeometry
