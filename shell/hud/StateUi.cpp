/*
 * Finds gauges by type and gives the stat row its game-over look. GameOver only schedules the
 * look; after the wait ShowGameOverLook empties all the gauges, whitens the one at the given index
 * and dims the others, names included.
 */
#include "shell/hud/StateUi.h"

#include "engine/core/TweenShortcuts.h"
#include "engine/core/Ui.h"
#include "engine/core/World.h"
#include "shell/hud/GameHudLayout.h"
#include "shell/hud/StateIcon.h"

namespace L = GameHudLayout;

namespace {
// Visits the node's own image first and then its whole subtree, so nested images are reached too.
void ForEachImage(Node& node, auto&& f) {
  if (Image* image = node.GetComponent<Image>()) f(*image);
  for (const auto& child : node.children()) ForEachImage(*child, f);
}
}  // namespace

StateIcon* StateUi::GetStateIconByType(eStateType type) const {
  const int i = static_cast<int>(type);
  // Types outside 0 to 3 give null, and so does a slot that was not filled.
  return i >= 0 && i < 4 ? stateIconList[i] : nullptr;
}

void StateUi::GameOver(eGameOverType gameOverType) {
  // The kind's number is used directly as an index into the gauge arrays, so its order must match
  // theirs. A kind outside 0 to 3 matches no gauge and all of them dim.
  const int dead = static_cast<int>(gameOverType);
  world().scheduler().Invoke(this, "GameOverLook", L::kGameOverWaitSec,
                             [this, dead] { ShowGameOverLook(dead); });
}

void StateUi::ShowGameOverLook(int deadIndex) {
  World& w = world();
  for (int i = 0; i < 4; ++i) {
    StateIcon* icon = stateIconList[i];
    Text* name = stateNameTextList[i];
    if (!icon) continue;
    icon->StopLowWarning();
    if (Image* fill = icon->fillImage()) {
      // A glide still running would fill the gauge again after it is set to 0.
      w.tweens().Kill(fill);
      fill->fillAmount = 0;
    }
    if (i == deadIndex) {
      if (Image* image = icon->iconImage())
        TweenShortcuts::Color(w, *image, L::kWhite, L::kGameOverFadeSec);
      if (name) {
        Text* t = name;
        w.tweens()
            .To([t] { return t->color; }, [t](Color c) { t->color = c; }, L::kWhite,
                L::kGameOverFadeSec)
            .SetTarget(t);
      }
      continue;
    }
    // The icon, its fill and its dot all dim.
    ForEachImage(icon->node(), [&w](Image& image) {
      TweenShortcuts::Fade(w, image, L::kGameOverDimAlpha, L::kGameOverFadeSec);
    });
    if (name) TweenShortcuts::Fade(w, *name, L::kGameOverDimAlpha, L::kGameOverFadeSec);
  }
  w.RequestRedraw();
}
