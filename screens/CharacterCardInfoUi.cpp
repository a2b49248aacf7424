/*
 * Supplies the islander's side of the shared info pop-up: the entry's data, the figure in the info
 * box and the sound of a purchase. All of it reads castCharInfo, which the opener must set first.
 */
#include "screens/CharacterCardInfoUi.h"

#include "common/Check.h"
#include "common/Clips.h"
#include "content/AssetManager.h"
#include "content/CharacterInformation.h"
#include "engine/core/Ui.h"
#include "engine/core/World.h"
#include "figure/RivudiCharacterUi.h"
#include "screens/CollectionLayout.h"
#include "shell/GameServices.h"

// The entry points at the record's own strings, so the record must outlive it.
InfoPopup::Entry CharacterCardInfoUi::entry() const {
  LI_CHECK(castCharInfo, "the opener sets the islander before the pop-up starts");
  return {castCharInfo->id, &castCharInfo->name, &castCharInfo->introduceStr,
          castCharInfo->isSpecial, castCharInfo->keyCost};
}

void CharacterCardInfoUi::BuildInfoBox(Node& box) {
  World& w = world();
  Node& holder = box.AddChild("FigureHolder");
  holder.AddComponent<RectTransform>().sizeDelta = {320, 480};
  // The figure keeps its 320 x 480 layout and is scaled evenly to the box's height; a box 960 high
  // would give 2.
  const float scale = CollectionLayout::kInfoBoxSize.y / 480.0f;
  holder.localScale = {scale, scale, 1};
  RivudiCharacterUi::Create(holder,
                            {&w.atlases(), GameServices::getInstance(w)->assets().characterAtlas});
  RenewMybesyCharacterHead();
}

// Looks for the figure through infoBoxObj, so BuildInfoBox can dress it only if that is already
// set.
void CharacterCardInfoUi::RenewMybesyCharacterHead() {
  if (!infoBoxObj) return;
  if (auto* figure = infoBoxObj->GetComponentInChildren<RivudiCharacterUi>())
    figure->ApplyCharInfomation(*castCharInfo, true, true);
}

void CharacterCardInfoUi::PlayBoughtSound() {
  PlaySfx(Clips::keyunlock_sfx);
}
