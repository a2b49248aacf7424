/*
 * Builds the ending's credits scene and lays out its strip. BuildScene makes the title card, the
 * closing card, the home button and the strip component, and stores the card maker in
 * creditCardTemplate. Start then makes a card for each id, pushes the closing items past them and
 * sets the content's width. The content, the lists and the card maker must therefore be set before
 * Start runs. OnHomeBtn leaves through the scene-change canvas that Start looked up.
 */
#include "screens/CreditScrollView.h"

#include <algorithm>
#include <string>

#include "common/Check.h"
#include "content/CharacterInfoDataParser.h"
#include "content/ParseDataManager.h"
#include "engine/core/Ui.h"
#include "engine/core/Widgets.h"
#include "engine/core/World.h"
#include "screens/EndingCreditCharacterCard.h"
#include "screens/ScreenKit.h"
#include "shell/GameServices.h"
#include "shell/SceneChangeEffectCanvas.h"

namespace {
constexpr Color kBackground{0.15f, 0.27f, 0.33f, 1};
constexpr Color kInk{0.24f, 0.17f, 0.18f, 1};
constexpr Vec2 kEdgeCardSize{760, 1000};
constexpr float kTitleCardX = 120;
constexpr Vec2 kHomeBtnSize{480, 140};
constexpr float kHomeBtnFromBottom = 150;
constexpr float kHomeBand = 2 * kHomeBtnFromBottom;  // below the strip

// Holds only while an item's left and right anchors coincide, because sizeDelta.x is the full
// width just then.
float RightEdge(const RectTransform& item) {
  return item.anchoredPosition.x + item.sizeDelta.x;
}

// A fixed item of the strip: its picture, a heading and a line under it.
RectTransform& AddEdgeCard(Node& content, const char* name, float x, const char* sprite,
                           const char* heading, const char* line, uint32_t fontId) {
  World& w = *content.world();
  Node& node = content.AddChild(name);
  auto& rt = node.AddComponent<RectTransform>();
  rt.anchorMin = rt.anchorMax = {0, 0.5f};
  rt.pivot = {0, 0.5f};
  rt.sizeDelta = kEdgeCardSize;
  rt.anchoredPosition = {x, 0};
  Image& image = node.AddComponent<Image>();
  image.sprite = w.atlases().Find(w.atlases().AtlasId(EndingCreditCharacterCard::kAtlas), sprite);
  if (!image.sprite) image.color = {1.0f, 0.96f, 0.90f, 1};
  AddTextWidget(node, "Heading", {0, -220}, {680, 130}, 96, fontId, kInk, heading).wrap = false;
  AddTextWidget(node, "Line", {0, -360}, {660, 140}, 48, fontId, kInk, line);
  return rt;
}
}  // namespace

void CreditScrollView::BuildScene(World& w, Node& root, uint32_t fontId) {
  w.camera().background = kBackground;
  Node& canvas = ScreenKit::MakeCanvas(root, kBackground);
  Image& backdrop = *canvas.Find("Background")->GetComponent<Image>();
  backdrop.sprite = w.atlases().Find(w.atlases().AtlasId(EndingCreditCharacterCard::kAtlas),
                                     "img_credit_backdrop");
  // The background colour would tint the picture, so white replaces it once a sprite is found.
  if (backdrop.sprite) backdrop.color = {1, 1, 1, 1};

  // The strip takes the screen above the home button's band, centred in it.
  const ScreenKit::ScrollArea area = ScreenKit::AddScrollArea(canvas, "CreditScrollView", true);
  Node& view = area.view;
  auto& viewRt = *view.GetComponent<RectTransform>();
  // The view is 300 shorter than the canvas and moved up by 150, so its top edge stays at the top
  // of the screen and its bottom edge ends 300 above the bottom.
  viewRt.sizeDelta = {0, -kHomeBand};
  viewRt.anchoredPosition = {0, kHomeBand / 2};
  Node& content = area.content.node();
  auto& contentRt = area.content;
  // The anchors span the view's height but share x = 0, so the height follows the view while
  // sizeDelta.x alone is the width. It stays 0 until Start has placed the cards.
  contentRt.anchorMin = {0, 0};
  contentRt.anchorMax = {0, 1};
  contentRt.pivot = {0, 1};
  contentRt.sizeDelta = {0, 0};

  auto& strip = view.AddComponent<CreditScrollView>();
  strip.contentObj = &contentRt;
  RectTransform& title = AddEdgeCard(content, "CreditTitleCard", kTitleCardX, "img_credit_title",
                                     "엔딩 크레딧", "당신 곁을 지켜 준 사람들", fontId);
  strip.leftObjList = {&title};
  // Placed as if the cards were not there: the strip moves it past them.
  strip.rightObjList = {&AddEdgeCard(content, "CreditEndCard", RightEdge(title) + kFirstCardGap,
                                     "img_credit_end", "고마워요",
                                     "집에 가는 날까지,\n모두가 당신 곁에 있었어요.", fontId)};
  // Start calls this after BuildScene has returned, so fontId is captured by value.
  strip.creditCardTemplate = [fontId](Node& parent) -> EndingCreditCharacterCard& {
    return EndingCreditCharacterCard::Create(parent, fontId);
  };

  Button& home = ScreenKit::AddButton(canvas, "HomeBtn", "처음으로", {0, kHomeBtnFromBottom},
                                      kHomeBtnSize, fontId);
  auto& homeRt = *home.node().GetComponent<RectTransform>();
  homeRt.anchorMin = homeRt.anchorMax = {0.5f, 0};
  // The capture refers to the component itself, not to a local of this function, so it holds for
  // as long as the component lives.
  home.onClick = [&strip] { strip.OnHomeBtn(); };
}

void CreditScrollView::Start() {
  World& w = world();
  sceneChangeEffectCanvasObj = SceneChangeEffectCanvas::Find(w);
  caseCharacterInfoDataParser =
      GameServices::getInstance(w)->tables().characterInfoDataParser.get();
  LI_CHECK(contentObj && creditCardTemplate && caseCharacterInfoDataParser,
           "the credits strip is built with its content, card template and character table");

  // Without fixed items this stays 0 and the first card stands at 226. With the title card it is
  // 120 + 760 = 880, and the first card stands at 1106.
  lastLeftObjLastPosX = 0;
  for (const RectTransform* item : leftObjList)
    lastLeftObjLastPosX = std::max(lastLeftObjLastPosX, RightEdge(*item));
  lastCreditCharacterCardListPosX = lastLeftObjLastPosX + kFirstCardGap;

  float end = lastLeftObjLastPosX;
  for (int id = kFirstCharacterId; id <= kLastCharacterId; ++id) {
    EndingCreditCharacterCard& card = creditCardTemplate(contentObj->node());
    card.SetCharacterInfo(caseCharacterInfoDataParser->GetCharacterInformation(id));
    // Neighbouring cards alternate: id 2 gives 0 and talks above, id 3 gives 1 and talks below.
    card.SetTalkAbove((id - kFirstCharacterId) % 2 == 0);
    RectTransform& rt = *card.node().GetComponent<RectTransform>();
    rt.anchoredPosition = {lastCreditCharacterCardListPosX, 0};
    // Create gives each card the same name; the id tells them apart.
    card.node().set_name("CreditCard_" + std::to_string(id));
    end = RightEdge(rt);
    lastCreditCharacterCardListPosX += kCardStep;
  }

  // After the loop the position is one step past the last card. For 101 cards it is 1106 + 101 *
  // 569 = 58575, so the shift is 58575 - 880 = 57695. The closing card moves from 1106 to 58801,
  // which keeps its 226 gap, now counted from where one more card would have started.
  const float shift = lastCreditCharacterCardListPosX - lastLeftObjLastPosX;
  for (RectTransform* item : rightObjList) {
    item->anchoredPosition.x += shift;
    end = std::max(end, RightEdge(*item));
  }
  // The content ends flush with the furthest right edge, here 58801 + 760 = 59561, so the player
  // can scroll up to the closing card's edge.
  contentObj->sizeDelta.x = end;

  EndingHome::StartMusic(w);
  w.RequestRedraw();
}

void CreditScrollView::OnHomeBtn() {
  // home_ also holds the state that leaving() reports; this screen adds only its canvas, its fade
  // time and the profile method that belongs to this ending.
  home_.Leave(world(), sceneChangeEffectCanvasObj, kFadeSec,
              &UserDataManager::ChangeIsShowNormalEnding);
}
