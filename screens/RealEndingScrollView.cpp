/*
 * Lays out the real ending as one tall column inside a scroll area and handles its way out.
 * BuildScene moves a single offset y down from the content's top, placing headings, panels and the
 * home button in turn, and finally derives the content's height from it. Start later finds the
 * fade and starts the music; the button's handler passes that fade on to EndingHome.
 */
#include "screens/RealEndingScrollView.h"

#include <string>

#include "engine/core/Ui.h"
#include "engine/core/Widgets.h"
#include "engine/core/World.h"
#include "screens/RealEndingStory.h"
#include "screens/ScreenKit.h"
#include "screens/ScreenTextBoxes.h"
#include "shell/SceneChangeEffectCanvas.h"

namespace {
constexpr Color kBackground{0.13f, 0.13f, 0.23f, 1};
constexpr Color kLineColor{1.0f, 0.96f, 0.90f, 1};
constexpr Color kTitleColor{0.98f, 0.78f, 0.31f, 1};
constexpr Vec2 kPanelSize{1000, 700};
constexpr float kTopMargin = 200;
constexpr float kAfterHeading = 140;
constexpr float kPictureToLines = 50;
constexpr float kLineStep = 92;
constexpr float kAfterPanel = 170;
constexpr Vec2 kHomeBtnSize{480, 140};
constexpr float kBottomMargin = 260;

// A widget hung from the content's top edge, centred, its top y below that edge.
RectTransform& HangFromTop(Node& node, float y, Vec2 size) {
  auto& rt = node.AddComponent<RectTransform>();
  rt.anchorMin = rt.anchorMax = {0.5f, 1};
  rt.pivot = {0.5f, 1};
  // Offsets grow downwards in the callers but upwards in the layout, hence the sign: y = 200 puts
  // the top edge at -200.
  rt.anchoredPosition = {0, -y};
  rt.sizeDelta = size;
  return rt;
}

Text& AddLine(Node& parent, const std::string& name, float y, const ScreenTextBoxes::Box& box,
              const std::string& text, uint32_t fontId, const Color& color) {
  Node& node = parent.AddChild(name);
  HangFromTop(node, y, box.size);
  Text& t = node.AddComponent<Text>();
  t.text = text;
  t.fontId = fontId;
  t.fontSize = box.fontSize;
  t.color = color;
  // Each text stays on one line, so a long one must be split in the story data.
  t.wrap = false;
  return t;
}
}  // namespace

void RealEndingScrollView::BuildScene(World& w, Node& root, uint32_t fontId) {
  namespace B = ScreenTextBoxes;
  w.camera().background = kBackground;
  Node& canvas = ScreenKit::MakeCanvas(root, kBackground);

  const ScreenKit::ScrollArea area =
      ScreenKit::AddScrollArea(canvas, "RealEndingScrollView", false);
  Node& view = area.view;
  auto& ending = view.AddComponent<RealEndingScrollView>();
  Node& content = area.content.node();
  auto& contentRt = area.content;
  // Anchored across the top edge with the pivot there, the content takes its parent's width and
  // grows downwards.
  contentRt.anchorMin = {0, 1};
  contentRt.anchorMax = {1, 1};
  contentRt.pivot = {0.5f, 1};

  float y = kTopMargin;
  AddLine(content, "Title", y, B::kRealEndingTitle, RealEndingStory::Title(), fontId, kTitleColor);
  y += B::kRealEndingTitle.size.y;
  AddLine(content, "Subtitle", y, B::kRealEndingSubtitle, RealEndingStory::Subtitle(), fontId,
          kLineColor);
  y += B::kRealEndingSubtitle.size.y + kAfterHeading;

  const uint32_t atlas = w.atlases().AtlasId(RealEndingStory::kAtlas);
  const auto& panels = RealEndingStory::Panels();
  for (std::size_t i = 0; i < panels.size(); ++i) {
    Node& panel = content.AddChild("Panel_" + std::to_string(i));
    Node& picture = panel.AddChild("Picture");
    // y counts from the content's top and not from the panel's, as it runs on through all panels.
    HangFromTop(picture, y, kPanelSize);
    Image& image = picture.AddComponent<Image>();
    image.sprite = w.atlases().Find(atlas, panels[i].sprite);
    // A missing picture leaves a plain coloured box, and the spacing is unchanged.
    if (!image.sprite) image.color = {0.15f, 0.27f, 0.33f, 1};
    y += kPanelSize.y + kPictureToLines;
    for (std::size_t l = 0; l < panels[i].lines.size(); ++l) {
      AddLine(panel, "Line_" + std::to_string(l), y, B::kRealEndingLine, panels[i].lines[l], fontId,
              kLineColor);
      y += kLineStep;
    }
    // A panel with three lines takes 700 + 50 + 3 * 92 + 170 = 1196 units.
    y += kAfterPanel;
  }

  Button& home =
      ScreenKit::AddButton(content, "HomeBtn", "처음으로", {0, -y}, kHomeBtnSize, fontId);
  auto& homeRt = *home.node().GetComponent<RectTransform>();
  // Re-anchored to the top centre like the other widgets, so that the -y given above counts from
  // the content's top edge.
  homeRt.anchorMin = homeRt.anchorMax = {0.5f, 1};
  homeRt.pivot = {0.5f, 1};
  home.onClick = [&ending] { ending.OnHomeBtn(); };
  // y is still the button's top here, so its height and the bottom margin are added to let the
  // scroll reach past it.
  contentRt.sizeDelta = {0, y + kHomeBtnSize.y + kBottomMargin};
}

void RealEndingScrollView::Start() {
  // May be null; Leave then loads the title on a timer instead.
  sceneChangeEffectCanvasObj = SceneChangeEffectCanvas::Find(world());
  EndingHome::StartMusic(world());
}

void RealEndingScrollView::OnHomeBtn() {
  home_.Leave(world(), sceneChangeEffectCanvasObj, kFadeSec,
              &UserDataManager::ChangeIsShowRealEnding);
}
