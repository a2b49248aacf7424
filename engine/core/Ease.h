// Easing curves: map a tween's linear progress t in [0, 1] to an eased progress.
#pragma once

enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InOutBounce,
  InBounce,
  OutBounce,
};

// The easing a tween uses when its caller names none.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// Eased progress for t, clamped to [0, 1]. Exactly 0 at t = 0 and exactly 1 at t = 1.
float Evaluate(Ease ease, float t);
