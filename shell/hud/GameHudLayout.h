// Every size, position, colour and timing of the in-game HUD, in one place. Lengths are canvas
// units of the 1242 x 2208 reference screen, y up; times are seconds.
//
// Index
//   Stat row      the wooden plank at the top with the four gauges, their dots and names
//   Survivors     the badge in the bottom-left corner
//   Bottom panel  the drawer at the bottom edge with the sound settings
//   Tall screens  the extra offsets of the tall-screen layout
//   Card overlay  the rule that enlarges the card's widget on narrow cameras
//   Ending poster the placeholder picture shown on the card at an ending
#pragma once

#include <cstdint>

#include "common/Color.h"
#include "common/Palette.h"
#include "engine/core/Math.h"

namespace GameHudLayout {
// The palette by name (kInk, kCream, ...) and Hex().
using namespace Palette;

inline constexpr const char* kAtlas = "ui_ingame";
inline constexpr const char* kEndingAtlas = "ui_endings";

// ---- Stat row ----
// The plank hangs from the top edge; its lowest 24 units are its own shadow.
inline constexpr Vec2 kStatRowSize{1242, 260};
inline constexpr Color kStatRowFallback = Hex(0x8A6A4F);  // driftwood, when the plank is missing
// Gauge centres: x across the plank, y from the plank's top edge. Icon, dot and name stack in
// the top 195 units, clear of the question line under the plank.
inline constexpr float kGaugeX[4] = {-450, -150, 150, 450};
inline constexpr float kGaugeIconY = -62;
inline constexpr Vec2 kGaugeIconSize{108, 108};
// The advice dot sits beside its icon, towards the next gauge; the name sits above the rope.
inline constexpr float kAdviceDotX = 92;  // from the icon's centre
inline constexpr float kAdviceDotY = 0;
inline constexpr Vec2 kAdviceDotFallbackSize{72, 72};
inline constexpr float kNameY = -114;  // from the icon's centre
inline constexpr Vec2 kNameSize{200, 34};
inline constexpr float kNameFontSize = 30;
inline constexpr Color kNameColor = kCream;
inline constexpr const char* kStateNames[4] = {"음식", "멘탈", "사교", "건강"};
inline constexpr const char* kIconSprites[4] = {"icon_food", "icon_mental", "icon_talk",
                                                "icon_health"};
inline constexpr Color kIconFallback = Hex(0x3D2C2E, 0.32f);
inline constexpr Color kFillFallback[4] = {kSunset, kLagoon, kSun, kCoral};

// A gauge's fill flashes this tint when it rises or falls, and the advice arrow takes it.
inline constexpr Color kGaugeUpColor = Hex(0x9BE07A);
inline constexpr Color kGaugeDownColor = Hex(0xFF5A4E);
inline constexpr float kGaugeFillSec = 0.5f;
inline constexpr float kGaugeTintHoldSec = 0.4f;
inline constexpr float kGaugeTintBackSec = 0.55f;

// A low gauge: at kLowGauge or below its halo pulses, up and back down once per period, a few
// times, then stays lit (a still screen lets the game sleep); every change while low pulses
// again. It fades out when the gauge rises above.
inline constexpr float kLowGauge = 20;
inline constexpr float kLowPulseSec = 1.4f;
inline constexpr int kLowPulseBeats = 3;
inline constexpr float kLowPulseMinAlpha = 0.15f;
inline constexpr float kLowPulseMaxAlpha = 0.95f;
inline constexpr float kLowHoldAlpha = 0.75f;
inline constexpr float kLowFadeOutSec = 0.25f;

// Dot size by the size of the change it announces.
inline constexpr int kSmallChangeMax = 5;
inline constexpr int kMediumChangeMax = 20;
inline constexpr float kDotScaleSmall = 0.5f;
inline constexpr float kDotScaleMedium = 1.0f;
inline constexpr float kDotScaleLarge = 1.5f;
inline constexpr float kDotScaleSec = 0.17f;

// Game over: after a wait the dead gauge turns white and the others fade.
inline constexpr float kGameOverWaitSec = 0.6f;
inline constexpr float kGameOverFadeSec = 0.3f;
inline constexpr float kGameOverDimAlpha = 0.2f;

// ---- Survivors ----
// Beside the pull bar, from the bottom-left corner; tall screens lift it off the home bar.
inline constexpr Vec2 kSurvivorAnchor{0, 0};
inline constexpr Vec2 kSurvivorPos{190, 78};
inline constexpr Vec2 kSurvivorBadgeSize{300, 121};
inline constexpr Color kSurvivorBadgeFallback = kDeepSea;
// The text sits right of the badge's round picture.
inline constexpr float kSurvivorTextX = 50;
inline constexpr float kSurvivorMaxWidth = 208;
inline constexpr float kSurvivorFontSize = 34;
inline constexpr Color kSurvivorTextColor = kCream;

// ---- Bottom panel ----
// At rest only the pull bar shows along the bottom edge; the settings panel hangs below it,
// its top (the panel's own tab) under the bar.
inline constexpr Vec2 kBarSize{300, 90};
inline constexpr Color kBarFallback = kSand;
inline constexpr Vec2 kBarGripSize{90, 12};  // drawn only when the bar picture is missing
inline constexpr Color kBarGripColor = Hex(0x3D2C2E, 0.45f);
inline constexpr Vec2 kPanelSize{1242, 420};
inline constexpr Color kPanelFallback = kCream;
// Flat sand under the panel: a raised panel stands the bar's height above the bottom edge.
inline constexpr float kPanelSkirtHeight = 240;
inline constexpr Color kPanelSkirtColor = kSand;
inline constexpr float kPanelMoveSec = 0.22f;
// Below the screen when the run is over.
inline constexpr float kPanelHiddenY = -140;
inline constexpr Vec2 kSettingTitlePos{0, 80};
inline constexpr Vec2 kSettingTitleSize{400, 56};
inline constexpr float kSettingTitleFontSize = 44;
inline constexpr Vec2 kToggleSize{150, 150};
inline constexpr float kToggleX = 320;  // music at -x, effects at 0, the title at +x
inline constexpr float kToggleY = -50;
inline constexpr float kToggleLabelY = -160;
inline constexpr Vec2 kToggleLabelSize{260, 48};
inline constexpr float kToggleLabelFontSize = 36;
inline constexpr Color kToggleFallback = kSea;
inline constexpr Color kPanelTextColor = kInk;
// Pressing the bar darkens the bar and the panel it pulls.
inline constexpr Color kBarPressedColor{0.82f, 0.82f, 0.82f, 1};
inline constexpr float kBarPressSec = 0.1f;
inline constexpr float kBarReleaseSec = 0.05f;

// ---- Tall screens ----
inline constexpr float kTallSurvivorUp = 100;
inline constexpr float kTallStatRowDown = 200;
inline constexpr float kTallQuestionDown = 180;

// ---- Card overlay ----
inline constexpr float kReferenceAspect = 1.7777778f;  // height / width
inline constexpr float kSpeakerGap = 47;  // between the card's lower edge and the name line

// ---- Ending poster ----
// The timeline from the poster's start: two waits of a second, a flip edge-on and back (the
// picture shows at the edge), a wait, the window grows to twice the screen, a wait, done.
inline constexpr float kPosterWaitSec = 1.0f;         // twice
inline constexpr float kPosterFlipInSec = 0.5f;       // to -90 degrees, cubic in
inline constexpr float kPosterFlipOutSec = 0.4f;      // back to 0, cubic out
inline constexpr float kPosterHoldSec = 1.0f;         // before the window grows
inline constexpr float kPosterGrowSec = 1.3f;         // cubic out
inline constexpr float kPosterEndWaitSec = 1.0f;      // before the call-back
inline constexpr float kPosterGrowScreens = 2.0f;     // the window's final size, in screens
inline constexpr float kPosterCaptionFadeSec = 0.6f;  // once the whole picture shows
inline constexpr float kPosterTitleFromTop = 170;
inline constexpr float kPosterTitleFontSize = 84;
inline constexpr float kPosterLineFromTop = 270;
inline constexpr float kPosterLineFontSize = 46;
inline constexpr float kPosterTextMargin = 60;  // each side
inline constexpr Color kPosterFallback = kDeepSea;
inline constexpr Color kPosterTextColor = kCream;
inline constexpr const char* kPosterCardAtlas = "cards_frame";
inline constexpr const char* kPosterCardSprite = "card_back";
}  // namespace GameHudLayout
