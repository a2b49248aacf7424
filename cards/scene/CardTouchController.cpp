/*
 * Turns pointer and key input into one kind of drag on the top card. Both inputs go through
 * TouchBegin, TouchMove and TouchEnd, which share the selected card and the start and current
 * positions; the keys simply supply an imagined finger. Each move poses the card and then tells it
 * its hold, and the end of the drag asks the card's Choice whether to fly or spring back. A
 * pointer drag and a key drag exclude each other, and Update runs the keys before the pointer.
 */
#include "cards/scene/CardTouchController.h"

#include "cards/CardFeel.h"
#include "cards/scene/CardControl.h"
#include "cards/scene/CardLook.h"
#include "cards/scene/ClueItemCard.h"
#include "cards/scene/DeckCard.h"
#include "cards/scene/GameOverCard.h"
#include "cards/scene/MagicItemCard.h"
#include "cards/scene/NpcDieCard.h"
#include "cards/scene/PlayingCard.h"
#include "common/Check.h"
#include "engine/core/TweenShortcuts.h"
#include "engine/core/Ui.h"
#include "engine/core/World.h"

void CardTouchController::Start() {
  // A width distance of zero or less means no tuning was set, so the default swipe is used. The
  // unscaled values stay in setTuning_, because scaling the already scaled tuning again on each
  // new size would add up.
  setTuning_ = tuning.maxMoveWidthDistance > 0 ? tuning : CardFeel::Swipe();
  FitToScreen();
  cardControlCast = node().GetComponent<CardControl>();
  LI_CHECK(cardControlCast, "the finger's controller sits beside the card factory");
}

void CardTouchController::FitToScreen() {
  World& w = world();
  screenGeneration_ = w.screenGeneration();
  tuning =
      CardDragGeometry::ScaleToScreen(setTuning_, w.screen(), w.camera().PixelsPerUnit(w.screen()));
}

void CardTouchController::Update(float) {
  // A new size waits for the hand to let go; the camera fits it first (the director steps
  // before the deck).
  if (world().screenGeneration() != screenGeneration_ && !pointerDragging_ && !keyDragging())
    FitToScreen();
  UpdateKeys();
  UpdatePointer();
}

void CardTouchController::UpdatePointer() {
  const InputState& in = world().input();
  const Vec2 p = in.PointerPosition();
  // A press while a key holds the card is ignored, so the two drags cannot both write the touch
  // positions.
  if (in.PointerDownThisStep() && !keyDragging()) {
    // A press on a widget (the bottom panel, say) is not the cards'.
    if (UiLayout::IsPointerOverWidget(world(), p)) {
      pointerDragging_ = false;
    } else {
      TouchBegin(p);
      pointerDragging_ = isTouchingPlayCard;
    }
  }
  if (!pointerDragging_) return;
  if (in.PointerHeld()) TouchMove(p);
  if (in.PointerUpThisStep()) {
    // The release position is applied first, so Choice sees the hold that belongs to where the
    // finger let go and not to the step before.
    TouchMove(p);
    TouchEnd(p);
    pointerDragging_ = false;
  }
}

DeckCard* CardTouchController::CardComponent(Node& card) const {
  // The component looked up follows the kind of card now dealt. The ending kind has no card
  // component here, so callers must accept null.
  switch (cardControlCast->controlCardType) {
    case TYPE_CARD_PLAYING: return card.GetComponent<PlayingCard>();
    case TYPE_CARD_NPCDIE: return card.GetComponent<NpcDieCard>();
    case TYPE_CARD_MAGICITEM: return card.GetComponent<MagicItemCard>();
    case TYPE_CARD_GAMEOVER: return card.GetComponent<GameOverCard>();
    case TYPE_CARD_CLUEITEM: return card.GetComponent<ClueItemCard>();
    case TYPE_CARD_ENDING: return nullptr;
  }
  return nullptr;
}

bool CardTouchController::CheckPlayingCardTouched(Vec2 touchPos) {
  selectPlayingCard = NodeRef();
  isTouchingPlayCard = false;
  const Vec3 at = world().camera().ScreenToWorld(touchPos, world().screen());
  const std::vector<Node*> hits = world().physics().OverlapPoint({at.x, at.y}, layerName);
  if (hits.empty()) return false;
  DeckCard* card = CardComponent(*hits.front());
  // A card that is still flipping in or already flung has isCanControl false, and the press then
  // selects nothing.
  if (!card || !card->isCanControl) return false;
  selectPlayingCard = hits.front();
  isTouchingPlayCard = true;
  return true;
}

void CardTouchController::TouchBegin(Vec2 touchPos) {
  if (!CheckPlayingCardTouched(touchPos)) return;
  firstTouchPos = beforeTouchPos = nowTouchPos = touchPos;
  // A card caught on its way back stops there and goes on under the finger from where it is.
  Node& picked = *selectPlayingCard.get();
  world().tweens().Kill(&picked);
  // The start point moves back by the travel the card's present offset stands for. If that travel
  // is 40 and the press is at x 300, firstTouchPos.x becomes 260, so the first pose already counts
  // 40 pixels of drag and the card does not jump to the centre.
  firstTouchPos.x -= CardDragGeometry::FingerTravelFor(tuning, picked.localPosition.x);
  DeckCard* card = CardComponent(picked);
  if (auto* clue = dynamic_cast<ClueItemCard*>(card))
    clue->SetHold(TYPE_CHOICESSTATE_NONE);
  else if (card)
    card->ChoiceHoldNone();
}

void CardTouchController::TouchMove(Vec2 touchPos) {
  // An unchanged position returns early, so a finger at rest causes no new pose, hold check or
  // redraw.
  if (!isTouchingPlayCard || !selectPlayingCard || touchPos == nowTouchPos) return;
  beforeTouchPos = nowTouchPos;
  nowTouchPos = touchPos;
  MoveSelectCard();
  CheckSelectCardChoiceHoldState();
}

void CardTouchController::MoveSelectCard() {
  Node* card = selectPlayingCard.get();
  if (!card) return;
  const CardDragPose pose = CardDragGeometry::Pose(tuning, firstTouchPos, nowTouchPos);
  card->localPosition = pose.localPosition;
  const Vec3 euler = card->LocalEuler();
  card->SetLocalEuler({euler.x, euler.y, pose.zRotationDeg});
  world().RequestRedraw();
}

void CardTouchController::CheckSelectCardChoiceHoldState() {
  Node* cardNode = selectPlayingCard.get();
  DeckCard* card = cardNode ? CardComponent(*cardNode) : nullptr;
  if (!card) return;
  const eCardChoiceStateType hold = CardDragGeometry::Hold(tuning, cardNode->WorldPosition().x);
  if (auto* clue = dynamic_cast<ClueItemCard*>(card)) {
    clue->SetHold(hold);
    return;
  }
  if (hold == TYPE_CHOICESSTATE_LEFT)
    card->ChoiceHoldLeft();
  else if (hold == TYPE_CHOICESSTATE_RIGHT)
    card->ChoiceHoldRight();
  else
    card->ChoiceHoldNone();
  // This runs on each move, also when the hold is the same as before; the filter for repeats in
  // ChangeHold covers only the card's own feedback.
  if (dynamic_cast<PlayingCard*>(card)) cardControlCast->PlayingCardChoiceHoldState(hold);
}

void CardTouchController::TouchEnd(Vec2) {
  if (!isTouchingPlayCard) return;
  Node* cardNode = selectPlayingCard.get();
  DeckCard* card = cardNode ? CardComponent(*cardNode) : nullptr;
  if (!card) return;
  // True means the card has taken the answer and is in flight, so a spring-back must not start on
  // it. False means it was held towards neither side.
  if (card->Choice()) return;
  ReplaceSelectCard();
}

void CardTouchController::ReplaceSelectCard() {
  Node* card = selectPlayingCard.get();
  if (!card) return;
  World& w = world();
  TweenShortcuts::MoveLocal(w, *card, {0, 0, 0}, CardLook::kSpringBackSec).SetEase(Ease::OutCubic);
  TweenShortcuts::RotateLocal(w, *card, {0, 0, 0}, CardLook::kSpringBackSec)
      .SetEase(Ease::OutCubic);
}

// ---- keys -----------------------------------------------------------------------------

Vec2 CardTouchController::CardScreenPosition() const {
  Node* card = cardControlCast->nowPlayingCardObj.get();
  if (!card) return {};
  return world().camera().WorldToScreen(card->WorldPosition(), world().screen());
}

void CardTouchController::KeyHold(int side) {
  if (!keyDragging()) {
    if (pointerDragging_) return;  // the finger has the card
    const Vec2 at = CardScreenPosition();
    if (UiLayout::IsPointerOverWidget(world(), at)) return;  // the panel is up
    TouchBegin(at);
    if (!isTouchingPlayCard) return;
  }
  // Pressing the opposite key during a drag arrives here without a new TouchBegin: only the side
  // and the target change, and the card glides across.
  keySide_ = side;
  // Far enough past the hold threshold that the answer shows, short of the full travel.
  const float travel = tuning.maxMoveWidthDistance * 0.7f;
  // Measured from the start point, not from the current position. With a maximum of 200 the travel
  // is 140, so a start at x 300 gives a target of 160 for left and 440 for right.
  keyTarget_ = firstTouchPos + Vec2{travel * static_cast<float>(side), 0};
}

void CardTouchController::KeyRelease() {
  keySide_ = 0;
  // The card jumps to the full hold position first, so letting go before the glide has arrived
  // still gives the chosen answer.
  TouchMove(keyTarget_);
  TouchEnd(keyTarget_);
}

void CardTouchController::UpdateKeys() {
  const InputState& in = world().input();
  const bool left = in.KeyDownThisStep(Key::Left) || in.KeyDownThisStep(Key::A);
  const bool right = in.KeyDownThisStep(Key::Right) || in.KeyDownThisStep(Key::D);
  const int pressed = left ? -1 : right ? 1 : 0;
  // keySide_ is not zero during a drag, so a step without a side key (pressed 0) cannot match it
  // by accident. If both sides go down in one step, left wins.
  if (keyDragging() && (in.KeyDownThisStep(Key::Enter) || pressed == keySide_)) {
    KeyRelease();
    return;
  }
  if (pressed != 0) KeyHold(pressed);
  if (!keyDragging()) return;
  // The card is gone, so the drag ends without a release and no answer is taken.
  if (!selectPlayingCard) {
    keySide_ = 0;
    return;
  }
  if (nowTouchPos == keyTarget_) return;  // arrived: still until the next key
  // The finger the keys stand for glides to the hold position.
  const Vec2 to = nowTouchPos + (keyTarget_ - nowTouchPos) * 0.35f;
  // Each step covers 35% of what is left: 100 pixels become 65, then about 42. Once less than one
  // pixel would remain it lands exactly on the target, which lets the equality test above end the
  // glide.
  const Vec2 step = (keyTarget_ - to).x * (keyTarget_ - to).x < 1 ? keyTarget_ : to;
  TouchMove(step);
  world().HoldFramesForStep();
}
