/*
 * Supplies the clue's side of the shared info pop-up: its entry, picture and purchase sound, all
 * taken from the clue the opener has set.
 */
#include "screens/ClueCardInfoUI.h"

#include "common/Check.h"
#include "common/Clips.h"
#include "content/ClueInformation.h"
#include "engine/core/Ui.h"
#include "screens/CollectionLayout.h"
#include "screens/CollectionWidgets.h"

// Name and text are passed as pointers into the clue record, which must outlive the entry.
InfoPopup::Entry ClueCardInfoUI::entry() const {
  LI_CHECK(castClueInfo, "the opener sets the clue before the pop-up starts");
  return {castClueInfo->id, &castClueInfo->name, &castClueInfo->introduce, castClueInfo->isSpecial,
          castClueInfo->keyCost};
}

void ClueCardInfoUI::BuildInfoBox(Node& box) {
  Image& picture = CollectionWidgets::AddImage(
      box, "CluePicture", CollectionWidgets::Picture(world(), castClueInfo->GetImgPath()), {0, 0},
      CollectionLayout::kInfoPictureSize, CollectionLayout::kInk);
  // Leaves taps to whatever lies beneath the picture.
  picture.raycastTarget = false;
}

void ClueCardInfoUI::PlayBoughtSound() {
  PlaySfx(Clips::click_sfx);
}
