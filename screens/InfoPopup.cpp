/*
 * Builds and runs the info pop-up that the concrete pop-ups complete through virtual methods.
 * Start builds the widgets once, draws them from entry() and the profile, then listens for key
 * count changes. The Renew methods only update existing widgets, and most of them depend on the
 * isSpecial and isBought flags that RenewSpecialBuyingData refreshes. A successful purchase goes
 * through the same Redraw, so the locked view becomes the open one without rebuilding anything.
 */
#include "screens/InfoPopup.h"

#include "common/Clips.h"
#include "common/TextFormat.h"
#include "engine/core/Ui.h"
#include "engine/core/Widgets.h"
#include "engine/core/World.h"
#include "screens/CollectionLayout.h"
#include "screens/CollectionWidgets.h"
#include "screens/InfoLooks.h"
#include "screens/ScreenKit.h"
#include "screens/ScreenTextBoxes.h"
#include "shell/GameServices.h"
#include "shell/SoundManager.h"

namespace L = CollectionLayout;
namespace W = CollectionWidgets;

UserDataManager& InfoPopup::profile() const {
  return GameServices::getInstance(world())->userData();
}

void InfoPopup::PlaySfx(std::string_view clip) const {
  if (SoundManager* s = SoundManager::existing(world())) s->PlaySfx(clip);
}

void InfoPopup::Start() {
  // Build comes first because Redraw writes into the widgets it creates. The subscription comes
  // last and covers later changes; Redraw has already shown the current count.
  Build();
  Redraw();
  keySubscription_ = profile().keyCntListeners.Subscribe([this] { RenewKeyCnt(); });
}

void InfoPopup::Build() {
  World& w = world();
  if (!node().GetComponent<RectTransform>()) node().AddComponent<RectTransform>().Stretch();
  W::AddBlocker(node(), "Dim", L::kDim);
  Node& panel = W::AddImage(node(), "Panel", W::InGameSprite(w, "panel_popup"), {0, 0},
                            L::kPanelSize, {1, 0.96f, 0.9f, 1})
                    .node();

  Button& close = W::AddButton(panel, "InfoXBtn", W::InGameSprite(w, "btn_close"), L::kInfoCloseAt,
                               {110, 110}, {0.94f, 0.54f, 0.36f, 1});
  close.onClick = [this] { OnXBtn(); };

  W::AddImage(panel, "KeyIcon", W::CollectSprite(w, "img_key_small"), L::kKeyIconAt, {72, 72})
      .raycastTarget = false;
  keyCntText = &W::AddLabel(panel, "KeyCntText", "", L::kKeyCntAt, L::kKeyCntSize,
                            L::kKeyCntFontSize, fontId, L::kInk);
  keyCntText->alignment = TextAlign::MiddleLeft;
  keyCntText->wrap = false;

  nameTextObj = &W::AddLabel(panel, "NameText", "", L::kInfoNameAt, L::kInfoNameSize,
                             L::kInfoNameFontSize, fontId, L::kInk);
  nameTextObj->wrap = false;

  infoBoxObj = &W::AddWidget(panel, "InfoBox", {0.5f, 0.5f}, L::kInfoBoxAt, L::kInfoBoxSize).node();
  // Filled by the concrete pop-up during Build, so whatever it needs for the picture must be set
  // before Start.
  BuildInfoBox(*infoBoxObj);

  Image& lock = W::AddImage(panel, "LockImg", W::CollectSprite(w, "img_padlock"), L::kLockAt,
                            {120, 140}, L::kInk);
  lock.raycastTarget = false;
  lockImgObj = &lock.node();
  const ScreenTextBoxes::Box box = IntroBox();
  introTextObj =
      &W::AddLabel(panel, "IntroText", "", L::kIntroAt, box.size, box.fontSize, fontId, L::kInk);

  Button& buy = W::AddButton(panel, "BuyBtn", W::CollectSprite(w, "btn_buy"), L::kBuyAt,
                             L::kBuySize, {0.94f, 0.54f, 0.36f, 1});
  buy.onClick = [this] { OnBuyBtn(); };
  buyBtnObj = &buy.node();
  W::AddImage(*buyBtnObj, "KeyIcon", W::CollectSprite(w, "img_key_small"), {-90, 0}, {72, 72})
      .raycastTarget = false;
  Text& price = W::AddLabel(*buyBtnObj, "PriceText", "", {40, 0}, {200, 110}, L::kBuyFontSize,
                            fontId, L::kInk);
  price.wrap = false;

  keyShortText = &W::AddLabel(panel, "KeyShortText", "", L::kShortAt, L::kShortSize,
                              L::kShortFontSize, fontId, L::kShortColor);
  // Hidden until a purchase fails for want of keys.
  keyShortText->node().SetActive(false);

  Button& video = W::AddButton(panel, "VideoBtn", W::CollectSprite(w, "btn_buy"), L::kVideoAt,
                               L::kVideoSize, {0.94f, 0.54f, 0.36f, 1});
  video.onClick = [this] {
    PlaySfx(Clips::click_sfx);
    if (onWantKeys) onWantKeys();
  };
  W::AddLabel(video.node(), "Label", "광고 보고 열쇠 받기", {0, 0}, L::kVideoSize,
              L::kVideoFontSize, fontId, L::kInk)
      .wrap = false;
  videoBtnObj = &video.node();
  videoBtnObj->SetActive(false);
}

void InfoPopup::Redraw() {
  // Has to run first: the introduction, padlock and buy button below are chosen by the flags it
  // sets.
  RenewSpecialBuyingData();
  RenewKeyCnt();
  RenewNameText();
  RenewIntroText();
  RenewLockImage();
  RenewBuyBtn();
  world().RequestRedraw();
}

void InfoPopup::RenewSpecialBuyingData() {
  const Entry e = entry();
  isSpecial = e.isSpecial;
  // An ordinary entry never counts as bought, and the profile isn't asked about it.
  isBought = isSpecial && profile().IsSpecialInfoBought(kind(), e.id);
}

void InfoPopup::RenewKeyCnt() {
  // The count may be renewed before Build has made the label; then there is nothing to update.
  if (!keyCntText) return;
  keyCntText->text = TextFormat::GroupThousands(profile().keyCnt);
  world().RequestRedraw();
}

void InfoPopup::RenewNameText() {
  const Entry e = entry();
  // entry() must supply a name, as the pointer is followed without a check. The same holds for
  // introduce when the text is open.
  nameTextObj->text = *e.name;
  nameTextObj->color = InfoLooks::NameColor(e.isSpecial);
}

void InfoPopup::RenewIntroText() {
  RectTransform* rt = introTextObj->node().GetComponent<RectTransform>();
  // Ordinary and bought entries show their introduction; a special entry not yet bought shows the
  // lock line at its own position. Both branches set the position, so the label moves back after a
  // purchase.
  if (!isSpecial || isBought) {
    introTextObj->text = TextFormat::WithLineBreaks(*entry().introduce);
    rt->anchoredPosition = L::kIntroAt;
  } else {
    introTextObj->text = LockLine();
    rt->anchoredPosition = L::kLockLineAt;
  }
}

void InfoPopup::RenewLockImage() {
  lockImgObj->SetActive(isSpecial && !isBought);
}

void InfoPopup::RenewBuyBtn() {
  const bool show = isSpecial && !isBought;
  buyBtnObj->SetActive(show);
  if (Node* price = buyBtnObj->Find("PriceText"))
    price->GetComponent<Text>()->text = std::to_string(entry().keyCost);
  // The video button needs both a locked entry and a handler in onWantKeys. A handler set after
  // Start shows its button only at the next renewal.
  videoBtnObj->SetActive(show && static_cast<bool>(onWantKeys));
  // Clears a shortage message left by an earlier failed try once the entry is open.
  if (!show) keyShortText->node().SetActive(false);
}

void InfoPopup::OnBuyBtn() {
  const Entry e = entry();
  const UserDataManager::Purchase purchase =
      profile().BuySpecialInfo(kind(), e.id, e.isSpecial, e.keyCost);
  using Result = UserDataManager::Purchase::Result;
  // Nothing was bought, so there is no sound, redraw or call-back.
  if (purchase.result == Result::AlreadyOpen) return;
  if (purchase.result == Result::ShortOfKeys) {
    PlaySfx(Clips::keylock_sfx);
    keyShortText->text = "열쇠가 부족합니다 (" + std::to_string(purchase.missingKeys) + "개 필요)";
    keyShortText->node().SetActive(true);
    world().RequestRedraw();
    return;
  }
  PlayBoughtSound();
  // Reads the bought flag again from the profile, which swaps the lock line for the introduction
  // and hides both buttons. The opener's call-back runs last, when the pop-up already shows its
  // new state.
  Redraw();
  if (onKeyBuyCallBack) onKeyBuyCallBack(e.id);
}

void InfoPopup::OnXBtn() {
  // A second tap can arrive while the node is still waiting to be removed; it must not click or
  // destroy again.
  if (node().pendingDestroy()) return;
  // The listener holds this object, so it is dropped before the pop-up goes and later key changes
  // no longer reach it.
  keySubscription_.Reset();
  PlaySfx(Clips::click_sfx);
  world().Destroy(node());
}
