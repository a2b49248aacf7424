/*
 * Passes the turn loop's calls on to the HUD's widgets and places those widgets for the screen.
 * InitHud has to run first: it fills the gauges and the count and records the built places, from
 * which ApplyScreenLayout starts each time, whether InitHud calls it or Update does after a screen
 * change. While an answer is held, ChangeGaugeStateAdviceDotUi turns its changes into advice dots.
 * Widgets are looked up from their nodes on each call, not kept.
 */
#include "shell/hud/UIManager.h"

#include "cards/scene/CardTextLine.h"
#include "cards/scene/CharacterNameText.h"
#include "common/Check.h"
#include "common/CommonConfig.h"
#include "content/SituationInformation.h"
#include "engine/core/Ui.h"
#include "engine/core/World.h"
#include "run/CharacterManager.h"
#include "run/PlayerDataManager.h"
#include "screens/EndingPosterUI.h"
#include "shell/hud/BottomPanelUi.h"
#include "shell/hud/GameHudLayout.h"
#include "shell/hud/StateIcon.h"
#include "shell/hud/StateUi.h"
#include "shell/hud/SurviveCntUi.h"

namespace L = GameHudLayout;

namespace {
RectTransform* RectOf(Node* node) {
  // The null test comes first, so a node that was never handed over fails the check below instead
  // of being dereferenced.
  RectTransform* rt = node ? node->GetComponent<RectTransform>() : nullptr;
  LI_CHECK(rt, "the HUD's builder hands it its widgets");
  return rt;
}

// Moves a text line's widget and makes the new place its resting one.
void MoveLineTo(Node* line, Vec2 pos) {
  RectOf(line)->anchoredPosition = pos;
  if (CardTextLine* text = line->GetComponent<CardTextLine>()) text->originPos = pos;
}
}  // namespace

namespace {
template <typename T>
T* Part(Node* node, const char* what) {
  T* part = node ? node->GetComponent<T>() : nullptr;
  LI_CHECK(part, what);
  return part;
}
}  // namespace

StateUi* UIManager::stateUi() const {
  return Part<StateUi>(stateUiObj, "the HUD is built with its gauge row");
}
SurviveCntUi* UIManager::surviveCntUi() const {
  return Part<SurviveCntUi>(surviveCntUiObj, "the HUD is built with its survivor count");
}
BottomPanelUi* UIManager::bottomPanelUi() const {
  return Part<BottomPanelUi>(bottomPanelUiObj, "the HUD is built with its bottom panel");
}

void UIManager::InitHud() {
  LI_CHECK(playerData, "the HUD is handed the run state");
  StateUi* row = stateUi();
  // Saved points become a share, 30 of 100 as 0.3; the cast keeps the fraction. The false sets the
  // fill at once, without glide or tint.
  for (eStateType type : kStateOrder)
    row->GetStateIconByType(type)->ChangeGaugeState(
        static_cast<float>(playerData->stateNumDic.Get(type)) / CommonConfig::MAX_STATE_NUM, false);
  RenewSurviveCntUi();
  // Recorded on the first run only: a second recording would take places that are already moved,
  // and the offsets would add up.
  if (!layoutApplied_) {
    layoutApplied_ = true;
    built_ = {RectOf(surviveCntUiObj)->anchoredPosition, RectOf(stateUiObj)->anchoredPosition,
              RectOf(questionTextUiObj)->anchoredPosition,
              RectOf(charcterNameUiObj)->anchoredPosition, RectOf(cardDeckUiObj)->sizeDelta};
  }
  ApplyScreenLayout();
}

void UIManager::Update(float) {
  // Until InitHud has run, built_ holds no places to lay out from. The generation is stored by
  // ApplyScreenLayout, so each change is handled once.
  if (layoutApplied_ && world().screenGeneration() != screenGeneration_) ApplyScreenLayout();
}

void UIManager::ApplyScreenLayout() {
  screenGeneration_ = world().screenGeneration();
  // Everything is put back first, because the steps below add to the positions and multiply the
  // size they find; without this each screen change would shift and enlarge the widgets further.
  RectOf(surviveCntUiObj)->anchoredPosition = built_.survivor;
  RectOf(stateUiObj)->anchoredPosition = built_.stateRow;
  MoveLineTo(questionTextUiObj, built_.question);
  MoveLineTo(charcterNameUiObj, built_.speaker);
  RectOf(cardDeckUiObj)->sizeDelta = built_.cardSize;
  if (playerData->isIphoneX) ApplyTallScreenLayout();
  FitCardDeckUi();
  world().RequestRedraw();
}

void UIManager::ApplyTallScreenLayout() {
  RectOf(surviveCntUiObj)->anchoredPosition.y += L::kTallSurvivorUp;
  RectOf(stateUiObj)->anchoredPosition.y -= L::kTallStatRowDown;
  // Goes through MoveLineTo so that the line's resting place moves with it; the count and the stat
  // row need only their positions.
  MoveLineTo(questionTextUiObj,
             RectOf(questionTextUiObj)->anchoredPosition - Vec2{0, L::kTallQuestionDown});
}

void UIManager::FitCardDeckUi() {
  RectTransform* card = RectOf(cardDeckUiObj);
  World& w = world();
  const float a = Camera::kReferenceSize / w.camera().orthographicSize;
  const float b = w.screen().aspect() / L::kReferenceAspect;
  // Grows as the camera's view gets smaller or the screen wider than the reference: a view at 0.8
  // of the reference size and an equal aspect give 1.25, a card a quarter larger.
  const float k = a * b;
  // The card is only ever enlarged. The margin lets a factor that rounding put just above 1 count
  // as 1, and the negated test also leaves on a NaN.
  if (!(k > 1.0001f)) return;
  card->sizeDelta = card->sizeDelta * k;
  const RectTransform* speaker = RectOf(charcterNameUiObj);
  // Distance between the two centres: a card 1000 high and a name 60 high give 530 plus the gap.
  // It uses the enlarged card, so it must follow the resize.
  const float drop = card->sizeDelta.y * 0.5f + speaker->sizeDelta.y * 0.5f + L::kSpeakerGap;
  MoveLineTo(charcterNameUiObj, card->anchoredPosition - Vec2{0, drop});
}

void UIManager::HideAllAdviceDot() {
  for (StateIcon* icon : stateUi()->stateIconList) icon->HideAdviceDot();
}

void UIManager::ChangeGaugeStateAdviceDotUi(const SituationInformation& situInfo,
                                            eCardChoiceStateType holdType) {
  if (holdType == TYPE_CHOICESSTATE_NONE) {
    // With no side held every gauge's dot is hidden.
    for (eStateType type : kStateOrder) ChangegGaugeStateUiShowAdviceDot(type, false, 0);
    return;
  }
  const bool left = holdType == TYPE_CHOICESSTATE_LEFT;
  const StateChangeMap& changes = left ? situInfo.leftChangeStateDic : situInfo.rightChangeStateDic;
  const bool isFixed = left ? situInfo.isLeftStateFixedValue : situInfo.isRightStateFixedValue;
  // Only the gauges in this side's map are touched; the others keep the dot they have.
  for (const auto& [type, value] : changes) {
    // A fixed value is the target, not the difference: 80 with the gauge at 50 is announced as
    // +30. So a fixed 0 is a real change and shows its dot, while a relative 0 hides it.
    const bool isShow = value != 0 || isFixed;
    const int current = playerData->stateNumDic.Get(type);
    ChangegGaugeStateUiShowAdviceDot(type, isShow, isFixed ? value - current : value);
  }
}

void UIManager::ChangegGaugeStateUiShowAdviceDot(eStateType type, bool isShow, int changeNum) {
  StateIcon* gauge = stateUi()->GetStateIconByType(type);
  // The sprite has to be switched before the dot is shown, because ShowAdviceDot reads the
  // magnifying glass flag to decide on turn and tint.
  if (playerData->goldMagnifyingGlassCnt <= 0)
    gauge->OffGoldMagnifyingGlass();
  else
    gauge->OnGoldMagnifyingGlass();
  if (isShow)
    gauge->ShowAdviceDot(changeNum);
  else
    gauge->HideAdviceDot();
}

// The value is a share from 0 to 1, not points; callers divide first, as InitHud does.
void UIManager::ChangeGaugeStateUi(eStateType type, float value, bool isAction) {
  stateUi()->GetStateIconByType(type)->ChangeGaugeState(value, isAction);
}

void UIManager::RenewSurviveCntUi() {
  LI_CHECK(castCharacterMng, "the HUD is handed the cast");
  surviveCntUi()->ChangeCntText(castCharacterMng->survivalCnt + 1);  // the player counts too
}

void UIManager::GameOver(eGameOverType gameOverType) {
  // The name may be absent, in which case it is skipped; the gauge row and the bottom panel are
  // required.
  if (CharacterNameText* name =
          charcterNameUiObj ? charcterNameUiObj->GetComponent<CharacterNameText>() : nullptr)
    name->ActionHide();
  stateUi()->GameOver(gameOverType);
  bottomPanelUi()->HidePanel();
}

void UIManager::GenerateEndingPoster(eEndingType endingType) {
  LI_CHECK(uiCanvusObj, "the HUD is handed its canvas");
  // Each call adds a new poster node under the canvas; an earlier one is not reused.
  Node& node = uiCanvusObj->AddChild("EndingPosterUI");
  node.localPosition = {0, 0, 1};
  node.localRotation = Quat{};
  node.AddComponent<RectTransform>();
  EndingPosterUI& poster = node.AddComponent<EndingPosterUI>();
  poster.endingType = endingType;
  poster.fontId = fontId;
  poster.SyncCardDeckUI(cardDeckUiObj);
  poster.onEndingCallBack = onChangeResultScene;
  poster.sound = sound;
  // Comes last, so the poster already has its ending, font, card size source, callback and sound
  // when it opens.
  poster.Open();
}

void UIManager::GenerateNewClueCollectionUi(const std::vector<int>&) {}
