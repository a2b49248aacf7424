/*
 * Fills the clue overlay from the clue table when it starts, and connects each card to its info
 * pop-up. A tap on a card's button arrives at OnClueCardInfoKeyBtn; a purchase in the pop-up comes
 * back by id to refresh that card's button.
 */
#include "screens/ClueCollectionUi.h"

#include "content/ClueInfoDataParser.h"
#include "content/ParseDataManager.h"
#include "engine/core/Ui.h"
#include "persistence/UserDataManager.h"
#include "screens/ClueCardInfoUI.h"
#include "screens/ClueCollectCardUI.h"
#include "screens/CollectionLayout.h"
#include "screens/CollectionProgress.h"
#include "shell/GameServices.h"

namespace L = CollectionLayout;

ClueCollectionUi& ClueCollectionUi::Open(Node& canvas, uint32_t fontId) {
  return OpenOnce<ClueCollectionUi>(canvas, kNodeName, fontId);
}

void ClueCollectionUi::GenerateClueCollectCardObjList() {
  if (generated_) return;
  generated_ = true;
  castClueInfoDataParser = services().tables().clueInfoDataParser.get();
  const UserDataManager& profile = services().userData();
  bool anyLocked = false;
  int made = 0;
  for (const auto& row : castClueInfoDataParser->clueInfoDic()) {
    // The count is compared before it is raised: rows 1 to 24 see 0 to 23 and get a card, and a
    // 25th sees 24 and ends the loop.
    if (made++ == kMaxCards) break;
    const bool unlocked = profile.IsClueUnlocked(row.id);
    anyLocked |= !unlocked;
    ClueCollectCardUI::Create(AddCardNode(row.id), fontId).SetCard(row.id, unlocked, *row.record);
  }
  LayoutCards(L::kClueCardSize, L::kClueColumns, L::kClueRowGap);
  rateLabel->text = "실마리 도감 " + std::to_string(CollectionProgress::CluePercent(profile)) + "%";
  hintLabel->text =
      anyLocked ? "섬사람과 이야기하다 보면 실마리를 얻습니다" : "모든 실마리를 모았습니다";
}

void ClueCollectionUi::OnClueCardInfoKeyBtn(const ClueInformation& clueInfo) {
  auto* popup = BeginInfoPopup<ClueCardInfoUI>(ClueCardInfoUI::kNodeName);
  // No pop-up to fill means nothing to do. Otherwise the clue is set at once, because the pop-up's
  // entry check requires it.
  if (!popup) return;
  popup->castClueInfo = &clueInfo;
  popup->onKeyBuyCallBack = [this](int id) { RenewClueCard(id); };
}

// An id without a card, such as a clue beyond the first 24, is ignored. Only the button changes,
// as buying information doesn't alter the picture.
void ClueCollectionUi::RenewClueCard(int id) {
  auto it = cardObjDic.find(id);
  if (it == cardObjDic.end()) return;
  if (auto* card = it->second->GetComponent<ClueCollectCardUI>()) card->RenewInfoBtn();
}
