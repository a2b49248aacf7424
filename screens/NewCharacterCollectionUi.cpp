/*
 * Shows newly opened islanders as a grid of cards in a scrolling panel, on top of the shared
 * collection screen. Open creates the screen, fetches the character table with Init and then fills
 * the grid from the id list. BuildFrame supplies the scroll content and the label that filling
 * relies on.
 */
#include "screens/NewCharacterCollectionUi.h"

#include "content/CharacterInfoDataParser.h"
#include "content/ParseDataManager.h"
#include "engine/core/Ui.h"
#include "engine/core/Widgets.h"
#include "engine/core/World.h"
#include "screens/CharacterColletCard.h"
#include "screens/CollectionLayout.h"
#include "screens/CollectionWidgets.h"
#include "shell/GameServices.h"

namespace L = CollectionLayout;
namespace W = CollectionWidgets;

NewCharacterCollectionUi& NewCharacterCollectionUi::Open(Node& canvas, uint32_t fontId,
                                                         const std::vector<int>& addIdList) {
  // When the pop-up is already there, addIdList is ignored and the cards stay as they are.
  if (auto* open = FindOpen<NewCharacterCollectionUi>(canvas, kNodeName)) return *open;
  NewCharacterCollectionUi& ui = OpenOnce<NewCharacterCollectionUi>(canvas, kNodeName, fontId);
  // Init must come before the cards, because AddCharacterIdList looks each id up through the
  // parser it sets.
  ui.Init();
  ui.AddCharacterIdList(addIdList);
  return ui;
}

void NewCharacterCollectionUi::BuildFrame() {
  World& w = *node().world();
  node().AddComponent<RectTransform>().Stretch();
  W::AddBlocker(node(), "Dim", L::kDim);
  Image& panelImage = W::AddImage(node(), "Panel", W::InGameSprite(w, "panel_popup"), {0, 0},
                                  L::kNewPanelSize, {1, 0.96f, 0.9f, 1});
  Node& panel = panelImage.node();
  const W::Scroll scroll =
      W::AddVerticalScroll(panel, L::kNewGridTop, L::kNewGridBottom, L::kNewGridSide);
  scrollView = &scroll.view;
  scrollContentObj = &scroll.content;
  // The width left between both side margins: a panel 1000 wide with margins of 40 leaves 920.
  contentWidth_ = L::kNewPanelSize.x - 2 * L::kNewGridSide;

  rateLabel = &W::AddLabel(panel, "RateText", "", {0, L::kNewPanelSize.y / 2 - L::kNewTitleFromTop},
                           L::kTitleSize, L::kTitleFontSize, fontId, L::kInk);
  rateLabel->wrap = false;
  Button& close = W::AddButton(panel, "XBtn", W::InGameSprite(w, "btn_close"),
                               {L::kNewPanelSize.x / 2 - 90, L::kNewPanelSize.y / 2 - 90},
                               {110, 110}, {0.94f, 0.54f, 0.36f, 1});
  close.onClick = [this] { OnXBtn(); };
}

void NewCharacterCollectionUi::Init() {
  caseCharacterInfoDataParser = services().tables().characterInfoDataParser.get();
}

void NewCharacterCollectionUi::AddCharacterIdList(const std::vector<int>& addIdList) {
  cardObjDic.clear();
  for (int id : addIdList) {
    CharacterColletCard& card =
        AddCharacterCard(id, true, caseCharacterInfoDataParser->GetCharacterInformation(id));
    card.isNewCharacterLayer = true;
  }
  LayoutCards(L::kCharCardSize, L::kCharColumns, L::kCharRowGap);
  // Counts the ids passed in, so an empty list gives a title with 0 and a duplicate counts twice.
  rateLabel->text = "새로운 섬사람 " + std::to_string(addIdList.size()) + "명";
}
