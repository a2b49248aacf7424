/*
 * Makes one islander's card for the credits strip and fills it in. Create builds the frame,
 * figure, name and balloon and stores pointers to the parts that change. SetCharacterInfo and
 * SetTalkAbove write through those pointers, so they need a card that came from Create, which
 * leaves the name and the talk to SetCharacterInfo.
 */
#include "screens/EndingCreditCharacterCard.h"

#include "content/CharacterInformation.h"
#include "engine/core/Ui.h"
#include "engine/core/Widgets.h"
#include "engine/core/World.h"
#include "figure/RivudiCharacterUi.h"
#include "screens/ScreenTextBoxes.h"

namespace {
constexpr Color kInk{0.24f, 0.17f, 0.18f, 1};
constexpr Color kCream{1.0f, 0.96f, 0.90f, 1};
constexpr float kFigureY = 90;
constexpr float kNameY = -390;
constexpr Vec2 kNameSize{460, 90};
constexpr float kNameFontSize = 60;

SpriteHandle Sprite(World& w, const char* name) {
  return w.atlases().Find(w.atlases().AtlasId(EndingCreditCharacterCard::kAtlas), name);
}
}  // namespace

EndingCreditCharacterCard& EndingCreditCharacterCard::Create(Node& parent, uint32_t fontId) {
  World& w = *parent.world();
  Node& node = parent.AddChild("CreditCard");
  auto& rt = node.AddComponent<RectTransform>();
  rt.anchorMin = rt.anchorMax = {0, 0.5f};
  rt.pivot = {0, 0.5f};
  rt.sizeDelta = kSize;

  Node& frame = node.AddChild("Frame");
  frame.AddComponent<RectTransform>().Stretch();
  Image& frameImage = frame.AddComponent<Image>();
  frameImage.sprite = Sprite(w, "img_credit_card");
  if (!frameImage.sprite) frameImage.color = kCream;

  Node& holder = node.AddChild("Figure");
  auto& holderRt = holder.AddComponent<RectTransform>();
  holderRt.anchoredPosition = {0, kFigureY};
  holderRt.sizeDelta = {320, 480};
  // Scaling the holder resizes the figure as a whole, so its layers keep their places relative to
  // each other.
  holder.localScale = {kFigureScale, kFigureScale, 1};
  holder.AddComponent<UiComposedGroup>();  // eleven layers drawn as one picture

  auto& card = node.AddComponent<EndingCreditCharacterCard>();
  card.rivudiCharacterUiObj =
      &RivudiCharacterUi::Create(holder, {&w.atlases(), w.atlases().AtlasId("character")});
  card.nameText = &AddTextWidget(node, "Name", {0, kNameY}, kNameSize, kNameFontSize, fontId, kInk);
  card.nameText->wrap = false;

  namespace B = ScreenTextBoxes;
  Node& balloon = node.AddChild("Talk");
  balloon.AddComponent<RectTransform>().sizeDelta = kBalloonSize;
  balloon.AddComponent<Image>();
  card.balloon_ = &balloon;
  // The text is a child of the balloon, so it moves along when SetTalkAbove changes sides.
  card.talkText = &AddTextWidget(balloon, "TalkText", {0, 0}, B::kClosingTalk.size,
                                 B::kClosingTalk.fontSize, fontId, kInk);
  // Gives the balloon its first place and sprite, so it has to come after balloon_ is set and the
  // Image is added.
  card.SetTalkAbove(true);
  return card;
}

void EndingCreditCharacterCard::SetTalkAbove(bool above) {
  World& w = world();
  // Measured from centre to centre: half the card, the gap, then half the balloon, which leaves
  // exactly kBalloonGap between their edges. The negated value mirrors this below the card.
  const float y = kSize.y / 2 + kBalloonGap + kBalloonSize.y / 2;
  balloon_->GetComponent<RectTransform>()->anchoredPosition = {0, above ? y : -y};
  Image& image = *balloon_->GetComponent<Image>();
  image.sprite = Sprite(w, above ? "img_credit_balloon_down" : "img_credit_balloon_up");
  if (!image.sprite) image.color = kCream;
}

void EndingCreditCharacterCard::SetCharacterInfo(const CharacterInformation& info) {
  // Only the address is kept, so info must outlive the card; the two texts are written into the
  // labels here.
  charInfo = &info;
  rivudiCharacterUiObj->ApplyCharInfomation(info, true, true);
  talkText->text = info.closingTalk;
  nameText->text = info.name;
}
