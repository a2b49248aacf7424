// What every card on the deck does, whatever its kind: it starts up when the engine first
// updates it, flips in (the cover shows until the card is edge-on), can then be picked up,
// is held towards none, the left or the right answer, and on release either refuses (held
// towards none) or takes the answer: it is flung off under physics and reports to the turn
// loop. The kinds differ in their feedback, their closing step and what their answer does.
#pragma once

#include "cards/scene/CardContext.h"
#include "cards/scene/CardLook.h"
#include "common/Enums.h"
#include "engine/core/Node.h"

class CardBackGround;
class Rigidbody2D;

class DeckCard : public Component {
 public:
  Node* cardBackGroundObj = nullptr;
  Node* blindSpriteObj = nullptr;
  bool isCanControl = false;
  eCardChoiceStateType choiceHoidType = TYPE_CHOICESSTATE_NONE;
  Rigidbody2D* rb2D = nullptr;

  // The factory hands the card what it needs before it applies the card's data.
  virtual void SetContext(const CardContext& cardContext);
  void Start() override;

  void ChoiceHoldNone() { ChangeHold(TYPE_CHOICESSTATE_NONE); }
  void ChoiceHoldLeft() { ChangeHold(TYPE_CHOICESSTATE_LEFT); }
  void ChoiceHoldRight() { ChangeHold(TYPE_CHOICESSTATE_RIGHT); }
  // Takes the answer the card is held towards; false (and nothing happens) when none.
  virtual bool Choice() = 0;
  // Flings the card: force and torque for one step, towards the camera, out of control.
  void ActionClean(float power);

  // The entry animation has been running since start-up (tests and the bot read it).
  bool entryStarted() const { return entryStarted_; }

 protected:
  virtual CardLook::EntryTiming EntryTiming() const { return CardLook::kStandardEntry; }
  // The kind's start-up extras (a sound) and the entry's closing step.
  virtual void OnStartUp() {}
  virtual void OnEntryDone() {}
  // The hold changed to type (never called for a repeat).
  virtual void OnHoldChanged(eCardChoiceStateType) {}
  // Part of the fling: the balloon stops following and retracts.
  virtual void OnFling() {}
  virtual bool DestroyedAfterFling() const { return true; }

  // The stored hold changes without the kind's feedback (the clue card's hold is written so).
  void ChangeHold(eCardChoiceStateType type);
  // Flings with a random power and stops the card's own running tweens; a card that is
  // destroyed after its flight fades out on the way.
  void FlingAway();
  // Hands the answer to the run (the kind's rules and the turn loop).
  void ReportAnswer(eCardType kind, eCardChoiceStateType side);
  CardBackGround* BackGround() const;

  CardContext context;

 private:
  void FadeOutInFlight();

  bool entryStarted_ = false;
};
