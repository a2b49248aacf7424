#include "screens/EndingPosterUI.h"

#include "engine/core/TweenShortcuts.h"
#include "engine/core/Ui.h"
#include "engine/core/World.h"
#include "shell/hud/GameHudLayout.h"

namespace L = GameHudLayout;

const char* EndingPosterUI::TitleFor(eEndingType type) {
  return type == TYPE_ENDING_REAL ? "진짜 엔딩" : "엔딩";
}

const char* EndingPosterUI::LineFor(eEndingType type) {
  return type == TYPE_ENDING_REAL ? "섬의 비밀이 모두 풀렸습니다" : "마지막 생존자가 되었습니다";
}

void EndingPosterUI::SyncCardDeckUI(Node* cardDeckUiObj) {
  RectTransform* own = node().GetComponent<RectTransform>();
  if (!own) own = &node().AddComponent<RectTransform>();
  const RectTransform* card =
      cardDeckUiObj ? cardDeckUiObj->GetComponent<RectTransform>() : nullptr;
  if (!card) return;
  own->anchorMin = card->anchorMin;
  own->anchorMax = card->anchorMax;
  own->pivot = card->pivot;
  own->anchoredPosition = card->anchoredPosition;
  own->sizeDelta = card->sizeDelta;
}

Text& EndingPosterUI::AddCaption(const char* name, const char* text, float fromTop,
                                 float fontSize) {
  Node& n = node().AddChild(name);
  auto& rt = n.AddComponent<RectTransform>();
  rt.anchorMin = {0, 1};
  rt.anchorMax = {1, 1};
  rt.sizeDelta = {-2 * L::kPosterTextMargin, fontSize * 1.5f};
  rt.anchoredPosition = {0, -fromTop};
  Text& t = n.AddComponent<Text>();
  t.text = text;
  t.fontId = fontId;
  t.fontSize = fontSize;
  t.color = L::kPosterTextColor;
  t.color.a = 0;
  t.wrap = false;
  return t;
}

void EndingPosterUI::Open() {
  if (opened_) return;
  opened_ = true;
  World& w = world();
  if (!node().GetComponent<RectTransform>()) node().AddComponent<RectTransform>();

  Node& pictureNode = node().AddChild("Poster");
  pictureNode.AddComponent<RectTransform>().Stretch();
  poster_ = &pictureNode.AddComponent<Image>();
  const char* sprite = endingType == TYPE_ENDING_REAL ? "img_ending_real" : "img_ending_normal";
  poster_->sprite = w.atlases().Find(w.atlases().AtlasId(L::kEndingAtlas), sprite);
  poster_->color = poster_->sprite ? L::kWhite : L::kPosterFallback;
  poster_->color.a = 0;
  poster_->raycastTarget = true;  // a tap anywhere on it closes it

  Text& title =
      AddCaption("Title", TitleFor(endingType), L::kPosterTitleFromTop, L::kPosterTitleFontSize);
  Text& line =
      AddCaption("Line", LineFor(endingType), L::kPosterLineFromTop, L::kPosterLineFontSize);

  TweenShortcuts::Fade(w, *poster_, 1, L::kPosterFadeSec);
  TweenShortcuts::Fade(w, title, 1, L::kPosterFadeSec);
  TweenShortcuts::Fade(w, line, 1, L::kPosterFadeSec);
  w.scheduler().Invoke(this, "EndingCallBack", L::kPosterAutoCloseSec, [this] { Finish(); });
  w.RequestRedraw();
}

void EndingPosterUI::Finish() {
  if (finished_ || !opened_) return;
  finished_ = true;
  world().scheduler().CancelInvoke(this, "EndingCallBack");
  if (onEndingCallBack) onEndingCallBack();
}
