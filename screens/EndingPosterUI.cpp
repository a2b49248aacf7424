/*
 * Plays the ending poster as one timed sequence over two nested rectangles, a masking window and
 * the picture inside it. SyncCardDeckUI places the window and measures the screen, keeping the
 * unturned sizes in members. Open then adds the captions, fits the picture and starts the
 * sequence, whose last step runs Finish. Each step of the turn computes its widths from the kept
 * sizes, so these must be final before the sequence starts. Open reads endingType, fontId and
 * sound, so they have to be set before it.
 */
#include "screens/EndingPosterUI.h"

#include <algorithm>
#include <cmath>

#include "common/Clips.h"
#include "engine/core/TweenShortcuts.h"
#include "engine/core/Ui.h"
#include "engine/core/Widgets.h"
#include "engine/core/World.h"
#include "run/RunPorts.h"
#include "shell/hud/GameHudLayout.h"

namespace L = GameHudLayout;

const char* EndingPosterUI::TitleFor(eEndingType type) {
  return type == TYPE_ENDING_REAL ? "진짜 엔딩" : "엔딩";
}

const char* EndingPosterUI::LineFor(eEndingType type) {
  return type == TYPE_ENDING_REAL ? "섬의 비밀이 모두 풀렸습니다" : "마지막 생존자가 되었습니다";
}

// Builds the window once; a second call returns at the first line. With a null widget, or one
// without a RectTransform, the window keeps its default rectangle.
void EndingPosterUI::SyncCardDeckUI(Node* cardDeckUiObj) {
  if (cardImg_) return;
  World& w = world();
  RectTransform* own = node().GetComponent<RectTransform>();
  if (!own) own = &node().AddComponent<RectTransform>();
  own->Stretch();  // the poster's own rectangle is the screen

  Node& window = node().AddChild("CardWindow");
  RectTransform& wrt = window.AddComponent<RectTransform>();
  window.AddComponent<RectMask>();
  cardImg_ = &window.AddComponent<Image>();
  cardImg_->sprite =
      w.atlases().Find(w.atlases().AtlasId(L::kPosterCardAtlas), L::kPosterCardSprite);
  cardImg_->color = cardImg_->sprite ? L::kWhite : L::kCream;
  const RectTransform* card =
      cardDeckUiObj ? cardDeckUiObj->GetComponent<RectTransform>() : nullptr;
  if (card) {
    wrt.anchorMin = card->anchorMin;
    wrt.anchorMax = card->anchorMax;
    wrt.pivot = card->pivot;
    wrt.anchoredPosition = card->anchoredPosition;
    wrt.sizeDelta = card->sizeDelta;
  }
  windowSize_ = wrt.sizeDelta;

  // The picture: centred on the screen, covering it, seen through the window.
  Node& picture = window.AddChild("Poster");
  picture.AddComponent<RectTransform>();
  fullImg_ = &picture.AddComponent<Image>();
  fullImg_->raycastTarget = false;
  // The new window's scale and rectangle are read just below, so the layout has to be computed
  // first.
  UiLayout::Run(w);
  const float scale = wrt.scale() > 0 ? wrt.scale() : 1;
  const ScreenSize& screen = w.screen();
  const Vec2 screenCanvas{static_cast<float>(screen.widthPx) / scale,
                          static_cast<float>(screen.heightPx) / scale};
  const UiRect& r = wrt.rect();
  // Pixels from the window's pivot point to the screen's centre, turned into canvas units. On a
  // 1080x1920 screen with scale 0.5 and the pivot at (540, 1500), the difference (0, -540) becomes
  // (0, -1080).
  pictureOffset_ = (Vec2{screen.widthPx / 2.0f, screen.heightPx / 2.0f} -
                    Vec2{r.x + r.w * wrt.pivot.x, r.y + r.h * wrt.pivot.y}) *
                   (1 / scale);
  // Holds the screen's size in canvas units until RenewImgSpr enlarges it to the picture's
  // proportions; without a sprite it stays so.
  pictureSize_ = screenCanvas;
}

Text& EndingPosterUI::AddCaption(const char* name, const char* text, float fromTop,
                                 float fontSize) {
  Node& n = node().AddChild(name);
  auto& rt = n.AddComponent<RectTransform>();
  rt.anchorMin = {0, 1};
  rt.anchorMax = {1, 1};
  // The anchors span the parent's width, so the negative width leaves the margin free on both
  // sides.
  rt.sizeDelta = {-2 * L::kPosterTextMargin, fontSize * 1.5f};
  rt.anchoredPosition = {0, -fromTop};
  Text& t = n.AddComponent<Text>();
  t.text = text;
  t.fontId = fontId;
  t.fontSize = fontSize;
  t.color = L::kPosterTextColor;
  // Starts transparent; StartAction fades it in once the window has grown.
  t.color.a = 0;
  t.wrap = false;
  return t;
}

void EndingPosterUI::RenewImgSpr() {
  World& w = world();
  const char* sprite = endingType == TYPE_ENDING_REAL ? "img_ending_real" : "img_ending_normal";
  fullImg_->sprite = w.atlases().Find(w.atlases().AtlasId(L::kEndingAtlas), sprite);
  fullImg_->color = fullImg_->sprite ? L::kWhite : L::kPosterFallback;
  // Cover the screen keeping the picture's proportions.
  if (const SpriteInfo* info = w.atlases().Info(fullImg_->sprite)) {
    // The larger ratio covers both sides. For a 1000x2000 canvas and a 500x800 picture, k is
    // max(2, 2.5) = 2.5 and the size becomes 1250x2000.
    const float k = std::max(pictureSize_.x / static_cast<float>(info->w),
                             pictureSize_.y / static_cast<float>(info->h));
    pictureSize_ = {static_cast<float>(info->w) * k, static_cast<float>(info->h) * k};
  }
}

void EndingPosterUI::Init() {
  fullImg_->node().GetComponent<RectTransform>()->sizeDelta = pictureSize_;
  fullImg_->node().GetComponent<RectTransform>()->anchoredPosition = pictureOffset_;
  fullImg_->node().SetActive(false);
}

// Shows a turn by scaling widths with the cosine: at -60 degrees a window 400 wide is drawn 200
// wide, at -90 it has practically none. The picture's width and sideways offset shrink by the same
// factor, so both turn as one card.
void EndingPosterUI::SetFlip(float deg) {
  flipDeg_ = deg;
  const float c = std::cos(deg * kDegToRad);
  RectTransform* wrt = cardImg_->node().GetComponent<RectTransform>();
  wrt->sizeDelta.x = windowSize_.x * c;
  RectTransform* prt = fullImg_->node().GetComponent<RectTransform>();
  prt->sizeDelta.x = pictureSize_.x * c;
  prt->anchoredPosition.x = pictureOffset_.x * c;
  world().RequestRedraw();
}

// Resizes the window alone. The picture keeps its size, so a growing window uncovers more of it.
void EndingPosterUI::SetWindowSize(Vec2 size) {
  cardImg_->node().GetComponent<RectTransform>()->sizeDelta = size;
  world().RequestRedraw();
}

void EndingPosterUI::StartAction() {
  World& w = world();
  const auto getFlip = [this] { return flipDeg_; };
  const auto setFlip = [this](float d) { SetFlip(d); };
  RectTransform* wrt = cardImg_->node().GetComponent<RectTransform>();
  const float scale = wrt->scale() > 0 ? wrt->scale() : 1;
  const Vec2 grown = Vec2{static_cast<float>(w.screen().widthPx) / scale,
                          static_cast<float>(w.screen().heightPx) / scale} *
                     L::kPosterGrowScreens;
  Sequence& s = w.tweens().NewSequence();
  s.SetTarget(this);
  s.PrependInterval(L::kPosterWaitSec);
  s.PrependInterval(L::kPosterWaitSec);
  s.Append(Tween::To(getFlip, setFlip, -90, L::kPosterFlipInSec).SetEase(Ease::InCubic));
  // The swap from card face to picture happens edge-on, when there is no visible width to give it
  // away.
  s.AppendCallback([this] {
    fullImg_->node().SetActive(true);
    cardImg_->enabled = false;  // it only masks now: the face is the picture behind it
  });
  s.Append(Tween::To(getFlip, setFlip, 0, L::kPosterFlipOutSec).SetEase(Ease::OutCubic));
  s.AppendInterval(L::kPosterHoldSec);
  s.Append(Tween::To([wrt] { return wrt->sizeDelta; }, [this](Vec2 v) { SetWindowSize(v); }, grown,
                     L::kPosterGrowSec)
               .SetEase(Ease::OutCubic));
  s.AppendCallback([this, &w] {
    TweenShortcuts::Fade(w, *title_, 1, L::kPosterCaptionFadeSec);
    TweenShortcuts::Fade(w, *line_, 1, L::kPosterCaptionFadeSec);
  });
  s.AppendInterval(L::kPosterEndWaitSec);
  s.AppendCallback([this] { Finish(); });
}

void EndingPosterUI::Open() {
  if (opened_) return;
  opened_ = true;
  if (!cardImg_) SyncCardDeckUI(nullptr);
  title_ =
      &AddCaption("Title", TitleFor(endingType), L::kPosterTitleFromTop, L::kPosterTitleFontSize);
  line_ = &AddCaption("Line", LineFor(endingType), L::kPosterLineFromTop, L::kPosterLineFontSize);
  // The order matters: RenewImgSpr settles pictureSize_, Init applies it and hides the picture,
  // and StartAction animates from there.
  RenewImgSpr();
  Init();
  StartAction();
  if (sound) {
    sound->Stop_Bgm();
    sound->PlayBgm(endingType == TYPE_ENDING_REAL ? Clips::clear_sfx : Clips::title_Bgm);
  }
  world().RequestRedraw();
}

void EndingPosterUI::Finish() {
  // Lets the call-back run at most once, and not before Open.
  if (finished_ || !opened_) return;
  finished_ = true;
  if (onEndingCallBack) onEndingCallBack();
}
