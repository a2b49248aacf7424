/*
 * Shows one clue as a collection card, with a fixed set of widgets that SetCard fills according to
 * whether the clue is found. Both the picture and the info button are refreshed from the stored
 * lock state and clue, so SetCard must come before either renew method. A tap on the button
 * travels up the node tree to the clue collection, which opens the pop-up.
 */
#include "screens/ClueCollectCardUI.h"

#include "common/Clips.h"
#include "content/ClueInformation.h"
#include "engine/core/Ui.h"
#include "engine/core/World.h"
#include "persistence/UserDataManager.h"
#include "screens/CharacterCollectCardInfoBtn.h"
#include "screens/ClueCollectionUi.h"
#include "screens/CollectionLayout.h"
#include "screens/CollectionWidgets.h"
#include "screens/InfoLooks.h"
#include "screens/ScreenTextBoxes.h"
#include "shell/GameServices.h"
#include "shell/SoundManager.h"

namespace L = CollectionLayout;
namespace W = CollectionWidgets;

ClueCollectCardUI& ClueCollectCardUI::Create(Node& cardNode, uint32_t fontId) {
  World& w = *cardNode.world();
  ClueCollectCardUI& card = cardNode.AddComponent<ClueCollectCardUI>();
  Image& frame = cardNode.AddComponent<Image>();
  frame.sprite = W::CollectSprite(w, "img_clue_frame");
  if (!frame.sprite) frame.color = {1, 0.96f, 0.9f, 1};
  // Starts without a sprite; RenewCardImg chooses one when SetCard runs.
  card.cardImg =
      &W::AddImage(cardNode, "Picture", {}, L::kCluePictureAt, L::kCluePictureSize, L::kInk);
  card.cardImg->raycastTarget = false;
  const ScreenTextBoxes::Box box = ScreenTextBoxes::kClueName;
  card.nameTextObj = &W::AddLabel(cardNode, "NameText", "", {0, L::kClueNameFromCentre}, box.size,
                                  box.fontSize, fontId, L::kInk);
  card.nameTextObj->wrap = false;
  card.infoBtnObj =
      &CharacterCollectCardInfoBtn::Create(cardNode, fontId, [&card] { card.OnInfoBtn(); });
  return card;
}

void ClueCollectCardUI::SetCard(int id, bool isUnlock_, const ClueInformation& clueInfo) {
  (void)id;
  isUnlock = isUnlock_;
  castClueInfo = &clueInfo;
  // Reads isUnlock and castClueInfo, so both are assigned above it. The card keeps only the clue's
  // address, and the record must stay alive.
  RenewCardImg();
  // The name label stays visible on a locked card, with question marks in place of the name.
  nameTextObj->text = isUnlock ? clueInfo.name : "???";
  infoBtnObj->node().SetActive(isUnlock);
  if (isUnlock) RenewInfoBtn();
  world().RequestRedraw();
}

void ClueCollectCardUI::RenewCardImg() {
  cardImg->sprite = W::CollectSprite(world(), ThumbnailName(isUnlock, castClueInfo->id).c_str());
  // White leaves the picture in its own colours; without a sprite the area is filled with ink
  // instead.
  cardImg->color = cardImg->sprite ? Color{1, 1, 1, 1} : L::kInk;
}

// A found clue with id 7 gives "img_clue_thumb_7"; every clue not yet found shares the one card
// back, whatever its id.
std::string ClueCollectCardUI::ThumbnailName(bool isUnlock, int id) {
  return isUnlock ? "img_clue_thumb_" + std::to_string(id) : "img_clue_thumb_back";
}

void ClueCollectCardUI::RenewInfoBtn() {
  const bool bought = GameServices::getInstance(world())->userData().IsSpecialInfoBought(
      UserDataManager::SpecialInfoKind::Clue, castClueInfo->id);
  InfoLooks::ApplyInfoBtn(*infoBtnObj, castClueInfo->isSpecial, bought, castClueInfo->keyCost);
}

// The button is hidden on locked cards, and this check also covers a direct call. The click sounds
// even if no clue collection is found above the card.
void ClueCollectCardUI::OnInfoBtn() {
  if (!isUnlock || !castClueInfo) return;
  for (Node* n = node().parent(); n; n = n->parent()) {
    if (auto* screen = n->GetComponent<ClueCollectionUi>()) {
      screen->OnClueCardInfoKeyBtn(*castClueInfo);
      break;
    }
  }
  if (SoundManager* s = SoundManager::existing(world())) s->PlaySfx(Clips::click_sfx);
}
