// The text boxes of the screens between runs that show the tables' longer texts: canvas units
// of the 1242 x 2208 reference screen, the font size, and how many lines fit. The screens lay
// their widgets out with these; the content checker measures the tables against them.
#pragma once

#include "engine/core/Math.h"

namespace ScreenTextBoxes {
struct Box {
  Vec2 size;
  float fontSize;
};
// An islander's introduction in the collection's detail pop-up.
inline constexpr Box kIntroduce{{900, 330}, 44};
// A clue's text in the clue collection's detail pop-up.
inline constexpr Box kClueText{{900, 330}, 44};
// A clue's name on its collection tile.
inline constexpr Box kClueName{{420, 60}, 44};
// An islander's closing line under their figure in the credits.
inline constexpr Box kClosingTalk{{1000, 130}, 46};
// One line of the real ending's story under its picture (one row each).
inline constexpr Box kRealEndingLine{{1100, 76}, 48};
// The real ending's heading and the line under it.
inline constexpr Box kRealEndingTitle{{1100, 150}, 110};
inline constexpr Box kRealEndingSubtitle{{1100, 90}, 56};
}  // namespace ScreenTextBoxes
