// An islander's info pop-up: the figure, the name and the introduction, or the price of the
// special information still to buy.
#pragma once

#include "screens/InfoPopup.h"

class CharacterInformation;

class CharacterCardInfoUi final : public InfoPopup {
 public:
  static constexpr const char* kNodeName = "CharacterCardInfoUi";
  const CharacterInformation* castCharInfo = nullptr;  // set by the opener

  // The figure inside infoBoxObj shows the islander.
  void RenewMybesyCharacterHead();

 protected:
  Entry entry() const override;
  UserDataManager::SpecialInfoKind kind() const override {
    return UserDataManager::SpecialInfoKind::Character;
  }
  const char* LockLine() const override { return "이 캐릭터의 정보를 보려면 열쇠가 필요합니다"; }
  ScreenTextBoxes::Box IntroBox() const override { return ScreenTextBoxes::kIntroduce; }
  void BuildInfoBox(Node& box) override;
  void PlayBoughtSound() override;
};
