// Every chosen value of the title screen: places and sizes in canvas units of the 1242 x 2208
// reference screen (y up; "FromTop" values hang from the top edge, "FromBottom" values stand
// on the bottom edge, so tall phones open the space in the middle), colours and timings.
#pragma once

#include "common/Color.h"
#include "engine/core/Math.h"

namespace TitleLayout {
inline constexpr Color kBackground{0.99f, 0.86f, 0.62f, 1};  // sand, the splash's colour
inline constexpr Color kInk{0.24f, 0.17f, 0.18f, 1};
inline constexpr Color kSoftInk{0.45f, 0.28f, 0.16f, 1};
inline constexpr Color kCaptionInk{0.55f, 0.38f, 0.24f, 1};
inline constexpr const char* kTitleAtlas = "ui_title";

// Top bar: the key count on the left, the sound toggle on the right.
inline constexpr float kTopBarFromTop = 120;
inline constexpr Vec2 kKeyPlatePos{210, 0};  // from the top left corner's bar line
inline constexpr Vec2 kKeyTextPos{36, 0};    // inside the plate, right of its key
inline constexpr Vec2 kKeyIconPos{-108, 4};
inline constexpr float kKeyIconScale = 0.62f;
inline constexpr Vec2 kKeyTextSize{200, 80};
inline constexpr float kKeyFontSize = 52;
inline constexpr Vec2 kVideoBtnPos{470, 0};
inline constexpr Vec2 kVideoBtnSize{190, 110};
inline constexpr Vec2 kSoundTogglePos{-120, 0};  // from the top right corner's bar line

inline constexpr float kLogoFromTop = 430;
inline constexpr float kLogoWidth = 1000;

// The title card: the board with character 1 on it, a little above the middle.
inline constexpr Vec2 kCardPos{0, 100};
inline constexpr float kCardScale = 0.52f;  // of the board sprite
inline constexpr Vec2 kCardSize{514, 722};  // the board at that scale
inline constexpr Vec2 kFigurePos{0, 60};    // the figure's feet, from the card's centre
inline constexpr float kFigureScale = 1.05f;
inline constexpr Vec2 kCardNamePos{0, -262};
inline constexpr Vec2 kCardNameSize{440, 80};
inline constexpr float kCardNameFontSize = 50;
// A taller screen grows the card into its extra height: by 1 / kCardGrowPer of the extra
// canvas height, up to kCardMaxGrow.
inline constexpr float kCardGrowPer = 1400;
inline constexpr float kCardMaxGrow = 1.3f;

// Figures: collection rate, islanders, clues, each with its caption above.
inline constexpr float kStatsFromBottom = 720;
inline constexpr float kStatsSpacing = 390;
inline constexpr Vec2 kStatValueSize{360, 80};
inline constexpr float kStatValueFontSize = 60;
inline constexpr Vec2 kStatCaptionSize{360, 56};
inline constexpr float kStatCaptionFontSize = 36;
inline constexpr float kStatCaptionAbove = 62;

inline constexpr float kPendingFromBottom = 880;
inline constexpr Vec2 kPendingSize{640, 130};

inline constexpr float kStartFromBottom = 510;
inline constexpr Vec2 kStartSize{700, 170};
inline constexpr float kCollectionFromBottom = 300;
inline constexpr float kCollectionSpacing = 540;
inline constexpr Vec2 kCollectionSize{500, 140};

inline constexpr float kStartFadeSec = 1.2f;  // the scene loads at half of it
}  // namespace TitleLayout
