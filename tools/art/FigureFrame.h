// The frame every character part is drawn on: 320 x 480 pixels, y down, the figure's origin
// at the frame's centre. All layers share it, so a part drawn here lines up with every other
// part. A round-headed, big-headed island look (about 2.5 heads tall).
#pragma once

namespace FigureFrame {
inline constexpr int kWidth = 320;
inline constexpr int kHeight = 480;
inline constexpr double kCenterX = 160;

// Head: an ellipse.
inline constexpr double kHeadCenterY = 150;
inline constexpr double kHeadRadiusX = 92;
inline constexpr double kHeadRadiusY = 86;
inline constexpr double kHeadTop = kHeadCenterY - kHeadRadiusY;     // 64
inline constexpr double kHeadBottom = kHeadCenterY + kHeadRadiusY;  // 236 (chin)

// Face features (centres).
inline constexpr double kEyeY = 160;
inline constexpr double kEyeDX = 36;  // each eye this far left and right of the centre
inline constexpr double kBrowY = 126;
inline constexpr double kMouthY = 202;
inline constexpr double kEarY = 165;  // ears at the head's sides

// Neck and torso.
inline constexpr double kNeckTop = 228;
inline constexpr double kNeckHalfWidth = 16;
inline constexpr double kShoulderY = 252;
inline constexpr double kShoulderHalfWidth = 56;
inline constexpr double kWaistY = 330;
inline constexpr double kWaistHalfWidth = 44;
inline constexpr double kHipY = 350;
inline constexpr double kHipHalfWidth = 50;

// Arms hang beside the torso; hands end at about the hips.
inline constexpr double kArmTopY = 256;
inline constexpr double kHandY = 352;
inline constexpr double kArmOuterX = 58 + 18;  // the outer edge of an arm, from the centre
inline constexpr double kArmWidth = 22;

// Legs and feet.
inline constexpr double kLegTopY = 345;
inline constexpr double kKneeY = 395;
inline constexpr double kAnkleY = 440;
inline constexpr double kLegDX = 22;  // each leg's centre from the figure's centre
inline constexpr double kLegHalfWidth = 15;
inline constexpr double kFootBottomY = 462;
}  // namespace FigureFrame
