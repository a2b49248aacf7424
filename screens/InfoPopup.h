// The info pop-up of a collection entry, over its collection: the name, the entry's picture
// or figure, the introduction (or, for special information not bought, the padlock and a
// line asking for keys), the buy button "BuyBtn" with the price, the key count, and the close
// button "InfoXBtn". A purchase reads the profile at the tap; too few keys shows
// "KeyShortText". The character and clue pop-ups fill in what differs.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "common/ListenerList.h"
#include "engine/core/Node.h"
#include "persistence/UserDataManager.h"
#include "screens/ScreenTextBoxes.h"

class Image;
class Text;

class InfoPopup : public Component {
 public:
  uint32_t fontId = 1;
  // Set by the opener: runs with the entry's id after a purchase.
  std::function<void(int)> onKeyBuyCallBack;
  // Set: a button "VideoBtn" offers a way to more keys.
  std::function<void()> onWantKeys;

  Text* keyCntText = nullptr;
  Node* infoBoxObj = nullptr;
  Text* nameTextObj = nullptr;
  Text* introTextObj = nullptr;
  Node* lockImgObj = nullptr;
  Node* buyBtnObj = nullptr;
  Text* keyShortText = nullptr;
  Node* videoBtnObj = nullptr;
  bool isSpecial = false;
  bool isBought = false;

  // Builds and draws the pop-up and starts following the key count.
  void Start() override;

  void OnBuyBtn();
  // Stops following the key count, plays the click and closes the pop-up.
  void OnXBtn();

  void RenewSpecialBuyingData();
  void RenewKeyCnt();
  void RenewNameText();
  void RenewIntroText();
  void RenewLockImage();
  void RenewBuyBtn();

  bool followsKeyCnt() const { return keySubscription_.active(); }

 protected:
  struct Entry {
    int id = 0;
    const std::string* name = nullptr;
    const std::string* introduce = nullptr;
    bool isSpecial = false;
    int keyCost = 0;
  };
  virtual Entry entry() const = 0;
  virtual UserDataManager::SpecialInfoKind kind() const = 0;
  virtual const char* LockLine() const = 0;
  // The box the introduction is laid out in.
  virtual ScreenTextBoxes::Box IntroBox() const = 0;
  // The picture above the text: the figure, or the clue's picture.
  virtual void BuildInfoBox(Node& box) = 0;
  virtual void PlayBoughtSound() = 0;

  UserDataManager& profile() const;
  void PlaySfx(std::string_view clip) const;

 private:
  void Build();
  void Redraw();

  ListenerList<>::Subscription keySubscription_;
};
