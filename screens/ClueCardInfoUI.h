// A clue's info pop-up: the clue's picture, its name and its text, or the price of the
// special information still to buy.
#pragma once

#include "screens/InfoPopup.h"

class ClueInformation;

class ClueCardInfoUI final : public InfoPopup {
 public:
  static constexpr const char* kNodeName = "ClueCardInfoUI";
  const ClueInformation* castClueInfo = nullptr;  // set by the opener

 protected:
  Entry entry() const override;
  UserDataManager::SpecialInfoKind kind() const override {
    return UserDataManager::SpecialInfoKind::Clue;
  }
  const char* LockLine() const override { return "이 실마리의 정보를 보려면 열쇠가 필요합니다"; }
  ScreenTextBoxes::Box IntroBox() const override { return ScreenTextBoxes::kClueText; }
  void BuildInfoBox(Node& box) override;
  void PlayBoughtSound() override;
};
