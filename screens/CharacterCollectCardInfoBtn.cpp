/*
 * Builds a card's info button and switches it between three looks made from the same parts: one
 * image, one price label and one key mark. The public setters choose sprite, tint and price
 * visibility, and Apply puts them in place together so that the parts can't disagree. The price's
 * number is separate: SetKeyCost writes it whether or not the label is showing.
 */
#include "screens/CharacterCollectCardInfoBtn.h"

#include "common/TextFormat.h"
#include "content/Statics.h"
#include "engine/core/Ui.h"
#include "engine/core/Widgets.h"
#include "engine/core/World.h"
#include "screens/CollectionLayout.h"
#include "screens/CollectionWidgets.h"
#include "screens/ScreenKit.h"

namespace L = CollectionLayout;
namespace W = CollectionWidgets;

CharacterCollectCardInfoBtn& CharacterCollectCardInfoBtn::Create(Node& card, uint32_t fontId,
                                                                 std::function<void()> onTap) {
  RectTransform& rt = W::AddWidget(card, kNodeName, {1, 1}, L::kInfoBtnFromTopRight, {150, 150});
  Node& node = rt.node();
  node.localScale = {L::kInfoBtnScale, L::kInfoBtnScale, 1};
  Image& image = node.AddComponent<Image>();
  Button& button = node.AddComponent<Button>();
  button.targetGraphic = &image;
  button.onClick = std::move(onTap);
  CharacterCollectCardInfoBtn& info = node.AddComponent<CharacterCollectCardInfoBtn>();
  info.castBtnImg = &image;
  info.button = &button;
  // The price sits on the tag, right of the key drawn at its left end.
  Text& cost =
      AddTextWidget(node, "KeyCostText", {0, 0}, {0, 0}, L::kKeyCostFontSize, fontId, L::kInk);
  RectTransform* costRect = cost.node().GetComponent<RectTransform>();
  // The label stretches with the tag, from 32% of its width to the right edge. On a tag 150 wide
  // that span is 48 to 150; the size of -20 and shift of -10 then trim it, for a centred pivot, to
  // 48 to 130, so only the right side gains a margin.
  costRect->anchorMin = {0.32f, 0};
  costRect->anchorMax = {1, 1};
  costRect->sizeDelta = {-20, 0};
  costRect->anchoredPosition = {-10, 4};
  cost.wrap = false;
  info.keyCostObj = &cost;
  RectTransform& key = W::AddWidget(node, "KeyMark", {0, 0.5f}, {24, 0}, {72, 72});
  key.pivot = {0, 0.5f};
  Image& keyImage = key.node().AddComponent<Image>();
  keyImage.sprite = W::CollectSprite(*card.world(), "img_key_small");
  // Keeps the mark from taking taps meant for the button's image beneath it.
  keyImage.raycastTarget = false;
  // Comes last because Apply dereferences the image and the label, and hides the key mark only if
  // it already exists.
  info.SetNormalInfoBtn();
  return info;
}

void CharacterCollectCardInfoBtn::Apply(const char* sprite, const Color& tint, bool showCost,
                                        Look look) {
  World& w = world();
  castBtnImg->sprite = W::InGameSprite(w, sprite);
  castBtnImg->color = tint;
  // Without a sprite there is no native size to take, so the button keeps the size it had.
  if (castBtnImg->sprite) castBtnImg->SetNativeSize();
  // The key mark of the tag is drawn at its left end; the tag needs no other key.
  if (Node* key = node().Find("KeyMark")) key->SetActive(showCost);
  keyCostObj->node().SetActive(showCost);
  look_ = look;
  w.RequestRedraw();
}

void CharacterCollectCardInfoBtn::SetNormalInfoBtn() {
  // The key mark in its own colours: a black tint would leave a hole in the card.
  Apply("btn_keypoint", Statics::TransFloatRGB(255, 255, 255, 255), false, Look::Normal);
}

// Shows the label but leaves its text alone; the number comes from SetKeyCost.
void CharacterCollectCardInfoBtn::SetSpecialUnBoughtInfoBtn() {
  Apply("img_key_bg", Statics::TransFloatRGB(255, 255, 255, 255), true, Look::SpecialUnBought);
}

// Shares its sprite with the normal look, so the gold tint is all that tells them apart on screen.
void CharacterCollectCardInfoBtn::SetSpecialBoughtInfoBtn() {
  Apply("btn_keypoint", Statics::TransFloatRGB(255, 181, 39, 255), false, Look::SpecialBought);
}

void CharacterCollectCardInfoBtn::SetKeyCost(int cost) {
  keyCostObj->text = TextFormat::GroupThousands(cost);
  world().RequestRedraw();
}
