/*
 * Builds the screen shown after a run and plays it in. BuildScene lays out the widgets, most of
 * them without text, and keeps pointers to them. Start then opens the finished run's result, fills
 * the texts from the run and the profile, lets an ending replace part of them, and starts the
 * fades and the sound. The order matters: the ending's changes come after the ordinary texts, and
 * the card picks its picture from fields that Init has copied. A timer set by StartAction unlocks
 * the button and may open the new islanders' pop-up.
 */
#include "screens/ResultUiMng.h"

#include "common/Clips.h"
#include "common/TextFormat.h"
#include "engine/core/TweenShortcuts.h"
#include "engine/core/Ui.h"
#include "engine/core/Widgets.h"
#include "engine/core/World.h"
#include "persistence/UserDataManager.h"
#include "run/PlayerDataManager.h"
#include "run/RunResult.h"
#include "screens/CollectionProgress.h"
#include "screens/NewCharacterCollectionUi.h"
#include "screens/ResultDieCard.h"
#include "screens/ResultLayout.h"
#include "screens/ScreenKit.h"
#include "shell/GameServices.h"
#include "shell/SceneChangeEffectCanvas.h"
#include "shell/SoundManager.h"

namespace L = ResultLayout;

namespace {
// Places are measured from the top of the reference screen; the whole column stays centred on
// taller screens, so a tall phone's extra height lies evenly above and below it.
RectTransform& HangFromTop(Node& node, float fromTop, Vec2 size, float x = 0) {
  // Reuses the rectangle a widget maker has already added, and adds one for bare nodes such as the
  // division line.
  RectTransform* rt = node.GetComponent<RectTransform>();
  if (!rt) rt = &node.AddComponent<RectTransform>();
  rt->anchorMin = rt->anchorMax = {0.5f, 0.5f};
  // The anchor is the canvas centre with y up, so the distance is taken from half the reference
  // height: 560 from the top gives 1104 - 560 = 544 above the centre.
  rt->anchoredPosition = {x, Canvas::kReferenceHeight / 2 - fromTop};
  rt->sizeDelta = size;
  return *rt;
}

// Creates the text without a position and lets HangFromTop place it, so labels and pictures are
// measured the same way.
Text& Label(Node& parent, const char* name, float fromTop, Vec2 size, float fontSize,
            uint32_t fontId, const Color& color, float x = 0) {
  Text& t = AddTextWidget(parent, name, {}, size, fontSize, fontId, color);
  HangFromTop(t.node(), fromTop, size, x);
  return t;
}

Image& Picture(Node& parent, const char* name, uint32_t atlas, const char* sprite, float fromTop,
               float scale) {
  Image& image = ScreenKit::AddSprite(parent, name, atlas, sprite, {}, scale);
  // Passes back the size AddSprite left on the rectangle, so only the anchors and the position
  // change; the scale stays on the node.
  HangFromTop(image.node(), fromTop, image.node().GetComponent<RectTransform>()->sizeDelta);
  return image;
}

// Clears the alpha alone and keeps the hue, so fading the alpha back in is enough to show the
// chosen colour.
void Transparent(Image& image) {
  image.color.a = 0;
}
void Transparent(Text& text) {
  text.color.a = 0;
}
}  // namespace

// With 100 people and rank 37 a loss reads "당신은 100명 중 37등 생존자 입니다."; a win leaves the rank out.
std::string ResultUiMng::ReviewText(bool isWin, int maxCharacterNum, int rankingNum) {
  if (isWin) return "당신은 " + std::to_string(maxCharacterNum) + "명 중 마지막 생존자 입니다.";
  return "당신은 " + std::to_string(maxCharacterNum) + "명 중 " + std::to_string(rankingNum) +
         "등 생존자 입니다.";
}

// A win ignores the cause. The empty string after the switch covers a value outside the four
// causes, so the result is never null and can be assigned to a label.
const char* ResultUiMng::ReasonText(bool isWin, eGameOverType cause) {
  if (isWin) return "이 섬의 마지막 생존자가 된걸 축하합니다\n다음에도 생존할 수 있을까요 ?";
  switch (cause) {
    case TYPE_GAMEOVER_FOOD_UNDER: return "음식낮아서 사망";
    case TYPE_GAMEOVER_MENTAL_UNDER: return "멘탈낮아서 사망";
    case TYPE_GAMEOVER_TALK_UNDER: return "사교낮아서 사망";
    case TYPE_GAMEOVER_HEALTH_UNDER: return "건강낮아서 사망";
  }
  return "";
}

// The null result tells SetEndingVariant that the run reached no ending and the ordinary texts
// stay.
const char* ResultUiMng::EndingReasonText(eEndingType ending) {
  if (ending == TYPE_ENDING_NORMAL) return "드디어 100명을 모두 만났다 !";
  if (ending == TYPE_ENDING_REAL) return "드디어 실마리를 모두 풀었다 !";
  return nullptr;
}

// For 12 days and 3 of 20 clues this gives "12일 동안 버텼습니다 · 찾은 실마리 3/20".
std::string ResultUiMng::RunStatsText(int days, int cluesFound, int allClues) {
  return std::to_string(days) + "일 동안 버텼습니다 · 찾은 실마리 " + std::to_string(cluesFound) +
         "/" + std::to_string(allClues);
}

void ResultUiMng::BuildScene(World& w, Node& root, uint32_t fontId) {
  const PlayerDataManager& run = GameServices::getInstance(w)->playerData();
  // Start has not set isWin yet, so the rank is tested here as well. Init makes the same test;
  // keep the two alike, or the background and the texts would disagree.
  const bool won = run.rankingNum == 1;
  const Color background = won ? L::kWinBackground : L::kLossBackground;
  w.camera().background = background;
  Node& canvas = ScreenKit::MakeCanvas(root, background);
  auto& ui = canvas.AddComponent<ResultUiMng>();
  ui.uiCanvas = &canvas;
  ui.fontId = fontId;
  const uint32_t screens = w.atlases().AtlasId(L::kScreensAtlas);
  const uint32_t title = w.atlases().AtlasId(L::kTitleAtlas);

  ui.winHaloObj = &Picture(canvas, "WinHalo", screens, "img_halo", L::kCardFromTop, L::kHaloScale);
  Node& cardNode = canvas.AddChild("ResultCard");
  cardNode.AddComponent<RectTransform>();
  Image& cardImage = cardNode.AddComponent<Image>();
  cardImage.raycastTarget = false;
  // A provisional size: SetSprite calls SetNativeSize once the outcome has chosen the picture.
  HangFromTop(cardNode, L::kCardFromTop, {688, 687});
  cardNode.localScale = {L::kCardScale, L::kCardScale, 1};
  auto& card = cardNode.AddComponent<ResultDieCard>();
  card.image = &cardImage;
  // The slot order is the one SpriteIndex counts in, so slot 6 must hold img_result_6.
  for (int i = 0; i < 7; ++i)
    card.spriteList[i] = w.atlases().Find(screens, "img_result_" + std::to_string(i));
  ui.resultCard = &card;
  ui.winTrophyObj =
      &Picture(canvas, "WinTrophy", screens, "img_trophy", L::kTrophyFromTop, L::kTrophyScale);

  ui.playerNumberLabel = &Label(canvas, "PlayerNumberLabel", L::kNumbersFromTop, L::kRankSize,
                                L::kRankFontSize, fontId, L::kGold, L::kRankPos.x);
  ui.playerNumberLabel->alignment = TextAlign::MiddleRight;
  // The offset's y points up while the distance from the top grows downwards, hence the minus:
  // 1070 - (-26) = 1096, which is 26 units below the rank.
  ui.characterMaxNumLabel =
      &Label(canvas, "CharacterMaxNumLabel", L::kNumbersFromTop - L::kMaxNumPos.y, L::kMaxNumSize,
             L::kMaxNumFontSize, fontId, L::kCream, L::kMaxNumPos.x);
  ui.characterMaxNumLabel->alignment = TextAlign::MiddleLeft;
  Node& line = canvas.AddChild("DivisionLine");
  HangFromTop(line, L::kLineFromTop, L::kLineSize);
  ui.divisionLine = &line.AddComponent<Image>();
  ui.divisionLine->color = L::kSoftCream;
  ui.divisionLine->raycastTarget = false;
  ui.reviewLabel = &Label(canvas, "ReviewLabel", L::kReviewFromTop, L::kReviewSize,
                          L::kReviewFontSize, fontId, L::kCream);
  ui.ReasonLabelText = &Label(canvas, "ReasonLabelText", L::kReasonFromTop, L::kReasonSize,
                              L::kReasonFontSize, fontId, L::kGold);
  ui.runStatsText = &Label(canvas, "RunStatsText", L::kStatsFromTop, L::kStatsSize,
                           L::kStatsFontSize, fontId, L::kSoftCream);

  Node& keys = canvas.AddChild("GetKey");
  HangFromTop(keys, L::kKeysFromTop, {400, 100});
  ScreenKit::AddSprite(keys, "KeyIcon", title, "btn_keypoint", L::kKeyIconPos, L::kKeyIconScale);
  ui.getKetText = &AddTextWidget(keys, "GetKetText", L::kKeyTextPos, L::kKeyTextSize,
                                 L::kKeyFontSize, fontId, L::kCream);
  ui.getKetText->alignment = TextAlign::MiddleLeft;

  Button& button = ScreenKit::AddButton(canvas, "MainBtn", "타이틀로", {}, L::kButtonSize, fontId);
  // Turned into a distance from the top: 2208 - 300 = 1908, or 804 below the centre. The button
  // therefore moves with the centred column and not with the bottom edge of a taller screen.
  HangFromTop(button.node(), Canvas::kReferenceHeight - L::kButtonFromBottom, L::kButtonSize);
  button.onClick = [&ui] { ui.OnMainBtn(); };
  ui.startBtn = &button;
  // Relies on AddButton naming its text node "Label".
  ui.startBtnLabel = button.node().Find("Label")->GetComponent<Text>();
}

PlayerDataManager& ResultUiMng::outcome() const {
  return GameServices::getInstance(world())->playerData();
}

// The pointer is used without a test: the sound player has to exist in the world before this
// screen starts.
SoundManager& ResultUiMng::sound() const {
  return *SoundManager::existing(world());
}

void ResultUiMng::Start() {
  // The saved run is cleared first (a restart from here never resumes the finished run), and
  // a win opens the next islanders.
  GameServices& services = *GameServices::getInstance(world());
  newCharacterIds_ =
      RunResult::OpenResultScreen(outcome(), services.userData(), services.playingData());
  // Goes before the setters, which read isWin, and before SetEndingVariant, because Init switches
  // the trophy and halo on for a win and an ending has to switch them off again.
  Init();
  SetNumberLabels();
  SetReviewText();
  SetReasomLabelText();
  SetGetKeyText();
  // Has to follow SetReasomLabelText, whose line it replaces when the run reached an ending.
  SetEndingVariant(outcome().endingType);
  resultCard->SetSprite();  // the outcome is known now
  StartAction();
  StartSound();
}

// Copies the outcome into this screen and the card, then clears whatever StartAction fades in. The
// card and the key count are not cleared, so they are there from the start.
void ResultUiMng::Init() {
  const PlayerDataManager& run = outcome();
  isWin = run.rankingNum == 1;
  resultCard->isWin = isWin;
  resultCard->endingType = run.endingType;
  resultCard->gameOverType = run.gameOverType;
  for (Text* t : {startBtnLabel, playerNumberLabel, characterMaxNumLabel, reviewLabel,
                  ReasonLabelText, runStatsText})
    Transparent(*t);
  for (Image* i : {startBtn->targetGraphic, divisionLine, winHaloObj, winTrophyObj})
    Transparent(*i);
  // Rank 1 alone shows the halo and trophy; for any other rank the nodes stay inactive and
  // StartAction skips their fades.
  winHaloObj->node().SetActive(isWin);
  winTrophyObj->node().SetActive(isWin);
  sceneChangeEffectCanvasObj = SceneChangeEffectCanvas::Find(world());
}

void ResultUiMng::SetNumberLabels() {
  playerNumberLabel->text = std::to_string(outcome().rankingNum);
  characterMaxNumLabel->text = "/" + std::to_string(outcome().maxCharacterNum);
}

void ResultUiMng::SetReviewText() {
  reviewLabel->text = ReviewText(isWin, outcome().maxCharacterNum, outcome().rankingNum);
}

void ResultUiMng::SetReasomLabelText() {
  ReasonLabelText->text = ReasonText(isWin, outcome().gameOverType);
  const UserDataManager& profile = GameServices::getInstance(world())->userData();
  runStatsText->text = RunStatsText(outcome().dayCnt, CollectionProgress::UnlockedClues(profile),
                                    CollectionProgress::AllClues(profile));
}

void ResultUiMng::SetGetKeyText() {
  getKetText->text = "+" + TextFormat::GroupThousands(outcome().getKeyNum);
}

// With no ending this changes nothing. Otherwise the rank, line, review, trophy and halo go, while
// the card, the run's figures, the keys and the button remain, the button now naming the ending as
// its target.
void ResultUiMng::SetEndingVariant(eEndingType ending) {
  const char* line = EndingReasonText(ending);
  if (!line) return;
  for (Node* n : {&playerNumberLabel->node(), &characterMaxNumLabel->node(), &divisionLine->node(),
                  &reviewLabel->node(), &winTrophyObj->node(), &winHaloObj->node()})
    n->SetActive(false);
  ReasonLabelText->text = line;
  startBtnLabel->text = "엔딩으로";
}

void ResultUiMng::StartAction() {
  World& w = world();
  using TweenShortcuts::Fade;
  if (isWin) {
    Fade(w, *winTrophyObj, 1, L::kFadeSec).SetDelay(L::kTrophyDelaySec);
    Fade(w, *winHaloObj, 1, L::kFadeSec).SetDelay(L::kHaloDelaySec);
  }
  // The delays step by 0.3 seconds, so the fades overlap: the rank starts at 0.6 and ends at 1.4,
  // after the next number has begun at 0.9.
  Fade(w, *playerNumberLabel, 1, L::kFadeSec).SetDelay(L::kRankDelaySec);
  Fade(w, *characterMaxNumLabel, 1, L::kFadeSec).SetDelay(L::kMaxNumDelaySec);
  Fade(w, *divisionLine, 1, L::kFadeSec).SetDelay(L::kLineDelaySec);
  Fade(w, *reviewLabel, 1, L::kFadeSec).SetDelay(L::kReviewDelaySec);
  Fade(w, *ReasonLabelText, 1, L::kFadeSec).SetDelay(L::kReasonDelaySec);
  Fade(w, *runStatsText, 1, L::kFadeSec).SetDelay(L::kReasonDelaySec);
  Fade(w, *startBtn->targetGraphic, 1, L::kFadeSec).SetDelay(L::kButtonDelaySec);
  Fade(w, *startBtnLabel, 1, L::kFadeSec).SetDelay(L::kButtonDelaySec);
  // The button leads on once it is there to see; then the new islanders are shown.
  w.scheduler().Invoke(this, "ButtonReady", L::kButtonDelaySec + L::kFadeSec, [this] {
    // Runs 2.1 + 0.8 = 2.9 seconds after StartAction, as the button's own fade ends; OnMainBtn
    // drops presses before that.
    buttonReady_ = true;
    // A run with the normal ending still shows its new islanders; the real ending skips the
    // pop-up.
    if (!newCharacterIds_.empty() && outcome().endingType != TYPE_ENDING_REAL)
      NewCharacterCollectionUi::Open(*uiCanvas, fontId, newCharacterIds_);
  });
}

void ResultUiMng::StartSound() {
  if (outcome().endingType != TYPE_ENDING_NONE) return;  // the poster's music plays on
  SoundManager& s = sound();
  s.Stop_Bgm();
  if (isWin)
    s.PlayBgm(Clips::clear_sfx);
  else
    s.PlaySfx(Clips::gameover_sfx);
}

// The ready flag also guarantees that Start has run, and with it the lookup of the fade object
// used below.
void ResultUiMng::OnMainBtn() {
  if (!buttonReady_) return;
  const eEndingType ending = outcome().endingType;
  const char* scene = ending == TYPE_ENDING_NORMAL ? "EndingScene"
                      : ending == TYPE_ENDING_REAL ? "EndingScene_Real"
                                                   : "TitleScene";
  // If the world has no scene of the ending's name, the button leads to the title instead.
  if (!world().HasScene(scene)) scene = "TitleScene";
  // A false result means no scene change was begun by this press, so it also makes no click.
  if (!sceneChangeEffectCanvasObj->FadeToScene(scene, L::kLeaveFadeSec)) return;
  sound().PlaySfx(Clips::click_sfx);
}
