// One gauge of the stat row: the empty icon, its fill image (filled from the bottom so that the
// share of the shape it covers is the gauge's value), the halo that pulses while the gauge runs
// low, and the advice dot under it, which announces how much the held answer moves the gauge.
// With a golden magnifying glass the dot becomes an arrow that also tells the direction.
//
// Everything it touches is set by the builder; no step depends on Start having run.
#pragma once

#include "common/Color.h"
#include "common/SpriteHandle.h"
#include "engine/core/Node.h"
#include "shell/hud/GaugeFill.h"

class Image;

class StateIcon final : public Component {
 public:
  Node* fullGaugeImageObj = nullptr;  // the fill image's node
  Node* adviceDotObj = nullptr;       // the dot or arrow image's node
  Node* lowWarningObj = nullptr;      // the halo image's node
  GaugeFill fillCurve;                // the value onto the fill sprite's rows
  SpriteHandle dotSpr;
  SpriteHandle arrowSpr;  // points up; turned half a turn for a fall
  float gaugeValue = 0.5f;
  Color originColor{1, 1, 1, 1};  // the fill image's colour, read when built
  Color upColor{1, 1, 1, 1};
  Color downColor{1, 1, 1, 1};
  Color warningColor{1, 0, 0, 1};  // the halo's tint
  bool isShowAdviceDot = false;
  bool isGoldMagnifyingGlass = false;

  // The halo pulses while the gauge is low (GameHudLayout: kLowGauge and the pulse); it has
  // its own image and tweens, so the fill's glide and flash run on undisturbed.
  // Stores the value (gauge / 100). With isAction the fill glides there and flashes upColor
  // (a rise or no change) or downColor, then the tint fades back to originColor. The halo
  // starts or stops by the new value.
  void ChangeGaugeState(float value, bool isAction);
  bool isLowWarning() const { return lowWarning_; }
  // Stops the halo at once (the game-over look).
  void StopLowWarning();

  void OnGoldMagnifyingGlass();
  void OffGoldMagnifyingGlass();
  // Pops the dot up at a size by |changeNum|; nothing when it is already shown.
  void ShowAdviceDot(int changeNum);
  void HideAdviceDot();

  Image* iconImage() const;
  Image* fillImage() const;
  Image* dotImage() const;
  Image* haloImage() const;
  // The dot's scale for a change of that size.
  static float DotScale(int changeNum);

 private:
  void RenewLowWarning();
  void PulseLowWarning(bool brighten, int beatsLeft);

  bool lowWarning_ = false;
};
