/*
 * Ties each scene name to a callback that fills the root node it is given. GameHost::Init calls
 * this once the services, the sound and the fade exist. The names matter elsewhere: GameHost::Draw
 * compares the active scene's name with "Splash" to draw the splash frame itself.
 */
#include "app/game/PlaceholderScenes.h"

#include "engine/core/World.h"
#include "run/scene/GameScene.h"
#include "screens/CreditScrollView.h"
#include "screens/RealEndingScrollView.h"
#include "screens/ResultUiMng.h"
#include "screens/TitleUiCanvas.h"
#include "shell/SplashObj.h"

// Each callback copies fontId, since it may run after this call has returned; 0 means no font was
// found.
void RegisterPlaceholderScenes(World& world, unsigned fontId) {
  world.RegisterScene(
      "Splash", [](World&, Node& root) { root.AddChild("SplashObj").AddComponent<SplashObj>(); });

  world.RegisterScene(TitleUiCanvas::kSceneName, [fontId](World& w, Node& root) {
    TitleUiCanvas::BuildScene(w, root, fontId);
  });

  world.RegisterScene(GameScene::kName,
                      [fontId](World& w, Node& root) { GameScene::Build(w, root, fontId); });

  world.RegisterScene(ResultUiMng::kSceneName,
                      [fontId](World& w, Node& root) { ResultUiMng::BuildScene(w, root, fontId); });
  world.RegisterScene(CreditScrollView::kSceneName, [fontId](World& w, Node& root) {
    CreditScrollView::BuildScene(w, root, fontId);
  });
  world.RegisterScene(RealEndingScrollView::kSceneName, [fontId](World& w, Node& root) {
    RealEndingScrollView::BuildScene(w, root, fontId);
  });
}
