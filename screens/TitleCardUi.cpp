/*
 * Builds the title's card and reveals its figure when the character atlas is ready. Create makes
 * the board, the hidden figure and the name text; Start fills the figure and the name from the
 * character table, then calls Update. Update asks for the atlas on each step until it is ready,
 * shows the figure once and does nothing after that.
 */
#include "screens/TitleCardUi.h"

#include "content/CharacterInformation.h"
#include "content/ParseDataManager.h"
#include "engine/core/Ui.h"
#include "engine/core/World.h"
#include "figure/RivudiCharacterUi.h"
#include "screens/TitleLayout.h"
#include "shell/GameServices.h"

namespace L = TitleLayout;

TitleCardUi& TitleCardUi::Create(Node& parent, uint32_t fontId) {
  World& w = *parent.world();
  Node& card = parent.AddChild("TitleCardUi");
  auto& rt = card.AddComponent<RectTransform>();
  rt.anchoredPosition = L::kCardPos;
  rt.sizeDelta = L::kCardSize;
  Image& board = card.AddComponent<Image>();
  board.sprite = w.atlases().Find(w.atlases().AtlasId(L::kTitleAtlas), "img_title_card");
  // Without the board picture the card is a plain cream rectangle of the same size.
  if (!board.sprite) board.color = {1.0f, 0.96f, 0.90f, 1};
  board.raycastTarget = false;

  Node& holder = card.AddChild("Figure");
  auto& holderRt = holder.AddComponent<RectTransform>();
  holderRt.anchoredPosition = L::kFigurePos;
  holderRt.sizeDelta = {320, 480};
  holder.localScale = {L::kFigureScale, L::kFigureScale, 1};
  auto& ui = card.AddComponent<TitleCardUi>();
  ui.rivudiCharacterUiObj =
      &RivudiCharacterUi::Create(holder, {&w.atlases(), w.atlases().AtlasId("character")});
  // Hidden from the first frame on (which is drawn before the card starts): it shows once the
  // character sheet is read, so the title's first frame waits on its own sheet only.
  ui.rivudiCharacterUiObj->node().SetActive(false);
  ui.nameText = &AddTextWidget(card, "Name", L::kCardNamePos, L::kCardNameSize,
                               L::kCardNameFontSize, fontId, L::kInk);
  ui.nameText->wrap = false;
  return ui;
}

void TitleCardUi::Start() {
  // A table assigned before Start is kept; the services' table is only the default.
  if (!characterInfoDataPaerser)
    characterInfoDataPaerser =
        GameServices::getInstance(world())->tables().characterInfoDataParser.get();
  const CharacterInformation& info =
      characterInfoDataPaerser->GetCharacterInformation(kCharacterId);
  rivudiCharacterUiObj->ApplyCharInfomation(info, true, true);
  nameText->text = info.name;
  // Tries at once, so an atlas that is already read shows the figure without waiting for the next
  // step.
  Update(0);
}

void TitleCardUi::Update(float) {
  if (shown_) return;
  World& w = world();
  if (!w.atlases().Ready(w.atlases().AtlasId("character"))) {
    w.HoldFramesForStep();  // keep looking while the sheet is read
    return;
  }
  // Set once and not cleared here, so later steps return at the first line.
  shown_ = true;
  rivudiCharacterUiObj->node().SetActive(true);
  w.RequestRedraw();
}
