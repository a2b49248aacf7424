/*
 * Turns the state of the player's stored progress into a line of text and shows it on a banner
 * that fades out by itself. Create builds the nodes under the world's kept root and leaves the
 * panel inactive. Update then compares the store's state with last_ on each step and passes the
 * line for a changed state to Show. Show restarts a single fade sequence, tagged with the banner
 * as its target, and the last step of that sequence switches the panel off again.
 */
#include "shell/StoreNotice.h"

#include "engine/core/Ui.h"
#include "engine/core/World.h"
#include "persistence/UserDataManager.h"
#include "shell/GameServices.h"

namespace StoreNotice {
std::string Text(SqliteKeyValueStore::Health health, bool savedByNewerVersion) {
  using Health = SqliteKeyValueStore::Health;
  // The newer-version flag outranks the health value, so even a Saved store gets a line when it is
  // set.
  if (savedByNewerVersion)
    return "더 새로운 버전에서 저장된 기록이에요.\n이 버전에서는 진행 상황을 저장하지 않아요.";
  switch (health) {
    case Health::Saved: return {};
    case Health::Fresh:
      return "저장 기록이 손상되어 새 기록으로 시작해요.\n이전 기록은 따로 보관해 두었어요.";
    case Health::ReadOnly: return "저장 공간에 쓸 수 없어서\n진행 상황이 저장되지 않아요.";
    case Health::Unsaved: return "저장 기록을 열 수 없어서\n진행 상황이 저장되지 않아요.";
  }
  return {};
}
}  // namespace StoreNotice

StoreNoticeBanner& StoreNoticeBanner::Create(World& world, uint32_t fontId) {
  if (Node* existing = world.FindNode(kObjectName))
    if (auto* banner = existing->GetComponent<StoreNoticeBanner>()) return *banner;
  Node& root = world.keptRoot().AddChild(kObjectName);
  root.AddComponent<Canvas>().sortOrder = 900;  // above the screens, below the fade
  root.AddComponent<RectTransform>().Stretch();
  Node& panel = root.AddChild("Panel");
  auto& rt = panel.AddComponent<RectTransform>();
  rt.anchorMin = rt.anchorMax = {0.5f, 1.0f};
  rt.pivot = {0.5f, 1.0f};
  rt.anchoredPosition = {0, -60};
  rt.sizeDelta = {1140, 230};
  Image& back = panel.AddComponent<Image>();
  back.color = {0.08f, 0.06f, 0.05f, 0.86f};
  back.raycastTarget = false;  // a notice, not a wall: the screen below stays playable
  auto& banner = root.AddComponent<StoreNoticeBanner>();
  banner.panel_ = &panel;
  banner.text_ =
      &AddTextWidget(panel, "Line", {0, 0}, {1060, 200}, 50, fontId, {1.0f, 0.93f, 0.82f, 1.0f});
  // The banner component sits on the root, so switching the panel off leaves the component's own
  // node active.
  panel.SetActive(false);
  return banner;
}

void StoreNoticeBanner::Update(float) {
  GameServices* services = GameServices::existing(world());
  if (!services) return;
  const GameServices::StoreState state = services->storeState();
  if (state.health == last_.health && state.newerVersion == last_.newerVersion) return;
  // Remembered even when the state has no line: damaged, then saved, then damaged again shows the
  // notice twice.
  last_ = state;
  if (const std::string line = StoreNotice::Text(state.health, state.newerVersion); !line.empty())
    Show(line);
}

void StoreNoticeBanner::Show(const std::string& line) {
  World& w = world();
  text_->text = line;
  panel_->SetActive(true);
  Image* back = panel_->GetComponent<Image>();
  back->color.a = 0.86f;
  text_->color.a = 1.0f;
  // An earlier fade still running would go on lowering the new line's alpha and then hide the
  // panel. It may also have stopped halfway, which is why both alphas are reset above.
  w.tweens().Kill(this);
  Sequence& fade = w.tweens().NewSequence();
  fade.SetTarget(this);
  fade.AppendInterval(kShowSec);
  fade.Append(Tween::To([this] { return text_->color.a; },
                        [this, back, &w](float a) {
                          text_->color.a = a;
                          // Scaled so that text and backing reach zero together: at a = 0.5 the
                          // backing is at 0.43.
                          back->color.a = 0.86f * a;
                          w.RequestRedraw();
                        },
                        0.0f, kFadeSec));
  Node* panel = panel_;
  fade.AppendCallback([panel] { panel->SetActive(false); });
  w.RequestRedraw();
}

std::string StoreNoticeBanner::shownText() const {
  return panel_ && panel_->activeSelf() ? text_->text : std::string();
}
