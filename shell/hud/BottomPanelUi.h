// The drawer at the bottom edge: at rest only its pull bar shows; a click on the bar raises
// the settings panel by its height and lays an invisible layer over the rest of the screen
// that takes every touch (a tap on it lowers the panel again).
#pragma once

#include "common/SpriteHandle.h"
#include "engine/core/Node.h"

class Image;
class RectTransform;

class BottomPanelUi final : public Component {
 public:
  Node* settingBarBtnObj = nullptr;
  Node* settingPanelObj = nullptr;
  Node* swallowTouchPanelObj = nullptr;
  bool isPanelUp = false;
  float panelHeightSize = 0;  // the settings background's height, read when built
  // The bar's picture and its two looks: the arrow shows the way the panel will move.
  Image* settingBarImage = nullptr;
  SpriteHandle barUpSprite, barDownSprite;

  // Escape (or the device's back key) lowers the panel.
  void Update(float dtSec) override;
  // The bar's click: up when down, down when up.
  void OnClickSettingBarBtn();
  void PanelUp();
  void PanelDown();
  // Lowers the drawer out of view for good (the run is over).
  void HidePanel();
  bool isHidden() const { return isHidden_; }

 private:
  void MoveTo(float y);
  void SwallowTouches(bool on);
  void RenewBarArrow();
  bool isHidden_ = false;
};
