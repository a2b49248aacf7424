// The ending picture laid over the card: the ending's poster fades in with its caption, and
// the callback (the move to the result screen) runs once, after a few seconds or at the first
// tap, whichever comes first. A placeholder until the full ending screen arrives.
#pragma once

#include <cstdint>
#include <functional>

#include "common/Enums.h"
#include "engine/core/Node.h"
#include "engine/core/UiEvents.h"

class Image;
class Text;

class EndingPosterUI final : public Component, public PointerHandler {
 public:
  eEndingType endingType = TYPE_ENDING_NORMAL;
  std::function<void()> onEndingCallBack;
  uint32_t fontId = 1;

  // Takes the card widget's anchors, size and position.
  void SyncCardDeckUI(Node* cardDeckUiObj);
  // Builds the picture and starts the fade and the timer; later calls do nothing. Start calls
  // it when nobody has.
  void Open();
  void Start() override { Open(); }
  void OnPointerClick(const PointerEventData&) override { Finish(); }

  bool isOpen() const { return opened_; }
  bool isFinished() const { return finished_; }
  Image* posterImage() const { return poster_; }

  // The caption of each ending.
  static const char* TitleFor(eEndingType type);
  static const char* LineFor(eEndingType type);

 private:
  void Finish();
  Text& AddCaption(const char* name, const char* text, float fromTop, float fontSize);

  Image* poster_ = nullptr;
  bool opened_ = false;
  bool finished_ = false;
};
