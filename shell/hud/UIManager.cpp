#include "shell/hud/UIManager.h"

#include "cards/scene/CardTextLine.h"
#include "cards/scene/CharacterNameText.h"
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
  return node ? node->GetComponent<RectTransform>() : nullptr;
}

// Moves a text line's widget and makes the new place its resting one.
void MoveLineTo(Node* line, Vec2 pos) {
  if (RectTransform* rt = RectOf(line)) rt->anchoredPosition = pos;
  if (CardTextLine* text = line ? line->GetComponent<CardTextLine>() : nullptr)
    text->originPos = pos;
}
}  // namespace

StateUi* UIManager::stateUi() const {
  return stateUiObj ? stateUiObj->GetComponent<StateUi>() : nullptr;
}
SurviveCntUi* UIManager::surviveCntUi() const {
  return surviveCntUiObj ? surviveCntUiObj->GetComponent<SurviveCntUi>() : nullptr;
}
BottomPanelUi* UIManager::bottomPanelUi() const {
  return bottomPanelUiObj ? bottomPanelUiObj->GetComponent<BottomPanelUi>() : nullptr;
}

void UIManager::InitHud() {
  if (StateUi* row = stateUi(); row && playerData)
    for (eStateType type : kStateOrder)
      if (StateIcon* icon = row->GetStateIconByType(type))
        icon->ChangeGaugeState(
            static_cast<float>(playerData->stateNumDic.Get(type)) / CommonConfig::MAX_STATE_NUM,
            false);
  RenewSurviveCntUi();
  if (layoutApplied_) return;
  layoutApplied_ = true;
  if (playerData && playerData->isIphoneX) ApplyTallScreenLayout();
  FitCardDeckUi();
}

void UIManager::ApplyTallScreenLayout() {
  if (RectTransform* rt = RectOf(surviveCntUiObj)) rt->anchoredPosition.y += L::kTallSurvivorUp;
  if (RectTransform* rt = RectOf(stateUiObj)) rt->anchoredPosition.y -= L::kTallStatRowDown;
  if (RectTransform* rt = RectOf(questionTextUiObj))
    MoveLineTo(questionTextUiObj, rt->anchoredPosition - Vec2{0, L::kTallQuestionDown});
  world().RequestRedraw();
}

void UIManager::FitCardDeckUi() {
  RectTransform* card = RectOf(cardDeckUiObj);
  if (!card) return;
  World& w = world();
  const float a = Camera::kReferenceSize / w.camera().orthographicSize;
  const float b = w.screen().aspect() / L::kReferenceAspect;
  const float k = a * b;
  if (!(k > 1)) return;
  card->sizeDelta = card->sizeDelta * k;
  if (RectTransform* speaker = RectOf(charcterNameUiObj)) {
    const float drop = card->sizeDelta.y * 0.5f + speaker->sizeDelta.y * 0.5f + L::kSpeakerGap;
    MoveLineTo(charcterNameUiObj, card->anchoredPosition - Vec2{0, drop});
  }
  w.RequestRedraw();
}

void UIManager::HideAllAdviceDot() {
  if (StateUi* row = stateUi())
    for (StateIcon* icon : row->stateIconList)
      if (icon) icon->HideAdviceDot();
}

void UIManager::ChangeGaugeStateAdviceDotUi(const SituationInformation& situInfo,
                                            eCardChoiceStateType holdType) {
  if (holdType == TYPE_CHOICESSTATE_NONE) {
    for (eStateType type : kStateOrder) ChangegGaugeStateUiShowAdviceDot(type, false, 0);
    return;
  }
  const bool left = holdType == TYPE_CHOICESSTATE_LEFT;
  const StateChangeMap& changes = left ? situInfo.leftChangeStateDic : situInfo.rightChangeStateDic;
  const bool isFixed = left ? situInfo.isLeftStateFixedValue : situInfo.isRightStateFixedValue;
  for (const auto& [type, value] : changes) {
    const bool isShow = value != 0 || isFixed;
    const int current = playerData ? playerData->stateNumDic.Get(type) : 0;
    ChangegGaugeStateUiShowAdviceDot(type, isShow, isFixed ? value - current : value);
  }
}

void UIManager::ChangegGaugeStateUiShowAdviceDot(eStateType type, bool isShow, int changeNum) {
  StateUi* row = stateUi();
  StateIcon* gauge = row ? row->GetStateIconByType(type) : nullptr;
  if (!gauge) return;
  if (!playerData || playerData->goldMagnifyingGlassCnt <= 0)
    gauge->OffGoldMagnifyingGlass();
  else
    gauge->OnGoldMagnifyingGlass();
  if (isShow)
    gauge->ShowAdviceDot(changeNum);
  else
    gauge->HideAdviceDot();
}

void UIManager::ChangeGaugeStateUi(eStateType type, float value, bool isAction) {
  StateUi* row = stateUi();
  if (StateIcon* icon = row ? row->GetStateIconByType(type) : nullptr)
    icon->ChangeGaugeState(value, isAction);
}

void UIManager::RenewSurviveCntUi() {
  SurviveCntUi* cnt = surviveCntUi();
  if (!cnt || !castCharacterMng) return;
  cnt->ChangeCntText(castCharacterMng->survivalCnt + 1);  // the player counts too
}

void UIManager::GameOver(eGameOverType gameOverType) {
  if (CharacterNameText* name =
          charcterNameUiObj ? charcterNameUiObj->GetComponent<CharacterNameText>() : nullptr)
    name->ActionHide();
  if (StateUi* row = stateUi()) row->GameOver(gameOverType);
  if (BottomPanelUi* panel = bottomPanelUi()) panel->HidePanel();
}

void UIManager::GenerateEndingPoster(eEndingType endingType) {
  if (!uiCanvusObj) return;
  Node& node = uiCanvusObj->AddChild("EndingPosterUI");
  node.localPosition = {0, 0, 1};
  node.localRotation = Quat{};
  node.AddComponent<RectTransform>();
  EndingPosterUI& poster = node.AddComponent<EndingPosterUI>();
  poster.endingType = endingType;
  poster.fontId = fontId;
  poster.SyncCardDeckUI(cardDeckUiObj);
  poster.onEndingCallBack = onChangeResultScene;
  poster.Open();
}

void UIManager::GenerateNewClueCollectionUi(const std::vector<int>&) {}
