// Every chosen value of the result screen: places and sizes in canvas units of the 1242 x 2208
// reference screen, measured from its top edge (a taller screen centres the column), colours,
// and the fade-in schedule.
#pragma once

#include "common/Color.h"
#include "engine/core/Math.h"

namespace ResultLayout {
inline constexpr Color kLossBackground{0.15f, 0.27f, 0.33f, 1};  // deep sea
inline constexpr Color kWinBackground{0.42f, 0.26f, 0.22f, 1};   // dusk over the beach
inline constexpr Color kCream{1.0f, 0.96f, 0.90f, 1};
inline constexpr Color kGold{0.98f, 0.78f, 0.31f, 1};
inline constexpr Color kSoftCream{1.0f, 0.96f, 0.90f, 0.78f};
inline constexpr const char* kScreensAtlas = "ui_screens";
inline constexpr const char* kTitleAtlas = "ui_title";

inline constexpr float kCardFromTop = 560;
inline constexpr float kCardScale = 0.9f;
inline constexpr float kTrophyFromTop = 880;
inline constexpr float kTrophyScale = 0.62f;
inline constexpr float kHaloScale = 1.0f;

inline constexpr float kNumbersFromTop = 1070;
inline constexpr Vec2 kRankPos{-160, 0};
inline constexpr Vec2 kRankSize{300, 220};
inline constexpr float kRankFontSize = 190;
inline constexpr Vec2 kMaxNumPos{120, -26};
inline constexpr Vec2 kMaxNumSize{240, 130};
inline constexpr float kMaxNumFontSize = 90;
inline constexpr float kLineFromTop = 1200;
inline constexpr Vec2 kLineSize{760, 6};
inline constexpr float kReviewFromTop = 1285;
inline constexpr Vec2 kReviewSize{1100, 90};
inline constexpr float kReviewFontSize = 54;
inline constexpr float kReasonFromTop = 1410;
inline constexpr Vec2 kReasonSize{1100, 170};
inline constexpr float kReasonFontSize = 50;
inline constexpr float kStatsFromTop = 1555;
inline constexpr Vec2 kStatsSize{1100, 70};
inline constexpr float kStatsFontSize = 42;
inline constexpr float kKeysFromTop = 1660;
inline constexpr float kKeyIconScale = 0.55f;
inline constexpr Vec2 kKeyIconPos{-50, 0};
inline constexpr Vec2 kKeyTextPos{110, 0};
inline constexpr Vec2 kKeyTextSize{220, 90};
inline constexpr float kKeyFontSize = 64;

inline constexpr float kButtonFromBottom = 300;
inline constexpr Vec2 kButtonSize{640, 170};

// The fade-ins: each element goes from clear to opaque over kFadeSec after its delay.
inline constexpr float kFadeSec = 0.8f;
inline constexpr float kTrophyDelaySec = 0.3f;
inline constexpr float kRankDelaySec = 0.6f;
inline constexpr float kMaxNumDelaySec = 0.9f;
inline constexpr float kLineDelaySec = 1.2f;
inline constexpr float kHaloDelaySec = 1.2f;
inline constexpr float kReviewDelaySec = 1.5f;
inline constexpr float kReasonDelaySec = 1.8f;
inline constexpr float kButtonDelaySec = 2.1f;

inline constexpr float kLeaveFadeSec = 1.2f;  // the next scene loads at half of it
}  // namespace ResultLayout
