// One gauge of the stat row: the empty icon, its fill image (filled from the bottom by the
// gauge's value) and the advice dot under it, which announces how much the held answer moves
// the gauge. With a golden magnifying glass the dot becomes an arrow that also tells the
// direction.
//
// Everything it touches is set by the builder; no step depends on Start having run.
#pragma once

#include "common/Color.h"
#include "common/SpriteHandle.h"
#include "engine/core/Node.h"

class Image;

class StateIcon final : public Component {
 public:
  Node* fullGaugeImageObj = nullptr;  // the fill image's node
  Node* adviceDotObj = nullptr;       // the dot or arrow image's node
  SpriteHandle dotSpr;
  SpriteHandle arrowSpr;  // points up; turned half a turn for a fall
  float gaugeValue = 0.5f;
  Color originColor{1, 1, 1, 1};  // the fill image's colour, read when built
  Color upColor{1, 1, 1, 1};
  Color downColor{1, 1, 1, 1};
  bool isShowAdviceDot = false;
  bool isGoldMagnifyingGlass = false;

  // Stores the value (gauge / 100). With isAction the fill glides there and flashes upColor
  // (a rise or no change) or downColor, then the tint fades back to originColor.
  void ChangeGaugeState(float value, bool isAction);

  void OnGoldMagnifyingGlass();
  void OffGoldMagnifyingGlass();
  // Pops the dot up at a size by |changeNum|; nothing when it is already shown.
  void ShowAdviceDot(int changeNum);
  void HideAdviceDot();

  Image* iconImage() const;
  Image* fillImage() const;
  Image* dotImage() const;
  // The dot's scale for a change of that size.
  static float DotScale(int changeNum);
};
