/*
 * Drives the three images of a gauge by tweens: its fill, its low-gauge halo and its advice dot.
 * ChangeGaugeState stores the value, moves the fill and leaves the halo to RenewLowWarning, which
 * starts or ends a chain of pulses. The flags lowWarning_ and isShowAdviceDot hold the wanted
 * state; the callbacks at the end of a fade or shrink read them before they switch an image off,
 * since the state may have changed meanwhile.
 */
#include "shell/hud/StateIcon.h"

#include <cstdlib>

#include "common/Check.h"
#include "common/CommonConfig.h"
#include "engine/core/TweenShortcuts.h"
#include "engine/core/Ui.h"
#include "engine/core/World.h"
#include "shell/hud/GameHudLayout.h"

namespace L = GameHudLayout;

Image* StateIcon::iconImage() const {
  return node().GetComponent<Image>();
}
Image* StateIcon::fillImage() const {
  Image* fill = fullGaugeImageObj ? fullGaugeImageObj->GetComponent<Image>() : nullptr;
  LI_CHECK(fill, "a gauge is built with its fill image");
  return fill;
}
Image* StateIcon::dotImage() const {
  Image* dot = adviceDotObj ? adviceDotObj->GetComponent<Image>() : nullptr;
  LI_CHECK(dot, "a gauge is built with its advice dot");
  return dot;
}

Image* StateIcon::haloImage() const {
  Image* halo = lowWarningObj ? lowWarningObj->GetComponent<Image>() : nullptr;
  LI_CHECK(halo, "a gauge is built with its low-gauge halo");
  return halo;
}

float StateIcon::DotScale(int changeNum) {
  const int size = std::abs(changeNum);
  // Each limit belongs to the smaller size, and the sign plays no part.
  if (size <= L::kSmallChangeMax) return L::kDotScaleSmall;
  if (size <= L::kMediumChangeMax) return L::kDotScaleMedium;
  return L::kDotScaleLarge;
}

void StateIcon::ChangeGaugeState(float value, bool isAction) {
  const float old = gaugeValue;
  gaugeValue = value;
  Image* fill = fillImage();
  World& w = world();
  // A glide or tint left from the last change would go on writing over the values set below.
  w.tweens().Kill(fill);
  w.RequestRedraw();
  RenewLowWarning();
  const float amount = fillCurve.SpriteFill(value);
  // The colour is set as well as the amount, because a tint tween killed above may have stopped
  // halfway.
  if (!isAction) {
    fill->fillAmount = amount;
    fill->color = originColor;
    return;
  }
  // Compares with the value before this call, not with what the fill shows, which may still have
  // been gliding.
  fill->color = value >= old ? upColor : downColor;
  TweenShortcuts::Fill(w, *fill, amount, L::kGaugeFillSec).SetEase(Ease::OutCubic);
  TweenShortcuts::Color(w, *fill, originColor, L::kGaugeTintBackSec)
      .SetDelay(L::kGaugeTintHoldSec)
      .SetEase(Ease::OutCubic);
}

void StateIcon::RenewLowWarning() {
  // A hair above the line still counts, for a value that came through a division.
  const bool low = gaugeValue * CommonConfig::MAX_STATE_NUM <= L::kLowGauge + 1e-3f;
  // A gauge that was low and still is passes this test, so each new low value starts the pulses
  // afresh.
  if (!low && !lowWarning_) return;
  Image* halo = haloImage();
  World& w = world();
  w.tweens().Kill(halo);
  w.RequestRedraw();
  if (low) {
    // Tint and starting alpha are set only on entering the low state; a gauge that stays low keeps
    // its present alpha, so the halo doesn't jump.
    if (!lowWarning_) {
      halo->enabled = true;
      halo->color = warningColor;
      halo->color.a = L::kLowPulseMinAlpha;
    }
    lowWarning_ = true;
    PulseLowWarning(true, L::kLowPulseBeats);  // on from where the halo stands
    return;
  }
  lowWarning_ = false;
  TweenShortcuts::Fade(w, *halo, 0, L::kLowFadeOutSec).OnComplete([this] {
    // The gauge may have run low again during the fade; its halo must then stay on.
    if (!lowWarning_) haloImage()->enabled = false;
  });
}

// Each call runs half a beat and its end calls the next. The count drops only after a dimming
// half, so two beats give bright, dim, bright, dim, and then the halo settles at the hold alpha.
void StateIcon::PulseLowWarning(bool brighten, int beatsLeft) {
  Image& halo = *haloImage();
  if (beatsLeft <= 0) {
    TweenShortcuts::Fade(world(), halo, L::kLowHoldAlpha, L::kLowPulseSec / 2)
        .SetEase(Ease::InOutQuad);
    return;
  }
  TweenShortcuts::Fade(world(), halo, brighten ? L::kLowPulseMaxAlpha : L::kLowPulseMinAlpha,
                       L::kLowPulseSec / 2)
      .SetEase(Ease::InOutQuad)
      .OnComplete([this, brighten, beatsLeft] {
        PulseLowWarning(!brighten, brighten ? beatsLeft : beatsLeft - 1);
      });
}

void StateIcon::StopLowWarning() {
  // With the flag cleared, a later low value starts the halo again from its tint and minimum
  // alpha.
  lowWarning_ = false;
  Image* halo = haloImage();
  world().tweens().Kill(halo);
  halo->enabled = false;
  halo->color.a = 0;
  world().RequestRedraw();
}

void StateIcon::OnGoldMagnifyingGlass() {
  if (isGoldMagnifyingGlass) return;
  isGoldMagnifyingGlass = true;
  if (Image* dot = dotImage()) {
    dot->sprite = arrowSpr;
    dot->SetNativeSize();
  }
}

void StateIcon::OffGoldMagnifyingGlass() {
  if (!isGoldMagnifyingGlass) return;
  isGoldMagnifyingGlass = false;
  Image* dot = dotImage();
  dot->sprite = dotSpr;
  dot->SetNativeSize();
  // Undoes the tint and the half turn that ShowAdviceDot gives the arrow; the plain dot sets
  // neither itself.
  dot->color = L::kWhite;
  adviceDotObj->localRotation = Quat{};
}

void StateIcon::ShowAdviceDot(int changeNum) {
  // A dot already up keeps its size and direction, so a different change shows only after
  // HideAdviceDot.
  if (isShowAdviceDot) return;
  isShowAdviceDot = true;
  Image* dot = dotImage();
  dot->enabled = true;
  World& w = world();
  w.tweens().Kill(adviceDotObj);
  const float s = DotScale(changeNum);
  TweenShortcuts::ScaleLocal(w, *adviceDotObj, {s, s, 1}, L::kDotScaleSec)
      .SetEase(Ease::InOutBounce);
  if (isGoldMagnifyingGlass) {
    // A change of 0 counts as a rise: the arrow points up in upColor.
    const bool falls = changeNum < 0;
    adviceDotObj->SetLocalEuler({0, 0, falls ? 180.0f : 0.0f});
    dot->color = falls ? downColor : upColor;
  }
  w.RequestRedraw();
}

void StateIcon::HideAdviceDot() {
  if (!isShowAdviceDot) return;
  isShowAdviceDot = false;
  World& w = world();
  w.tweens().Kill(adviceDotObj);
  TweenShortcuts::ScaleLocal(w, *adviceDotObj, {0, 0, 1}, L::kDotScaleSec)
      .SetEase(Ease::InOutBounce)
      .OnComplete([this] {
        if (isShowAdviceDot) return;  // shown again meanwhile
        if (Image* dot = dotImage()) dot->enabled = false;
      });
}
