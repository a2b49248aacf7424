/*
 * Fills the islander overlay when it starts: a card for each id in the fixed range, then the
 * layout, the collection rate and a hint that depends on whether anyone is still locked.
 */
#include "screens/CharacterColletionUi.h"

#include "content/CharacterInfoDataParser.h"
#include "content/ParseDataManager.h"
#include "engine/core/Ui.h"
#include "persistence/UserDataManager.h"
#include "screens/CollectionLayout.h"
#include "screens/CollectionProgress.h"
#include "shell/GameServices.h"

namespace L = CollectionLayout;

CharacterColletionUi& CharacterColletionUi::Open(Node& canvas, uint32_t fontId) {
  return OpenOnce<CharacterColletionUi>(canvas, kNodeName, fontId);
}

void CharacterColletionUi::GenerateCharacterColletCardObjList() {
  // Start calls this, and the method is public too; a second pass would add every card again.
  if (generated_) return;
  generated_ = true;
  caseCharacterInfoDataParser = services().tables().characterInfoDataParser.get();
  const UserDataManager& profile = services().userData();
  bool anyLocked = false;
  for (int id = kFirstId; id <= kLastId; ++id) {
    // An id absent from the profile counts as locked, just like one stored as false.
    auto it = profile.characterUnlockDataDic.find(id);
    const bool unlocked = it != profile.characterUnlockDataDic.end() && it->second;
    anyLocked |= !unlocked;
    AddCharacterCard(id, unlocked, caseCharacterInfoDataParser->GetCharacterInformation(id));
  }
  // Runs once all the cards exist, since it places them together.
  LayoutCards(L::kCharCardSize, L::kCharColumns, L::kCharRowGap);
  rateLabel->text =
      "섬사람 도감 " + std::to_string(CollectionProgress::CharacterPercent(profile)) + "%";
  hintLabel->text =
      anyLocked ? "승리하면 새로운 섬사람을 만날 수 있습니다" : "모든 섬사람을 만났습니다";
}
