/*
 * Builds the overlay's frame, keeps its cards and decides which of them are active. BuildFrame
 * comes first, since it makes the scroll content that AddCardNode puts cards under. A derived
 * screen then adds its cards and calls LayoutCards, which places them, stores the cell, columns
 * and gap, and runs Update once so that cards out of reach start inactive. Update keeps working
 * from those stored numbers, so cards added later need another LayoutCards.
 */
#include "screens/CollectionScreen.h"

#include "screens/InfoPopup.h"

#include "common/Clips.h"
#include "engine/core/Ui.h"
#include "engine/core/Widgets.h"
#include "engine/core/World.h"
#include "screens/CharacterCardInfoUi.h"
#include "screens/CharacterColletCard.h"
#include "screens/CollectionLayout.h"
#include "screens/CollectionWidgets.h"
#include "shell/GameServices.h"
#include "shell/SoundManager.h"

namespace L = CollectionLayout;
namespace W = CollectionWidgets;

GameServices& CollectionScreen::services() const {
  return *GameServices::getInstance(world());
}

SoundManager* CollectionScreen::sound() const {
  return SoundManager::existing(world());
}

void CollectionScreen::OnXBtn() {
  // A second press before the node is gone would otherwise repeat the click and the request to
  // destroy it.
  if (node().pendingDestroy()) return;
  if (SoundManager* s = sound()) s->PlaySfx(Clips::click_sfx);
  world().Destroy(node());
}

void CollectionScreen::BuildFrame() {
  World& w = *node().world();
  node().AddComponent<RectTransform>().Stretch();
  W::AddBlocker(node(), "Ground", L::kGround);

  const W::Scroll scroll =
      W::AddVerticalScroll(node(), L::kHeaderHeight, L::kGridBottom, L::kGridSide);
  scrollView = &scroll.view;
  scrollContentObj = &scroll.content;
  // 1242 - 2 * 50 = 1142, the view's width on a screen of the reference width.
  contentWidth_ = Canvas::kReferenceWidth - 2 * L::kGridSide;

  // Along the top edge, over the grid's top margin.
  RectTransform& header = W::AddWidget(node(), "Header", {0.5f, 1}, {0, 0}, {0, L::kHeaderHeight});
  // The anchors now span the parent's width, so a size of 0 across means no inset: the header is
  // as wide as the screen and still 400 high.
  header.anchorMin = {0, 1};
  header.anchorMax = {1, 1};
  Image& headerImage = header.node().AddComponent<Image>();
  headerImage.sprite = W::CollectSprite(w, "img_collect_header");
  if (!headerImage.sprite) headerImage.color = L::kGround;

  rateLabel = &W::AddLabel(header.node(), "RateText", "", {0, 0}, L::kTitleSize, L::kTitleFontSize,
                           fontId, {1, 0.97f, 0.9f, 1});
  RectTransform* rateRect = rateLabel->node().GetComponent<RectTransform>();
  rateRect->anchorMin = rateRect->anchorMax = {0.5f, 1};
  rateRect->anchoredPosition = {0, -L::kTitleFromTop};
  rateLabel->wrap = false;
  hintLabel = &W::AddLabel(header.node(), "HintText", "", {0, 0}, L::kHintSize, L::kHintFontSize,
                           fontId, L::kInk);
  RectTransform* hintRect = hintLabel->node().GetComponent<RectTransform>();
  hintRect->anchorMin = hintRect->anchorMax = {0.5f, 1};
  hintRect->anchoredPosition = {0, -L::kHintFromTop};
  hintLabel->wrap = false;

  Button& close = W::AddButton(header.node(), "XBtn", W::InGameSprite(w, "btn_close"), {0, 0},
                               {110, 110}, {0.94f, 0.54f, 0.36f, 1});
  RectTransform* closeRect = close.node().GetComponent<RectTransform>();
  // Only the anchors move to the corner. The pivot stays at the button's centre, so the offset
  // puts that centre 90 left of and 150 below the header's top right corner.
  closeRect->anchorMin = closeRect->anchorMax = {1, 1};
  closeRect->anchoredPosition = L::kCloseFromTopRight;
  close.node().localScale = {L::kCloseScale, L::kCloseScale, 1};
  close.onClick = [this] { OnXBtn(); };
}

Node& CollectionScreen::AddCardNode(int id) {
  Node& card = scrollContentObj->node().AddChild("collectCard" + std::to_string(id));
  card.AddComponent<RectTransform>();
  // The map serves look-ups by id, the vector the grid: cards fill the cells in the order of these
  // calls. A repeated id takes over the map entry, while both nodes keep a cell.
  cardObjDic[id] = &card;
  cardOrder_.push_back(&card);
  return card;
}

void CollectionScreen::LayoutCards(Vec2 cell, int columns, float rowGap) {
  W::LayoutGrid(cardOrder_, *scrollContentObj, contentWidth_, cell, columns, rowGap);
  cell_ = cell;
  columns_ = columns;
  rowGap_ = rowGap;
  // No view has a height of -1, so Update can't return early and culls for the new layout even
  // when the scroll position hasn't moved.
  culledAt_ = culledFor_ = -1;
  Update(0);
  world().RequestRedraw();
}

void CollectionScreen::Update(float) {
  // Escape (Back on a phone) closes what is on top: the info pop-up, else the overlay.
  const InputState& in = world().input();
  if (in.KeyDownThisStep(Key::Escape) || in.KeyDownThisStep(Key::Back)) {
    // A pop-up already on its way out no longer takes the key; the overlay closes instead.
    if (Node* popup = infoPopup(); popup && !popup->pendingDestroy()) {
      if (InfoPopup* info = popup->GetComponent<InfoPopup>()) info->OnXBtn();
    } else {
      OnXBtn();
    }
  }
  if (!scrollContentObj || !scrollView || cardOrder_.empty()) return;
  const RectTransform* view = scrollView->node().GetComponent<RectTransform>();
  const float scale = view->scale() > 0 ? view->scale() : 1;
  // The content hangs from its top edge, so its y is the distance scrolled down. The view's height
  // is divided by the scale to compare in the same canvas units.
  const float top = scrollContentObj->anchoredPosition.y, height = view->rect().h / scale;
  if (top == culledAt_ && height == culledFor_) return;
  culledAt_ = top;
  culledFor_ = height;
  // A reference screen's height beyond each edge: the glide of one frame never reaches it, and
  // before the first layout (no height yet) the first screenful is on.
  const float margin = Canvas::kReferenceHeight;
  for (std::size_t i = 0; i < cardOrder_.size(); ++i) {
    // The same row arithmetic as W::LayoutGrid, so the two must change together. With clue cards
    // (720 high, gap 40, two columns) index 5 is in row 2 and starts at 40 + 2 * 760 = 1560.
    const float cardTop =
        rowGap_ + static_cast<float>(static_cast<int>(i) / columns_) * (cell_.y + rowGap_);
    cardOrder_[i]->SetActive(cardTop + cell_.y > top - margin && cardTop < top + height + margin);
  }
}

CharacterColletCard& CollectionScreen::AddCharacterCard(int id, bool isUnlock,
                                                        const CharacterInformation& info) {
  CharacterColletCard& card = CharacterColletCard::Create(AddCardNode(id), fontId);
  card.SetCard(id, isUnlock, info);
  return card;
}

void CollectionScreen::OpenCharacterInfo(const CharacterInformation& info) {
  auto* popup = BeginInfoPopup<CharacterCardInfoUi>(CharacterCardInfoUi::kNodeName);
  if (!popup) return;
  // Only the address is kept, so info must outlive the pop-up.
  popup->castCharInfo = &info;
  popup->onKeyBuyCallBack = [this](int id) { RenewCharacterCard(id); };
}

void CollectionScreen::RenewCharacterCard(int id) {
  auto it = cardObjDic.find(id);
  if (it == cardObjDic.end()) return;
  // A node that holds another kind of card is passed over, as is an id without a card above.
  if (auto* card = it->second->GetComponent<CharacterColletCard>()) card->RenewInfoBtn();
}
