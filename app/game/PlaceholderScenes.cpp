#include "app/game/PlaceholderScenes.h"

#include <string>
#include <vector>

#include "common/Check.h"
#include "common/Clips.h"
#include "engine/core/Ui.h"
#include "engine/core/Widgets.h"
#include "engine/core/World.h"
#include "persistence/PlayingDataSaveManager.h"
#include "persistence/UserDataManager.h"
#include "run/PlayerDataManager.h"
#include "run/RunResult.h"
#include "run/scene/GameScene.h"
#include "screens/CreditScrollView.h"
#include "screens/RealEndingScrollView.h"
#include "screens/ScreenKit.h"
#include "screens/TitleUiCanvas.h"
#include "shell/GameServices.h"
#include "shell/SceneChangeEffectCanvas.h"
#include "shell/SoundManager.h"
#include "shell/SplashObj.h"

namespace {
using ScreenKit::AddButton;
using ScreenKit::FindShell;
using ScreenKit::MakeCanvas;
using ScreenKit::Shell;
constexpr Vec2 kButtonSize{560, 150};

Text& AddText(Node& parent, const char* name, const std::string& text, Vec2 position, Vec2 size,
              float fontSize, unsigned fontId, const Color& color) {
  return AddTextWidget(parent, name, position, size, fontSize, fontId, color, text);
}

void StartTitleMusic(SoundManager& sound) {
  sound.Stop_Bgm();
  sound.PlayBgm(Clips::title_Bgm);
}
}  // namespace

void RegisterPlaceholderScenes(World& world, unsigned fontId) {
  world.RegisterScene(
      "Splash", [](World&, Node& root) { root.AddChild("SplashObj").AddComponent<SplashObj>(); });

  world.RegisterScene(TitleUiCanvas::kSceneName, [fontId](World& w, Node& root) {
    TitleUiCanvas::BuildScene(w, root, fontId);
  });

  world.RegisterScene(GameScene::kName,
                      [fontId](World& w, Node& root) { GameScene::Build(w, root, fontId); });

  // Until the result screen is built: what the run came to, and the way back to the title. It
  // already does to the profile what the result screen does (and, for the ending screens that
  // are still to come, marks a reached ending as seen on leaving).
  world.RegisterScene("ResultScene", [fontId](World& w, Node& root) {
    const Shell shell = FindShell(w);
    GameServices& services = shell.services;
    const PlayerDataManager& run = services.playerData();
    const std::vector<int> newIslanders =
        RunResult::OpenResultScreen(run, services.userData(), services.playingData());
    w.camera().background = {0.15f, 0.27f, 0.33f, 1};
    StartTitleMusic(shell.sound);
    Node& canvas = MakeCanvas(root, {0.15f, 0.27f, 0.33f, 1});
    const bool won = run.rankingNum == 1;
    AddText(canvas, "Title", won ? "마지막 생존자가 되었습니다" : "생존이 끝났습니다", {0, 420},
            {1100, 160}, 84, fontId, {1, 0.96f, 0.9f, 1});
    AddText(canvas, "Rank",
            std::to_string(run.maxCharacterNum) + "명 중 " + std::to_string(run.rankingNum) + "위",
            {0, 250}, {1100, 110}, 64, fontId, {0.98f, 0.78f, 0.31f, 1});
    if (!newIslanders.empty())
      AddText(canvas, "NewIslanders",
              "새로운 섬사람 " + std::to_string(newIslanders.size()) + "명을 만날 수 있습니다",
              {0, 120}, {1100, 100}, 52, fontId, {1, 0.96f, 0.9f, 1});
    Button& next = AddButton(canvas, "NextBtn", "타이틀로", {0, -420}, kButtonSize, fontId);
    const eEndingType ending = run.endingType;
    next.onClick = [shell, ending] {
      RunResult::MarkEndingSeen(ending, shell.services.userData());
      shell.sound.PlaySfx(Clips::click_sfx);
      shell.fade.FadeToScene("TitleScene", 1.2f);
    };
  });
  world.RegisterScene(CreditScrollView::kSceneName, [fontId](World& w, Node& root) {
    CreditScrollView::BuildScene(w, root, fontId);
  });
  world.RegisterScene(RealEndingScrollView::kSceneName, [fontId](World& w, Node& root) {
    RealEndingScrollView::BuildScene(w, root, fontId);
  });
}
