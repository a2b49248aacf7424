/*
 * Slides the answer balloon in and out and keeps the shared label beside it. SetContext supplies
 * the label and the coordinate helper, Start finds the label's RectTransform, and the Show and
 * Hide methods start tweens for the balloon's height and the text's alpha. Update then levels the
 * balloon and places the text again, so the label follows both the card and the running tween.
 * SetContext has to come before Start, which checks what it supplied.
 */
#include "cards/scene/CardSpeechPanel.h"

#include <algorithm>

#include "cards/scene/CardLook.h"
#include "common/Check.h"
#include "common/TextFormat.h"
#include "content/SituationInformation.h"
#include "engine/core/SpriteRenderer.h"
#include "engine/core/TweenShortcuts.h"
#include "engine/core/Ui.h"
#include "engine/core/World.h"
#include "shell/TranslateManager.h"

CardSpeechPanel* CardSpeechPanel::Of(Node* node) {
  CardSpeechPanel* panel = node ? node->GetComponent<CardSpeechPanel>() : nullptr;
  LI_CHECK(panel, "the card template carries its balloon");
  return panel;
}

void CardSpeechPanel::SetContext(const CardContext& context) {
  uiTextObj = context.speechLabel;
  translate = context.translate;
}

void CardSpeechPanel::Start() {
  if (!panelBgSprReneder) panelBgSprReneder = node().GetComponent<SpriteRenderer>();
  LI_CHECK(uiTextObj && translate && panelBgSprReneder, "a balloon gets its label and sprite");
  textRect_ = uiTextObj->node().GetComponent<RectTransform>();
  // The label outlives the card, so whatever an earlier card left on it is hidden before this
  // balloon first shows an answer.
  uiTextObj->enabled = false;
  uiTextObj->color.a = 0;
  PlaceText();
}

void CardSpeechPanel::ApplySituationInfo(const SituationInformation& situationInfo) {
  leftAnswerStr = situationInfo.leftAnswerStr;
  rightAnswerStr = situationInfo.rightAnswerStr;
}

void CardSpeechPanel::ShowLeftSpeech() {
  Show(false, leftAnswerStr);
}

void CardSpeechPanel::ShowRightSpeech() {
  Show(true, rightAnswerStr);
}

void CardSpeechPanel::ShowHold(eCardChoiceStateType type) {
  if (type == TYPE_CHOICESSTATE_LEFT)
    ShowLeftSpeech();
  else if (type == TYPE_CHOICESSTATE_RIGHT)
    ShowRightSpeech();
  else
    HideSpeech();
}

void CardSpeechPanel::Show(bool mirrored, const std::string& text) {
  // PlaceText reads this flag on each update, so the balloon's picture and the text's side, pivot
  // and alignment switch together.
  if (panelBgSprReneder) panelBgSprReneder->flipX = mirrored;
  uiTextObj->enabled = true;
  uiTextObj->text = TextFormat::WithLineBreaks(text);
  MoveBalloon(CardLook::kBalloonShownY, 1);
}

void CardSpeechPanel::HideSpeech() {
  MoveBalloon(CardLook::kBalloonHiddenY, 0);
}

void CardSpeechPanel::MoveBalloon(float y, float textAlpha) {
  World& w = world();
  Node* balloon = &node();
  // Without this, a quick change of hold would leave two tweens pulling the same height towards
  // different ends.
  w.tweens().Kill(balloon);
  w.tweens()
      .To([balloon] { return balloon->localPosition.y; },
          [balloon](float v) { balloon->localPosition.y = v; }, y, CardLook::kBalloonMoveSec)
      .SetEase(Ease::OutCubic)
      .SetTarget(balloon);
  TweenShortcuts::Fade(w, *uiTextObj, textAlpha, CardLook::kBalloonTextFadeSec)
      .SetEase(Ease::OutCubic);
}

void CardSpeechPanel::Update(float) {
  // A card z of 0.1 gives the balloon -0.1, and the text takes the same rotation. Once Fling
  // clears isDoSync, both keep their last local rotation, while PlaceText still follows the
  // position.
  if (isDoSync && cardObj) {
    Quat q = node().localRotation;
    q.z = -cardObj->localRotation.z;
    node().localRotation = q.Normalized();
    textRect_->node().localRotation = node().localRotation;
  }
  PlaceText();
}

void CardSpeechPanel::PlaceText() {
  const WorldTransform t = node().GetWorldTransform();
  const bool mirrored = panelBgSprReneder->flipX;
  // The anchor point beside the balloon's centre, on the side the text grows from.
  const float side =
      mirrored ? -CardLook::kBalloonTextOffsetUnits : CardLook::kBalloonTextOffsetUnits;
  const Vec3 anchor = t.position + Vec3{side, 0, 0};
  Vec2 canvas = translate->WorldPosToCanvasPos(anchor);
  // The shift below is half the height minus a third, so a sixth: a balloon 1.2 units high moves
  // the text by 60 - 40 = 20 on a screen of the reference height, and in proportion on others.
  const float balloonHeight = panelBgSprReneder->DrawnSize().y * std::fabs(t.scale.y);
  const float screenHeight = static_cast<float>(world().screen().heightPx);
  canvas.y += screenHeight / Canvas::kReferenceHeight *
              (100 * balloonHeight * 0.5f + 100 * balloonHeight / -3.0f);
  // The mirrored text box extends right from its anchor, the other one left; the computation of
  // the left edge below relies on this.
  textRect_->pivot = mirrored ? Vec2{0, 1} : Vec2{1, 1};
  uiTextObj->alignment = mirrored ? TextAlign::UpperLeft : TextAlign::UpperRight;
  // A card held far out takes its balloon to the screen's edge: the text stays on the screen.
  const float boxW = textRect_->sizeDelta.x * textRect_->scale();
  const float screenW = static_cast<float>(world().screen().widthPx);
  const float left = mirrored ? canvas.x : canvas.x - boxW;
  // For an unmirrored box 420 wide with its anchor at 300, left is -120, so the anchor moves by
  // 120 to 420. The inner max keeps the upper bound from falling below zero, which std::clamp
  // requires; a box wider than the screen then starts at its left edge.
  canvas.x += std::clamp(left, 0.0f, std::max(0.0f, screenW - boxW)) - left;
  textRect_->SetScreenPosition(canvas);
}
