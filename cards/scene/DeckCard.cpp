/*
 * Carries a card from its deal to its flight. SetContext must come before Start, which checks the
 * context and builds the flip-in; the last callback of that sequence makes the card controllable.
 * From then on the touch code changes the hold, and a kind's Choice calls FlingAway and
 * ReportAnswer in the order that kind needs. The stored hold also decides which way the card
 * flies.
 */
#include "cards/scene/DeckCard.h"

#include "cards/scene/CardBackGround.h"
#include "cards/scene/CardSpeechPanel.h"
#include "common/Check.h"
#include "common/UniformRandom.h"
#include "engine/core/ComposedGroup.h"
#include "engine/core/Physics2D.h"
#include "engine/core/SpriteRenderer.h"
#include "engine/core/TweenShortcuts.h"
#include "engine/core/World.h"
#include "run/RunSession.h"

void DeckCard::SetContext(const CardContext& cardContext) {
  context = cardContext;
  CardBackGround* bg = BackGround();
  bg->random = context.random;
  bg->assets = context.assets;
  // The situation and magic item cards' balloon shows its text on the scene's answer label.
  if (auto* balloon = node().GetComponentInChildren<CardSpeechPanel>())
    balloon->SetContext(context);
}

void DeckCard::Start() {
  LI_CHECK(context.complete(), "a card is dealt with its context");
  choiceHoidType = TYPE_CHOICESSTATE_NONE;
  rb2D = node().GetComponent<Rigidbody2D>();
  LI_CHECK(rb2D, "a card template carries its body");
  OnStartUp();
  entryStarted_ = true;
  // One timed sequence on the card's rotation: edge-on, the face shows, back, controllable.
  const CardLook::EntryTiming t = EntryTiming();
  World& w = world();
  Node* card = &node();
  Sequence& entry = w.tweens().NewSequence();
  entry.SetTarget(card);
  entry.AppendInterval(t.waitSec);
  // At -90 degrees the card is seen edge-on, so the cover can be removed in the next callback
  // without the change being seen.
  entry.Append(Tween::RotateTo([card] { return card->LocalEuler(); },
                               [card](Vec3 e) { card->SetLocalEuler(e); }, {0, -90, 0}, t.toEdgeSec)
                   .SetEase(Ease::InCubic)
                   .SetTarget(card));
  entry.AppendCallback([this] {
    if (blindSpriteObj) world().Destroy(*blindSpriteObj);
    // Cleared because FadeOutInFlight tests this pointer later and must not reach a destroyed
    // node.
    blindSpriteObj = nullptr;
  });
  entry.Append(Tween::RotateTo([card] { return card->LocalEuler(); },
                               [card](Vec3 e) { card->SetLocalEuler(e); }, {0, 0, 0}, t.backSec)
                   .SetEase(Ease::OutCubic)
                   .SetTarget(card));
  entry.AppendCallback([this] {
    isCanControl = true;
    OnEntryDone();
  });
}

void DeckCard::ChangeHold(eCardChoiceStateType type) {
  // The swipe reports the hold on every move; stopping repeats here keeps sounds and balloon
  // changes to one per real change.
  if (choiceHoidType == type) return;
  choiceHoidType = type;
  OnHoldChanged(type);
}

void DeckCard::ActionClean(float power) {
  Vec2 force = CardLook::kFlingForce * power;
  float torque = CardLook::kFlingTorque * power;
  // The constants apply as they stand unless the card is held right, which mirrors the sideways
  // force and the spin. With power 1.5 a right answer gets -1.5 times the constant x and torque,
  // but still +1.5 times y.
  if (choiceHoidType == TYPE_CHOICESSTATE_RIGHT) {
    force.x = -force.x;
    torque = -torque;
  }
  rb2D->SetDynamic();
  rb2D->AddForce(force);
  rb2D->AddTorque(torque);
  node().localPosition.z -= 1;  // drawn over the card dealt next
  OnFling();
  isCanControl = false;
  // Destruction is delayed, so the flight can be seen and a kind's Choice can go on using the card
  // after the fling.
  if (DestroyedAfterFling()) world().Destroy(node(), CardLook::kDestroyAfterFlingSec);
}

void DeckCard::FlingAway() {
  ActionClean(context.random->Value(CardLook::kFlingPowerMin, CardLook::kFlingPowerMax));
  // A spring-back or the entry still running on the card stops here.
  world().tweens().Kill(&node());
  // A kind that is not destroyed after its flight also keeps its opacity.
  if (DestroyedAfterFling()) FadeOutInFlight();
}

void DeckCard::FadeOutInFlight() {
  World& w = world();
  const auto fadeOut = [&w](auto& drawn) {
    TweenShortcuts::Fade(w, drawn, 0, CardLook::kFlingFadeSec)
        .SetDelay(CardLook::kFlingFadeDelaySec)
        .SetEase(Ease::InQuad);
  };
  if (auto* face = node().GetComponentInChildren<ComposedGroup>()) fadeOut(*face);
  // The cover is still there if the card is flung before the entry reached edge-on, as the kill
  // above also stops the callback that removes it.
  if (blindSpriteObj)
    if (auto* cover = blindSpriteObj->GetComponent<SpriteRenderer>()) fadeOut(*cover);
}

void DeckCard::ReportAnswer(eCardType kind, eCardChoiceStateType side) {
  context.run->Answer(kind, side);
}

CardBackGround* DeckCard::BackGround() const {
  CardBackGround* bg =
      cardBackGroundObj ? cardBackGroundObj->GetComponent<CardBackGround>() : nullptr;
  LI_CHECK(bg, "a card template carries its picture");
  return bg;
}
