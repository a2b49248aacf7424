/*
 * Builds the title screen and answers its buttons. BuildScene creates the widgets, stores pointers
 * to them and ties the buttons to the handlers; Start fills the texts from the profile, sets up
 * the sound and finds the fade object that the handlers need. The Renew methods each copy stored
 * state into widgets, so a handler changes the stored state first and renews afterwards. The key
 * label is also renewed through a call-back in the profile, which OnDestroy clears. Update refits
 * the card when the screen changes.
 */
#include "screens/TitleUiCanvas.h"

#include <algorithm>
#include <string>

#include "common/Clips.h"
#include "common/TextFormat.h"
#include "engine/core/Ui.h"
#include "engine/core/Widgets.h"
#include "engine/core/World.h"
#include "persistence/PlayingDataSaveManager.h"
#include "persistence/UserDataManager.h"
#include "run/RunResult.h"
#include "screens/CharacterColletionUi.h"
#include "screens/ClueCollectionUi.h"
#include "screens/CollectionProgress.h"
#include "screens/ScreenKit.h"
#include "screens/TitleCardUi.h"
#include "screens/TitleLayout.h"
#include "shell/GameServices.h"
#include "shell/SceneChangeEffectCanvas.h"
#include "shell/SoundManager.h"

namespace L = TitleLayout;

namespace {
constexpr const char* kGameScene = "GameScene";

// A node hung from the top edge (fromTop > 0 goes down), x from the centre or from a corner.
RectTransform& HangFromTop(Node& node, float anchorX, Vec2 offset) {
  auto& rt = node.AddComponent<RectTransform>();
  rt.anchorMin = rt.anchorMax = {anchorX, 1};
  rt.anchoredPosition = offset;
  return rt;
}

// Reuses the rectangle that AddButton made, or adds one to a bare group. With the anchor on the
// bottom edge, the offset's y is the height above that edge on any screen.
RectTransform& StandOnBottom(Node& node, Vec2 offset) {
  RectTransform* rt = node.GetComponent<RectTransform>();
  if (!rt) rt = &node.AddComponent<RectTransform>();
  rt->anchorMin = rt->anchorMax = {0.5f, 0};
  rt->anchoredPosition = offset;
  return *rt;
}

// Puts the value and its caption in one group, the caption 62 units above the value. Only the
// value is returned, since the caption does not change after this.
Text& StatValue(Node& parent, const char* name, const char* caption, float x, uint32_t fontId) {
  Node& group = parent.AddChild(std::string(name) + "Group");
  StandOnBottom(group, {x, L::kStatsFromBottom}).sizeDelta = L::kStatValueSize;
  Text& value =
      AddTextWidget(group, name, {0, 0}, L::kStatValueSize, L::kStatValueFontSize, fontId, L::kInk);
  value.wrap = false;
  Text& label =
      AddTextWidget(group, std::string(name) + "Caption", {0, L::kStatCaptionAbove},
                    L::kStatCaptionSize, L::kStatCaptionFontSize, fontId, L::kCaptionInk, caption);
  label.wrap = false;
  return value;
}
}  // namespace

void TitleUiCanvas::BuildScene(World& w, Node& root, uint32_t fontId) {
  w.camera().background = L::kBackground;
  Node& canvasNode = ScreenKit::MakeCanvas(root, L::kBackground);
  auto& ui = canvasNode.AddComponent<TitleUiCanvas>();
  ui.canvas = &canvasNode;
  ui.fontId = fontId;
  const uint32_t titleAtlas = w.atlases().AtlasId(L::kTitleAtlas);

  // Top bar.
  Node& keyPlate = canvasNode.AddChild("KeyPlate");
  HangFromTop(keyPlate, 0, {L::kKeyPlatePos.x, -L::kTopBarFromTop});
  Image& plate = keyPlate.AddComponent<Image>();
  plate.sprite = w.atlases().Find(titleAtlas, "img_key_bg");
  plate.SetNativeSize();
  plate.raycastTarget = false;
  ScreenKit::AddSprite(keyPlate, "KeyIcon", titleAtlas, "btn_keypoint", L::kKeyIconPos,
                       L::kKeyIconScale);
  ui.keyCntText = &AddTextWidget(keyPlate, "KeyCntText", L::kKeyTextPos, L::kKeyTextSize,
                                 L::kKeyFontSize, fontId, L::kInk);
  ui.keyCntText->wrap = false;

  Button& video = ScreenKit::AddButton(canvasNode, "RewardVideoBtn", "열쇠 +5", {},
                                       L::kVideoBtnSize, fontId, ScreenKit::ButtonStyle::Secondary);
  HangFromTop(video.node(), 0, {L::kVideoBtnPos.x, -L::kTopBarFromTop});
  video.node().GetComponent<RectTransform>()->sizeDelta = L::kVideoBtnSize;
  video.node().SetActive(false);  // until a rewarded video can be shown
  ui.videoBtn = &video;

  Node& toggleNode = canvasNode.AddChild("SoundToggle");
  HangFromTop(toggleNode, 1, {L::kSoundTogglePos.x, -L::kTopBarFromTop});
  Image& toggleImage = toggleNode.AddComponent<Image>();
  Toggle& toggle = toggleNode.AddComponent<Toggle>();
  toggle.graphic = &toggleImage;
  toggle.targetGraphic = &toggleImage;
  toggle.onSprite = w.atlases().Find(titleAtlas, "btn_sfx_on");
  toggle.offSprite = w.atlases().Find(titleAtlas, "btn_sfx_off");
  toggleImage.sprite = toggle.onSprite;
  toggleImage.SetNativeSize();
  ui.soundToggle = &toggle;

  // The logo, the card.
  Node& logoNode = canvasNode.AddChild("TitleLogo");
  HangFromTop(logoNode, 0.5f, {0, -L::kLogoFromTop});
  Image& logo = logoNode.AddComponent<Image>();
  logo.sprite = w.atlases().Find(titleAtlas, "img_title_logo");
  logo.SetNativeSize();
  logo.raycastTarget = false;
  // Shrinks a logo that is too wide and keeps its proportions: 1250 x 500 is multiplied by 0.8 to
  // 1000 x 400. A narrower logo keeps its own size.
  if (RectTransform* rt = logoNode.GetComponent<RectTransform>(); rt->sizeDelta.x > L::kLogoWidth)
    rt->sizeDelta = rt->sizeDelta * (L::kLogoWidth / rt->sizeDelta.x);
  ui.card_ = &TitleCardUi::Create(canvasNode, fontId).node();

  // Figures.
  ui.winCntNumTextObj =
      &StatValue(canvasNode, "WinCntNumText", "수집률", -L::kStatsSpacing, fontId);
  ui.charCollectProgressTextObj =
      &StatValue(canvasNode, "CharCollectProgressText", "만난 섬사람", 0, fontId);
  ui.clueCollectProgressTextObj =
      &StatValue(canvasNode, "ClueCollectProgressText", "찾은 실마리", L::kStatsSpacing, fontId);

  // The ways on.
  Button& pending =
      ScreenKit::AddButton(canvasNode, "PendingEndingBtn", "", {}, L::kPendingSize, fontId);
  StandOnBottom(pending.node(), {0, L::kPendingFromBottom});
  pending.onClick = [&ui] { ui.OnPendingEndingBtn(); };
  ui.pendingEndingBtn = &pending;

  Button& start =
      ScreenKit::AddButton(canvasNode, "StartBtn", "시작하기", {}, L::kStartSize, fontId);
  StandOnBottom(start.node(), {0, L::kStartFromBottom});
  start.onClick = [&ui] { ui.OnStartBtn(); };
  ui.startBtn = &start;
  Button& characters =
      ScreenKit::AddButton(canvasNode, "CharacterBtn", "섬사람 도감", {}, L::kCollectionSize,
                           fontId, ScreenKit::ButtonStyle::Secondary);
  // The centres lie 270 to each side of the middle. With a width of 500 the buttons cover -520 to
  // -20 and 20 to 520, which leaves a gap of 40.
  StandOnBottom(characters.node(), {-L::kCollectionSpacing / 2, L::kCollectionFromBottom});
  characters.onClick = [&ui] { ui.OnCharacterBtn(); };
  Button& clues = ScreenKit::AddButton(canvasNode, "ClueBtn", "실마리 도감", {}, L::kCollectionSize,
                                       fontId, ScreenKit::ButtonStyle::Secondary);
  StandOnBottom(clues.node(), {L::kCollectionSpacing / 2, L::kCollectionFromBottom});
  clues.onClick = [&ui] { ui.OnClueBtn(); };
  // The toggle's new value is ignored: the handler flips the stored flag and then sets the toggle
  // from it, so the profile decides what is shown.
  toggle.onValueChanged = [&ui](bool) { ui.OnSoundToggle(); };
}

UserDataManager& TitleUiCanvas::profile() const {
  return GameServices::getInstance(world())->userData();
}

SoundManager& TitleUiCanvas::sound() const {
  return *SoundManager::existing(world());
}

void TitleUiCanvas::Start() {
  RenewWinCntNumText();
  RenewCollectProgressCntTextObj();
  RenewSoundToggleSpr();
  RenewKeyCntText();
  RenewPendingEnding();
  // A saved run changes only the label here; OnStartBtn loads the same scene either way.
  const bool saved = GameServices::getInstance(world())->playingData().isPlaying;
  startBtn->node().Find("Label")->GetComponent<Text>()->text = saved ? "이어하기" : "시작하기";

  // One switch for all sound: music and effects follow the stored flag together.
  UserDataManager& p = profile();
  SoundManager& s = sound();
  s.ChangeMute(p.isMuteOn);
  s.ChangeSfxMute(p.isMuteOn);
  s.Stop_Bgm();
  s.PlayBgm(Clips::title_Bgm);
  // Replaces whatever was registered: the key label follows every key change from now on.
  p.onCallRenewKeyCnt = [this] { RenewKeyCntText(); };
  sceneChangeEffectCanvasObj = SceneChangeEffectCanvas::Find(world());
}

void TitleUiCanvas::Update(float) {
  // The generation number stands for the screen's current state, so the card is fitted once per
  // change and not on every step.
  if (fittedScreen_ != world().screenGeneration()) FitCard();
}

void TitleUiCanvas::FitCard() {
  fittedScreen_ = world().screenGeneration();
  const ScreenSize& s = world().screen();
  const float canvasHeight = static_cast<float>(s.heightPx) / Canvas::ScaleFactor(s);
  // Grows by 1 for every 1400 units of extra height, within 1 and 1.3. A canvas 2488 high has 280
  // extra and gives 1.2; the limit is reached at 420 extra, and a canvas shorter than the
  // reference keeps the scale 1.
  const float grow = std::clamp(1 + (canvasHeight - Canvas::kReferenceHeight) / L::kCardGrowPer,
                                1.0f, L::kCardMaxGrow);
  card_->localScale = {grow, grow, 1};
  world().RequestRedraw();
}

// Asks for services that already exist and tests the result, so a world that has none left is no
// error here.
void TitleUiCanvas::OnDestroy() {
  // The call-back reaches into this screen: it goes with it.
  if (GameServices* services = GameServices::existing(world()))
    services->userData().onCallRenewKeyCnt = nullptr;
}

void TitleUiCanvas::RenewWinCntNumText() {
  winCntNumTextObj->text = std::to_string(CollectionProgress::OverallPercent(profile())) + "%";
}

void TitleUiCanvas::RenewCollectProgressCntTextObj() {
  const UserDataManager& p = profile();
  // Unlocked over all, such as "12/100"; the clues below take the same form.
  charCollectProgressTextObj->text = std::to_string(CollectionProgress::UnlockedCharacters(p)) +
                                     "/" + std::to_string(CollectionProgress::AllCharacters(p));
  clueCollectProgressTextObj->text = std::to_string(CollectionProgress::UnlockedClues(p)) + "/" +
                                     std::to_string(CollectionProgress::AllClues(p));
}

void TitleUiCanvas::RenewSoundToggleSpr() {
  // The profile stores mute and the toggle shows sound, hence the negation.
  soundToggle->SetIsOn(!profile().isMuteOn, false);
  world().RequestRedraw();
}

void TitleUiCanvas::RenewKeyCntText() {
  keyCntText->text = TextFormat::GroupThousands(profile().keyCnt);
  world().RequestRedraw();
}

// Keeps the answer in pending_, so the button's label and the scene that OnPendingEndingBtn loads
// come from the same value. With no ending pending, the button is hidden and its text left as it
// was.
void TitleUiCanvas::RenewPendingEnding() {
  pending_ = RunResult::PendingEnding(profile());
  pendingEndingBtn->node().SetActive(pending_ != TYPE_ENDING_NONE);
  if (pending_ != TYPE_ENDING_NONE)
    pendingEndingBtn->node().Find("Label")->GetComponent<Text>()->text =
        pending_ == TYPE_ENDING_REAL ? "진짜 엔딩 보기" : "엔딩 크레딧 보기";
}

void TitleUiCanvas::OnStartBtn() {
  // A press that FadeToScene turns down, with a false result, ends here and makes no click.
  if (!sceneChangeEffectCanvasObj->FadeToScene(kGameScene, L::kStartFadeSec)) return;
  sound().PlaySfx(Clips::click_sfx);
}

void TitleUiCanvas::OnPendingEndingBtn() {
  // Without a pending ending the choice below would fall to the normal one, so this case leaves
  // first.
  if (pending_ == TYPE_ENDING_NONE) return;
  const char* scene = pending_ == TYPE_ENDING_REAL ? "EndingScene_Real" : "EndingScene";
  if (!sceneChangeEffectCanvasObj->FadeToScene(scene, L::kStartFadeSec)) return;
  sound().PlaySfx(Clips::click_sfx);
}

void TitleUiCanvas::OnClueBtn() {
  // While the screen is already leaving, no collection is opened over it.
  if (sceneChangeEffectCanvasObj->leaving()) return;
  sound().PlaySfx(Clips::click_sfx);
  ClueCollectionUi::Open(*canvas, fontId);  // once: a second press finds it open
}

void TitleUiCanvas::OnCharacterBtn() {
  if (sceneChangeEffectCanvasObj->leaving()) return;
  sound().PlaySfx(Clips::click_sfx);
  CharacterColletionUi::Open(*canvas, fontId);
}

// One press flips music and effects together. The new value is worked out before the profile
// changes, then given to the profile, the toggle and both sound channels in turn.
void TitleUiCanvas::OnSoundToggle() {
  UserDataManager& p = profile();
  SoundManager& s = sound();
  const bool mute = !p.isMuteOn;
  // The argument is the new mute value, whatever the method's name suggests. This goes before
  // RenewSoundToggleSpr, which reads the stored flag back.
  p.ChangeIsSoundOn(mute, true);
  RenewSoundToggleSpr();
  s.ChangeMute(mute);
  s.ChangeSfxMute(mute);
  // A run that ended muted left the music player stopped: unmuting starts the title's music.
  if (!mute && s.musicState() != SoundManager::MusicState::Playing) {
    // Reached only when sound was just switched on and no music is playing; music already playing
    // goes on without a restart.
    s.Stop_Bgm();
    s.PlayBgm(Clips::title_Bgm);
  }
  s.PlaySfx(Clips::click_sfx);  // after the change: switching off is silent, on clicks
}
