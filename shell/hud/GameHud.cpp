/*
 * Builds the in-game HUD as a node tree in code and connects its components. BuildGameHud has a
 * HudBuilder make the stat row, the survivor badge and the bottom panel on the scene's canvas,
 * then adds a UIManager to the manager node and gives it those pieces along with the caller's
 * references. The builder is a local that ends with the call, so the components and callbacks
 * point at one another and not at it. Build order matters throughout, since later siblings are
 * drawn over earlier ones.
 */
#include "shell/hud/GameHud.h"

#include <cassert>
#include <string>

#include "engine/core/Ui.h"
#include "engine/core/Widgets.h"
#include "engine/core/World.h"
#include "shell/SettingPanelUi.h"
#include "shell/hud/BottomPanelBarBtnUi.h"
#include "shell/hud/BottomPanelUi.h"
#include "shell/hud/GameHudLayout.h"
#include "shell/hud/GaugeFill.h"
#include "shell/hud/StateIcon.h"
#include "shell/hud/StateUi.h"
#include "shell/hud/SurviveCntUi.h"
#include "shell/hud/UIManager.h"

namespace L = GameHudLayout;

namespace {
// Used both as anchors, in fractions of the parent's size, and as pivots, in fractions of the
// node's own; y = 1 is the top edge.
constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr Vec2 kTop{0.5f, 1};
constexpr Vec2 kBottom{0.5f, 0};

class HudBuilder {
 public:
  HudBuilder(World& world, uint32_t fontId)
      : world_(world), atlas_(world.atlases().AtlasId(L::kAtlas)), fontId_(fontId) {}

  SpriteHandle Sprite(const char* name) const { return world_.atlases().Find(atlas_, name); }
  // How much wider the first sprite is than the second; 1 when either is missing.
  float SpriteRatio(const std::string& sprite, const std::string& base) const {
    const SpriteInfo* a = world_.atlases().Info(Sprite(sprite.c_str()));
    const SpriteInfo* b = world_.atlases().Info(Sprite(base.c_str()));
    // A halo 150 wide over an icon 100 wide gives 1.5. A base of zero width also gives 1, which
    // avoids dividing by zero.
    return a && b && b->w > 0 ? static_cast<float>(a->w) / static_cast<float>(b->w) : 1.0f;
  }

  static Node& Widget(Node& parent, const std::string& name, Vec2 pos, Vec2 size,
                      Vec2 anchor = kCentre, Vec2 pivot = kCentre) {
    Node& n = parent.AddChild(name);
    auto& rt = n.AddComponent<RectTransform>();
    // With both anchors at one point the widget doesn't stretch with its parent, so sizeDelta is
    // its full size.
    rt.anchorMin = rt.anchorMax = anchor;
    rt.pivot = pivot;
    rt.anchoredPosition = pos;
    rt.sizeDelta = size;
    return n;
  }

  // The sprite in white, or the flat colour when the atlas lacks it.
  Image& AddImage(Node& node, const char* sprite, const Color& fallback,
                  bool blocksPointer = false) const {
    Image& image = node.AddComponent<Image>();
    image.sprite = Sprite(sprite);
    image.color = image.sprite ? L::kWhite : fallback;
    // Off unless asked for, so that decorative pictures let a press through to whatever lies
    // beneath them.
    image.raycastTarget = blocksPointer;
    return image;
  }

  Text& AddText(Node& node, const char* text, float fontSize, const Color& color) const {
    Text& t = node.AddComponent<Text>();
    t.text = text;
    t.fontId = fontId_;
    t.fontSize = fontSize;
    t.color = color;
    t.wrap = false;
    return t;
  }

  StateUi& StatRow(Node& canvas) const;
  SurviveCntUi& SurvivorCount(Node& canvas) const;
  BottomPanelUi& BottomPanel(Node& canvas) const;

 private:
  StateIcon& Gauge(Node& row, int index) const;
  Toggle& SoundToggle(Node& panel, const char* name, float x, const char* onSprite,
                      const char* offSprite, const char* label) const;

  World& world_;
  uint32_t atlas_;
  uint32_t fontId_;
};

// Builds one gauge; i indexes the four-entry layout tables and must be 0 to 3. The children go in
// as halo, fill, dot and name, so the fill covers the halo. The StateIcon comes last because it is
// given pointers to the finished parts.
StateIcon& HudBuilder::Gauge(Node& row, int i) const {
  Node& node = Widget(row, std::string("StateIcon_") + L::kStateNames[i],
                      {L::kGaugeX[i], L::kGaugeIconY}, L::kGaugeIconSize, kTop);
  AddImage(node, L::kIconSprites[i], L::kIconFallback);

  // The halo's frame is larger than the icon's by the art's margin; both are drawn centred.
  const std::string iconSprite = L::kIconSprites[i];
  const std::string haloSprite = iconSprite + "_halo";
  // With a halo 1.25 times as wide as the icon, the 108-unit size becomes 135, which keeps the two
  // drawings at the same scale.
  Node& haloNode =
      Widget(node, "LowWarning", {0, 0}, L::kGaugeIconSize * SpriteRatio(haloSprite, iconSprite));
  Image& halo = AddImage(haloNode, haloSprite.c_str(), L::kWhite);
  halo.enabled = false;
  halo.color.a = 0;

  Node& fillNode = node.AddChild("FullGauge");
  fillNode.AddComponent<RectTransform>().Stretch();
  const std::string fillSprite = iconSprite + "_fill";
  Image& fill = AddImage(fillNode, fillSprite.c_str(), L::kFillFallback[i]);
  fill.fillMethod = FillMethod::Vertical;
  fill.fillAmount = 0.5f;

  Node& dotNode =
      Widget(node, "AdviceDot", {L::kAdviceDotX, L::kAdviceDotY}, L::kAdviceDotFallbackSize);
  Image& dot = AddImage(dotNode, "img_advice_dot", L::kWhite);
  dot.SetNativeSize();
  dot.enabled = false;
  // Disabled and at zero scale, the dot starts unseen and can grow from nothing.
  dotNode.localScale = {0, 0, 1};

  Node& nameNode = Widget(node, "Name", {0, L::kNameY}, L::kNameSize);
  AddText(nameNode, L::kStateNames[i], L::kNameFontSize, L::kNameColor);

  StateIcon& icon = node.AddComponent<StateIcon>();
  icon.fullGaugeImageObj = &fillNode;
  icon.adviceDotObj = &dotNode;
  icon.lowWarningObj = &haloNode;
  // Without the fill sprite there is no height to look up, and fillCurve keeps its default.
  if (const SpriteInfo* info = world_.atlases().Info(fill.sprite))
    icon.fillCurve = GaugeFill::ForSprite(L::kAtlas, fillSprite, info->h);
  icon.dotSpr = dot.sprite;
  icon.arrowSpr = Sprite("img_advice_arrow_up");
  // Read after AddImage has chosen between white and the flat colour, so the resting tint matches
  // what is really drawn.
  icon.originColor = fill.color;
  icon.upColor = L::kGaugeUpColor;
  icon.downColor = L::kGaugeDownColor;
  icon.warningColor = L::kGaugeDownColor;
  return icon;
}

StateUi& HudBuilder::StatRow(Node& canvas) const {
  Node& row = Widget(canvas, "StateUi", {0, 0}, L::kStatRowSize, kTop, kTop);
  Node& bg = row.AddChild("GaugeBarBg");
  bg.AddComponent<RectTransform>().Stretch();
  AddImage(bg, "img_gauge_bar_bg", L::kStatRowFallback);
  StateUi& stateUi = row.AddComponent<StateUi>();
  for (int i = 0; i < 4; ++i) {
    StateIcon& icon = Gauge(row, i);
    stateUi.stateIconList[i] = &icon;
    // Relies on Gauge naming its label node "Name": the result of the lookup is dereferenced at
    // once, so a rename has to be made in both places.
    stateUi.stateNameTextList[i] = icon.node().Find("Name")->GetComponent<Text>();
  }
  return stateUi;
}

SurviveCntUi& HudBuilder::SurvivorCount(Node& canvas) const {
  // Anchor and pivot are both the bottom-left corner, so the badge spans x 190 to 490 and y 78 to
  // 199 on the canvas.
  Node& badge = Widget(canvas, "SurviveCntUi", L::kSurvivorPos, L::kSurvivorBadgeSize,
                       L::kSurvivorAnchor, L::kSurvivorAnchor);
  AddImage(badge, "img_survivor_badge", L::kSurvivorBadgeFallback);
  Node& textNode = Widget(badge, "CntText", {L::kSurvivorTextX, 0},
                          {L::kSurvivorMaxWidth, L::kSurvivorBadgeSize.y});
  Text& text = AddText(textNode, "", L::kSurvivorFontSize, L::kSurvivorTextColor);
  SurviveCntUi& cnt = badge.AddComponent<SurviveCntUi>();
  cnt.cntText = &text;
  cnt.maxWidht = L::kSurvivorMaxWidth;
  cnt.baseFontSize = L::kSurvivorFontSize;
  return cnt;
}

Toggle& HudBuilder::SoundToggle(Node& panel, const char* name, float x, const char* onSprite,
                                const char* offSprite, const char* label) const {
  Node& node = Widget(panel, name, {x, L::kToggleY}, L::kToggleSize);
  Image& graphic = AddImage(node, onSprite, L::kToggleFallback, true);
  Toggle& toggle = node.AddComponent<Toggle>();
  toggle.graphic = &graphic;
  toggle.targetGraphic = &graphic;
  // The toggle is built with its on look, so that picture is taken from the image itself and only
  // the off look is fetched by name.
  toggle.onSprite = graphic.sprite;
  toggle.offSprite = Sprite(offSprite);
  // The label is a child of the panel, not of the toggle, so its position is measured from the
  // panel's centre.
  Node& labelNode =
      Widget(panel, std::string(name) + "Label", {x, L::kToggleLabelY}, L::kToggleLabelSize);
  AddText(labelNode, label, L::kToggleLabelFontSize, L::kPanelTextColor);
  return toggle;
}

BottomPanelUi& HudBuilder::BottomPanel(Node& canvas) const {
  // Full screen, invisible, above the cards and under the panel; active while the panel is up.
  Node& swallow = canvas.AddChild("SwallowTouchPanel");
  swallow.AddComponent<RectTransform>().Stretch();
  // Fully transparent, yet the Image is still needed: it gives the pointer something to hit, so
  // that the tap reaches the button.
  swallow.AddComponent<Image>().color = {0, 0, 0, 0};
  Button& swallowTap = swallow.AddComponent<Button>();
  swallow.SetActive(false);

  // The moving node is the bar's strip along the bottom edge; the settings hang below it.
  Node& panelNode =
      Widget(canvas, "BottomPanelUi", {0, 0}, {L::kPanelSize.x, L::kBarSize.y}, kBottom, kBottom);
  BottomPanelUi& panel = panelNode.AddComponent<BottomPanelUi>();
  // The lambda refers to the component itself, so it stays valid after this method returns for as
  // long as the component lives.
  swallowTap.onClick = [&panel] { panel.PanelDown(); };

  // Hung from the strip's top edge: at rest the upper 90 of its 420 units lie behind the bar and
  // the other 330 are below the screen.
  Node& setting = Widget(panelNode, "SettingPanel", {0, 0}, L::kPanelSize, kTop, kTop);
  Image& bg = AddImage(setting, "panel_bottom", L::kPanelFallback, true);
  // Raised by 420, the settings panel spans y 90 to 510. The skirt starts at its lower edge and
  // reaches down 240 units, to -150, which fills the gap of 90 above the screen's edge.
  Node& skirt =
      Widget(setting, "Skirt", {0, 0}, {L::kPanelSize.x, L::kPanelSkirtHeight}, kBottom, kTop);
  skirt.AddComponent<Image>().color = L::kPanelSkirtColor;
  Node& title = Widget(setting, "Title", L::kSettingTitlePos, L::kSettingTitleSize);
  AddText(title, "설정", L::kSettingTitleFontSize, L::kPanelTextColor);
  SettingPanelUi& settings = setting.AddComponent<SettingPanelUi>();
  settings.bgObj = &setting;
  settings.bgmToggle =
      &SoundToggle(setting, "BgmToggle", -L::kToggleX, "btn_sound_on", "btn_sound_off", "배경음");
  settings.sfxToggle = &SoundToggle(setting, "SfxToggle", 0, "btn_sfx_on", "btn_sfx_off", "효과음");
  // The way back to the title: the run stays saved and goes on from the title's start.
  Node& home = Widget(setting, "TitleBtn", {L::kToggleX, L::kToggleY}, L::kToggleSize);
  Image& homeImage = AddImage(home, "btn_home", L::kToggleFallback, true);
  Button& homeButton = home.AddComponent<Button>();
  homeButton.targetGraphic = &homeImage;
  homeButton.onClick = [&settings] { settings.OnTitleBtn(); };
  Node& homeLabel =
      Widget(setting, "TitleBtnLabel", {L::kToggleX, L::kToggleLabelY}, L::kToggleLabelSize);
  AddText(homeLabel, "타이틀로", L::kToggleLabelFontSize, L::kPanelTextColor);

  // Added after the settings panel so that the bar is drawn, and pressed, on top of it.
  Node& bar = Widget(panelNode, "SettingBarBtn", {0, 0}, L::kBarSize);
  Image& barImage = AddImage(bar, "btn_setting_bar", L::kBarFallback, true);
  if (!barImage.sprite) {
    Node& grip = Widget(bar, "Grip", {0, 0}, L::kBarGripSize);
    grip.AddComponent<Image>().color = L::kBarGripColor;
    // Lets a press on the grip land on the bar behind it.
    grip.GetComponent<Image>()->raycastTarget = false;
  }
  BottomPanelBarBtnUi& barBtn = bar.AddComponent<BottomPanelBarBtnUi>();
  barBtn.bottomPanelUi = &panel;
  barBtn.pressedColor = L::kBarPressedColor;
  // Must follow both AddImage calls, because the colours the images have now are stored as the
  // resting look.
  barBtn.SetGraphics(&barImage, &bg);

  panel.settingBarBtnObj = &bar;
  panel.settingBarImage = &barImage;
  panel.barUpSprite = barImage.sprite;
  panel.barDownSprite = Sprite("btn_setting_bar_down");
  panel.settingPanelObj = &setting;
  panel.swallowTouchPanelObj = &swallow;
  // The rise equals the panel's own height, so a new kPanelSize.y changes the slide with it.
  panel.panelHeightSize = setting.GetComponent<RectTransform>()->sizeDelta.y;
  panel.isPanelUp = false;
  return panel;
}
}  // namespace

UIManager& BuildGameHud(World& world, Node& managerNode, const GameHudRefs& refs) {
  // The assert is compiled out when NDEBUG is defined, and the canvas is dereferenced just below,
  // so callers must always supply it.
  assert(refs.canvas && "the HUD needs the scene's canvas");
  HudBuilder build(world, refs.fontId);
  Node& canvas = *refs.canvas;
  StateUi& stateUi = build.StatRow(canvas);
  SurviveCntUi& cnt = build.SurvivorCount(canvas);
  // Built last so that its touch shield lies over the stat row and the badge as well as the nodes
  // the scene put there earlier.
  BottomPanelUi& panel = build.BottomPanel(canvas);

  // Only hands over pointers and the font; InitHud is left to the caller, once the run's data is
  // loaded.
  UIManager& hud = managerNode.AddComponent<UIManager>();
  hud.uiCanvusObj = &canvas;
  hud.cardDeckUiObj = refs.cardDeckUiObj;
  hud.stateUiObj = &stateUi.node();
  hud.questionTextUiObj = refs.questionTextUiObj;
  hud.charcterNameUiObj = refs.charcterNameUiObj;
  hud.surviveCntUiObj = &cnt.node();
  hud.bottomPanelUiObj = &panel.node();
  hud.playerData = refs.playerData;
  hud.fontId = refs.fontId;
  world.RequestRedraw();
  return hud;
}
