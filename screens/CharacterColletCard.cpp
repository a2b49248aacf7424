/*
 * Shows one islander as a collection card. Create lays out the widgets once, and SetCard then
 * binds an islander and a lock state, and can be called again on the same card to change either.
 * The renew methods refresh the name plate and info button from the bound islander, so they need a
 * SetCard first. A tap on the info button is passed up the node tree to the screen that holds the
 * card, which opens the pop-up.
 */
#include "screens/CharacterColletCard.h"

#include "common/Clips.h"
#include "content/AssetManager.h"
#include "content/CharacterInformation.h"
#include "content/Statics.h"
#include "engine/core/Ui.h"
#include "engine/core/Widgets.h"
#include "engine/core/World.h"
#include "figure/RivudiCharacterUi.h"
#include "persistence/UserDataManager.h"
#include "screens/CharacterCollectCardInfoBtn.h"
#include "screens/CharacterColletionUi.h"
#include "screens/CollectionLayout.h"
#include "screens/CollectionWidgets.h"
#include "screens/InfoLooks.h"
#include "screens/NewCharacterCollectionUi.h"
#include "shell/GameServices.h"
#include "shell/SoundManager.h"

namespace L = CollectionLayout;
namespace W = CollectionWidgets;

CharacterColletCard& CharacterColletCard::Create(Node& cardNode, uint32_t fontId) {
  World& w = *cardNode.world();
  CharacterColletCard& card = cardNode.AddComponent<CharacterColletCard>();
  card.face_ = &cardNode.AddComponent<Image>();
  card.lockSpr = W::CollectSprite(w, "img_card_lock");
  card.unlockSpr = W::CollectSprite(w, "img_card_unlock");

  RectTransform& holder = W::AddWidget(cardNode, "Figure", {0.5f, 0.5f}, L::kFigureAt, {320, 480});
  holder.node().localScale = {L::kFigureScale, L::kFigureScale, 1};
  holder.node().AddComponent<UiComposedGroup>();  // eleven layers drawn as one picture
  card.figureHolder_ = &holder.node();

  Image& plate = W::AddImage(cardNode, "NameBg", W::CollectSprite(w, "img_name_plate"),
                             L::kNamePlateAt, L::kNamePlateSize);
  plate.raycastTarget = false;
  card.nameBgObj = &plate.node();
  card.nameTextObj = &W::AddLabel(plate.node(), "NameText", "", {0, 0},
                                  {L::kNamePlateSize.x - 20, L::kNamePlateSize.y}, L::kNameFontSize,
                                  fontId, {1, 1, 1, 1});
  card.nameTextObj->wrap = false;
  // The tap handler refers to this component, which sits on the button's parent node.
  card.infoBtnObj =
      &CharacterCollectCardInfoBtn::Create(cardNode, fontId, [&card] { card.OnInfoBtn(); });
  return card;
}

// Keeps a pointer to charInfo, not a copy, so the record must outlive the card or the next
// SetCard.
void CharacterColletCard::SetCard(int id, bool isUnlock_, const CharacterInformation& charInfo) {
  (void)id;
  isUnlock = isUnlock_;
  castCharInfo = &charInfo;
  face_->sprite = isUnlock ? unlockSpr : lockSpr;
  // Stands in for a missing face sprite: a pale card when unlocked, a dark one when locked.
  if (!face_->sprite) face_->color = isUnlock ? Color{1, 0.96f, 0.9f, 1} : L::kInk;
  figureHolder_->SetActive(isUnlock);
  nameBgObj->SetActive(isUnlock);
  infoBtnObj->node().SetActive(isUnlock);
  if (isUnlock) {
    nameTextObj->text = charInfo.name;
    // The figure is built the first time the card is shown unlocked, so a card that stays locked
    // never makes one. Later calls reuse it and only dress it anew.
    if (!rivudiCharacterUiObj) {
      World& w = world();
      rivudiCharacterUiObj = &RivudiCharacterUi::Create(
          *figureHolder_, {&w.atlases(), GameServices::getInstance(w)->assets().characterAtlas});
    }
    rivudiCharacterUiObj->ApplyCharInfomation(charInfo, true, true);
    RenewSpecialColor();
    RenewInfoBtn();
  } else {
    nameTextObj->text.clear();
  }
  world().RequestRedraw();
}

void CharacterColletCard::RenewSpecialColor() {
  InfoLooks::ApplyNamePlate(*nameBgObj, *nameTextObj, castCharInfo->isSpecial);
}

// Asks the profile each time instead of storing the answer, so one call after a purchase is enough
// to pick it up.
void CharacterColletCard::RenewInfoBtn() {
  const bool bought = GameServices::getInstance(world())->userData().IsSpecialInfoBought(
      UserDataManager::SpecialInfoKind::Character, castCharInfo->id);
  InfoLooks::ApplyInfoBtn(*infoBtnObj, castCharInfo->isSpecial, bought, castCharInfo->keyCost);
}

void CharacterColletCard::OnInfoBtn() {
  if (!isUnlock || !castCharInfo) return;
  Node* n = node().parent();
  // Climbs to the nearest ancestor with the wanted screen. isNewCharacterLayer decides which of
  // the two screen types counts, and the other is passed over. If the climb reaches the root
  // without a match, no pop-up opens, yet the click below still sounds.
  for (; n; n = n->parent()) {
    if (isNewCharacterLayer) {
      if (auto* screen = n->GetComponent<NewCharacterCollectionUi>()) {
        screen->OnCharacterCardInfoKeyBtn(*castCharInfo);
        break;
      }
    } else if (auto* screen = n->GetComponent<CharacterColletionUi>()) {
      screen->OnCharacterCardInfoKeyBtn(*castCharInfo);
      break;
    }
  }
  if (SoundManager* s = SoundManager::existing(world())) s->PlaySfx(Clips::click_sfx);
}
