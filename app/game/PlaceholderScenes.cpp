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
#include "shell/GameServices.h"
#include "shell/SceneChangeEffectCanvas.h"
#include "shell/SoundManager.h"
#include "shell/SplashObj.h"

namespace {
Node& MakeCanvas(Node& root, const Color& background) {
  Node& canvas = root.AddChild("Canvas");
  canvas.AddComponent<Canvas>();
  canvas.AddComponent<RectTransform>().Stretch();
  Node& bg = canvas.AddChild("Background");
  bg.AddComponent<RectTransform>().Stretch();
  bg.AddComponent<Image>().color = background;
  return canvas;
}

Text& AddText(Node& parent, const char* name, const std::string& text, Vec2 position, Vec2 size,
              float fontSize, unsigned fontId, const Color& color) {
  return AddTextWidget(parent, name, position, size, fontSize, fontId, color, text);
}

Button& AddButton(Node& parent, const char* name, const std::string& label, Vec2 position,
                  unsigned fontId) {
  Node& node = parent.AddChild(name);
  auto& rt = node.AddComponent<RectTransform>();
  rt.anchoredPosition = position;
  rt.sizeDelta = {560, 150};
  Image& image = node.AddComponent<Image>();
  World& w = *parent.world();
  image.sprite = w.atlases().Find(w.atlases().AtlasId("ui_title"), "btn_primary");
  if (!image.sprite) image.color = {0.96f, 0.64f, 0.28f, 1};
  Button& button = node.AddComponent<Button>();
  button.targetGraphic = &image;
  Text& text =
      AddText(node, "Label", label, {0, 0}, {560, 150}, 64, fontId, {0.22f, 0.13f, 0.08f, 1});
  (void)text;
  return button;
}

// The kept objects a screen uses, found once when it is built.
struct Shell {
  SoundManager& sound;
  SceneChangeEffectCanvas& fade;
  GameServices& services;
};

Shell FindShell(World& w) {
  SoundManager* sound = SoundManager::existing(w);
  SceneChangeEffectCanvas* fade = SceneChangeEffectCanvas::Find(w);
  LI_CHECK(sound && fade, "the host makes the sound player and the fade before any scene");
  return {*sound, *fade, *GameServices::getInstance(w)};
}

void StartTitleMusic(SoundManager& sound) {
  sound.Stop_Bgm();
  sound.PlayBgm(Clips::title_Bgm);
}
}  // namespace

void RegisterPlaceholderScenes(World& world, unsigned fontId) {
  world.RegisterScene(
      "Splash", [](World&, Node& root) { root.AddChild("SplashObj").AddComponent<SplashObj>(); });

  world.RegisterScene("TitleScene", [fontId](World& w, Node& root) {
    const Shell shell = FindShell(w);
    w.camera().background = {0.99f, 0.86f, 0.62f, 1};
    StartTitleMusic(shell.sound);
    UserDataManager& profile = shell.services.userData();
    Node& canvas = MakeCanvas(root, {0.99f, 0.86f, 0.62f, 1});
    const SpriteHandle logo = w.atlases().Find(w.atlases().AtlasId("ui_title"), "img_title_logo");
    if (logo) {
      Node& n = canvas.AddChild("TitleLogo");
      n.AddComponent<RectTransform>().anchoredPosition = {0, 560};
      Image& image = n.AddComponent<Image>();
      image.sprite = logo;
      image.SetNativeSize();
    } else {
      AddText(canvas, "Title", "마지막 생존자", {0, 520}, {1100, 220}, 150, fontId,
              {0.30f, 0.17f, 0.10f, 1});
    }
    AddText(canvas, "Subtitle", "카드를 넘겨 섬에서 살아남으세요", {0, 260}, {1100, 120}, 58,
            fontId, {0.45f, 0.28f, 0.16f, 1});
    AddText(canvas, "Progress",
            "섬사람 " + std::to_string(profile.unlockCharCnt) + "명 · 실마리 " +
                std::to_string(profile.unlockClueCnt) + "/24 · 열쇠 " +
                std::to_string(profile.keyCnt),
            {0, 150}, {1100, 100}, 48, fontId, {0.45f, 0.28f, 0.16f, 1});
    Button& start = AddButton(canvas, "StartBtn", "시작하기", {0, -420}, fontId);
    start.onClick = [shell] {
      shell.sound.PlaySfx(Clips::click_sfx);
      shell.fade.FadeToScene(GameScene::kName, 1.2f);
    };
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
    Button& next = AddButton(canvas, "NextBtn", "타이틀로", {0, -420}, fontId);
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
