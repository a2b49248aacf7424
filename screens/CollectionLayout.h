// The collections' layout and looks: canvas units of the 1242 x 2208 reference screen, and
// the colours the cards and pop-ups are tinted with.
#pragma once

#include "common/Color.h"
#include "engine/core/Math.h"

namespace CollectionLayout {
inline constexpr const char* kAtlas = "ui_collect";

// The overlay: a header along the top edge, a hint under it, the card grid below.
inline constexpr float kHeaderHeight = 400;
inline constexpr float kTitleFromTop = 150;
inline constexpr Vec2 kTitleSize{900, 110};
inline constexpr float kTitleFontSize = 72;
inline constexpr float kHintFromTop = 320;
inline constexpr Vec2 kHintSize{1100, 70};
inline constexpr float kHintFontSize = 42;
inline constexpr Vec2 kCloseFromTopRight{-90, -150};
inline constexpr float kCloseScale = 1.2f;
inline constexpr float kGridSide = 50;    // the scroll view's margin at the sides
inline constexpr float kGridBottom = 40;  // and at the bottom edge

// Character cards: three columns.
inline constexpr Vec2 kCharCardSize{340, 470};
inline constexpr int kCharColumns = 3;
inline constexpr float kCharRowGap = 30;
inline constexpr Vec2 kFigureAt{0, 40};
inline constexpr float kFigureScale = 0.8f;
inline constexpr Vec2 kNamePlateAt{0, -185};
inline constexpr Vec2 kNamePlateSize{300, 70};
inline constexpr float kNameFontSize = 40;
inline constexpr float kInfoBtnScale = 0.6f;
inline constexpr Vec2 kInfoBtnFromTopRight{-10, -10};
inline constexpr float kKeyCostFontSize = 64;  // on the price tag, before its scale

// Clue cards: two columns, the picture above the name.
inline constexpr Vec2 kClueCardSize{480, 720};
inline constexpr int kClueColumns = 2;
inline constexpr float kClueRowGap = 40;
inline constexpr Vec2 kCluePictureAt{0, 40};
inline constexpr Vec2 kCluePictureSize{420, 588};
inline constexpr float kClueNameFromCentre = -300;

// The info pop-up, on its panel (the pop-up panel sprite drawn larger than its 1000 x 1400).
inline constexpr Vec2 kPanelSize{1100, 1500};
inline constexpr Vec2 kInfoCloseAt{465, 655};
inline constexpr Vec2 kKeyIconAt{-410, 640};
inline constexpr Vec2 kKeyCntAt{-250, 640};
inline constexpr Vec2 kKeyCntSize{240, 70};
inline constexpr float kKeyCntFontSize = 48;
inline constexpr Vec2 kInfoNameAt{0, 540};
inline constexpr Vec2 kInfoNameSize{760, 90};
inline constexpr float kInfoNameFontSize = 64;
inline constexpr Vec2 kInfoBoxAt{0, 280};
inline constexpr Vec2 kInfoBoxSize{420, 400};
inline constexpr Vec2 kInfoPictureSize{280, 392};
inline constexpr Vec2 kIntroAt{0, -130};
inline constexpr Vec2 kLockAt{0, -70};
inline constexpr Vec2 kLockLineAt{0, -250};
inline constexpr Vec2 kBuyAt{0, -420};
inline constexpr Vec2 kBuySize{440, 130};
inline constexpr float kBuyFontSize = 60;
inline constexpr Vec2 kShortAt{0, -535};
inline constexpr Vec2 kShortSize{900, 64};
inline constexpr float kShortFontSize = 40;
inline constexpr Vec2 kVideoAt{0, -630};
inline constexpr Vec2 kVideoSize{440, 100};
inline constexpr float kVideoFontSize = 40;

// The new-islander pop-up: a larger panel with its own grid.
inline constexpr Vec2 kNewPanelSize{1180, 1900};
inline constexpr float kNewTitleFromTop = 110;
inline constexpr float kNewGridTop = 220;
inline constexpr float kNewGridBottom = 80;
inline constexpr float kNewGridSide = 40;

// Colours (0..255 components, as the tables and the look rules give them).
inline constexpr Color kGround{0.965f, 0.89f, 0.757f, 1};  // sand
inline constexpr Color kInk{0.239f, 0.173f, 0.18f, 1};
inline constexpr Color kDim{0.133f, 0.133f, 0.231f, 0.6f};  // night, over what lies below
inline constexpr Color kShortColor{0.75f, 0.27f, 0.17f, 1};
}  // namespace CollectionLayout
