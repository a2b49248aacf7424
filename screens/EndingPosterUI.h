// The ending poster: the card on the table turns edge-on and back, showing the ending's
// picture through its window; the window then grows past the screen's edges to uncover the
// whole picture, the ending's caption shows, and the call-back (the move to the result
// screen) runs 6.2 s after the start. The picture fills the screen behind the window, centred
// on the screen, keeping its proportions.
#pragma once

#include <cstdint>
#include <functional>

#include "common/Enums.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"

class Image;
class ISoundPlayer;
class RectTransform;
class Text;

class EndingPosterUI final : public Component {
 public:
  eEndingType endingType = TYPE_ENDING_NORMAL;
  std::function<void()> onEndingCallBack;
  uint32_t fontId = 1;
  ISoundPlayer* sound = nullptr;  // the poster's music; none in tests of the HUD alone

  // Builds the window over the card widget: its anchors, size and position.
  void SyncCardDeckUI(Node* cardDeckUiObj);
  // Picks the picture, starts the timeline and the music; later calls do nothing. Start
  // calls it when nobody has.
  void Open();
  void Start() override { Open(); }

  bool isOpen() const { return opened_; }
  bool isFinished() const { return finished_; }
  Image* cardImg() const { return cardImg_; }
  Image* posterImage() const { return fullImg_; }
  // The turn about the vertical axis, in degrees (0 flat, -90 edge-on).
  float flipDeg() const { return flipDeg_; }

  // The caption of each ending.
  static const char* TitleFor(eEndingType type);
  static const char* LineFor(eEndingType type);

 private:
  void RenewImgSpr();
  void Init();
  void StartAction();
  void SetFlip(float deg);
  void SetWindowSize(Vec2 size);
  void Finish();
  Text& AddCaption(const char* name, const char* text, float fromTop, float fontSize);

  Image* cardImg_ = nullptr;  // the window
  Image* fullImg_ = nullptr;  // the picture inside it
  Text* title_ = nullptr;
  Text* line_ = nullptr;
  Vec2 windowSize_;     // canvas units, unturned
  Vec2 pictureSize_;    // canvas units
  Vec2 pictureOffset_;  // from the window's centre to the screen's, canvas units
  float flipDeg_ = 0;
  bool opened_ = false;
  bool finished_ = false;
};
