// Where things lie in the game scene and how its texts look: canvas units of the 1242 x 2208
// reference screen (origin at the screen's centre, y up) and world units.
#pragma once

#include "common/Color.h"
#include "common/Palette.h"
#include "engine/core/Camera.h"
#include "engine/core/Math.h"

namespace GameSceneLayout {
inline constexpr float kCameraSize = Camera::kReferenceSize;  // outside the tall band
inline constexpr Color kBackground = Palette::Hex(0x1F4E5A);  // a deep sea
// The deck's centre: the hold thresholds lie at its x (0), so it stays centred.
inline constexpr Vec3 kDeckPosition{0, -0.25f, 0};
inline constexpr Vec3 kStackOffset{0, -0.12f, 0.5f};

inline constexpr Color kQuestionColor = Palette::kCream;
inline constexpr Color kNameColor = Palette::kSun;
inline constexpr Color kNpcDieTextColor = Palette::kCream;

// The question hangs under the stat row, from the top edge.
inline constexpr Vec2 kQuestionPos{0, -400};
inline constexpr Vec2 kQuestionSize{1120, 260};
inline constexpr float kQuestionFontSize = 58;

inline constexpr Vec2 kNameSize{900, 80};
inline constexpr float kNameFontSize = 54;
inline constexpr float kNameBelowCard = 47;  // canvas units between the card and the name

inline constexpr Vec2 kCardOverlaySize{700, 980};
inline constexpr Vec2 kNpcDieTextSize{800, 90};
inline constexpr float kNpcDieFontSize = 52;
}  // namespace GameSceneLayout
