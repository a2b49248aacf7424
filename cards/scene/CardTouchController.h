// The finger on the card: picks up the top card where the finger goes down (unless the
// pointer is over a widget), drags it on a damped arc with a tilt, tells it which answer it
// is held towards, and on release lets it take the answer or springs it back. The arrow
// keys (and A / D) do the same: a press carries the card to the hold position, a second press
// or Enter lets it go.
#pragma once

#include "cards/CardDragGeometry.h"
#include "common/Enums.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"

class CardControl;
class DeckCard;

class CardTouchController final : public Component {
 public:
  Vec2 firstTouchPos, beforeTouchPos, nowTouchPos;  // screen pixels, origin top left
  NodeRef selectPlayingCard;
  CardControl* cardControlCast = nullptr;
  bool isTouchingPlayCard = false;
  SwipeTuning tuning;  // the feel as set; rescaled to the screen at start and on a new size
  const char* layerName = "cardcamera";

  void Start() override;
  void Update(float dtSec) override;

  void TouchBegin(Vec2 touchPos);
  void TouchMove(Vec2 touchPos);
  void TouchEnd(Vec2 touchPos);
  bool CheckPlayingCardTouched(Vec2 touchPos);
  void MoveSelectCard();
  void CheckSelectCardChoiceHoldState();
  void ReplaceSelectCard();

  // A key drag in progress (the bot and the tests read it).
  bool keyDragging() const { return keySide_ != 0; }

 private:
  void FitToScreen();
  SwipeTuning setTuning_;
  uint64_t screenGeneration_ = 0;
  DeckCard* CardComponent(Node& card) const;
  void UpdatePointer();
  void UpdateKeys();
  void KeyHold(int side);
  void KeyRelease();
  Vec2 CardScreenPosition() const;

  bool pointerDragging_ = false;  // a drag begun on a card: its moves and release count
  int keySide_ = 0;               // -1 left, 1 right while a key holds the card
  Vec2 keyTarget_;
};
