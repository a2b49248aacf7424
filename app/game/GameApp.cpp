#include "app/game/GameApp.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <system_error>
#include <thread>

#include "app/game/PlaceholderScenes.h"
#include "common/Log.h"
#include "content/AssetManager.h"
#include "engine/core/AtlasFiles.h"
#include "engine/core/DrawList.h"
#include "engine/core/SceneDraw.h"
#include "engine/core/SpriteAtlas.h"
#include "engine/core/World.h"
#include "engine/sdl/MixerAudio.h"
#include "engine/sdl/Platform.h"
#include "engine/sdl/Renderer.h"
#include "engine/sdl/TextCache.h"
#include "engine/sdl/TextureStore.h"
#include "shell/GameServices.h"
#include "shell/SceneChangeEffectCanvas.h"
#include "shell/SoundManager.h"

namespace fs = std::filesystem;

fs::path BuildAssetsDir() {
  if (const char* env = std::getenv("LI_ASSETS"); env && *env) return env;
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) return exe.parent_path().parent_path() / "assets";
  return "assets";
}

namespace {
fs::path FindFont() {
  for (const fs::path& p : {BuildAssetsDir() / "fonts" / "NanumGothicBold.ttf",
                            fs::path("/usr/share/fonts/truetype/nanum/NanumGothicBold.ttf")}) {
    std::error_code ec;
    if (fs::exists(p, ec)) return p;
  }
  return {};
}

}  // namespace

// The picture registry: card pictures by "CardBackGround/<name>", and the atlases the figure
// and the screens look sprites up in.
static void RegisterPictures(AssetManager& assets, const SpriteAtlasRegistry& atlases) {
  assets.characterAtlas = atlases.AtlasId("character");
  assets.inGameUiAtlas = atlases.AtlasId("ui_ingame");
  assets.otherUiAtlas = atlases.AtlasId("ui_screens");
  assets.spritePathList.clear();
  assets.spriteList.clear();
  for (uint32_t id = 1; const AtlasInfo* atlas = atlases.Atlas(id); ++id) {
    if (atlas->name.rfind("cards", 0) != 0) continue;
    for (std::size_t i = 0; i < atlas->sprites.size(); ++i) {
      assets.spritePathList.push_back("CardBackGround/" + atlas->sprites[i].name);
      assets.spriteList.push_back(SpriteHandle{id, static_cast<uint32_t>(i)});
    }
  }
  assets.Renew();
}

struct GameApp::Impl {
  GameAppOptions options;
  Platform platform;
  MixerAudio mixer;
  SilentAudio silent;
  AudioBackend* audio = &silent;
  std::unique_ptr<TextureStore> textures;
  std::unique_ptr<TextCache> text;
  std::unique_ptr<Renderer> renderer;
  std::unique_ptr<World> world;
  DrawList list;
  uint64_t captures = 0;
  bool musicPausedByFocus = false;

  void Capture(const std::string& label) {
    if (!options.captureDir) return;
    char name[64];
    std::snprintf(name, sizeof name, "%04llu_", static_cast<unsigned long long>(++captures));
    const fs::path file = *options.captureDir / (name + label + ".png");
    if (!renderer->SavePng(file)) Log::Warning("cannot write " + file.string());
  }

  void Draw() {
    world->screen() = platform.DrawableSize();
    SceneDraw::Build(*world, list);
    renderer->Draw(list, false);
    // A scene change is shot once the black fade has cleared, so the picture shows the scene.
    const SceneChangeEffectCanvas* fade = SceneChangeEffectCanvas::Find(*world);
    if (!fade || fade->alpha() <= 0.0f)
      for (const std::string& label : world->TakeCaptureRequests()) Capture(label);
    renderer->Present();
    world->ClearRedraw();
  }

  void OnFocus(bool focused) {
    SoundManager* sound = SoundManager::instance;
    if (!sound) return;
    if (!focused && sound->musicState() == SoundManager::MusicState::Playing) {
      sound->Pause_Bgm();
      musicPausedByFocus = true;
    } else if (focused && musicPausedByFocus) {
      musicPausedByFocus = false;
      if (!sound->isMute) sound->UnPause_Bgm();
    }
  }
};

GameApp::GameApp(const GameAppOptions& options) : impl_(std::make_unique<Impl>()) {
  impl_->options = options;
}
GameApp::~GameApp() {
  // The world's components use the audio and the renderer: they go first.
  impl_->world.reset();
}

int GameApp::Run() {
  Impl& m = *impl_;
  PlatformOptions po;
  po.widthPx = m.options.widthPx;
  po.heightPx = m.options.heightPx;
  po.headless = m.options.headless;
  if (!m.platform.Init(po)) {
    std::fprintf(stderr,
                 "last-islander: cannot open a window (%s).\n"
                 "Without a display, run it headless, for example:\n"
                 "  build/bin/last-islander --headless --frames 120 --capture out/\n"
                 "or play in the terminal with --console.\n",
                 m.platform.error().c_str());
    return 2;
  }
  if (m.mixer.Init(m.options.headless)) {
    if (m.mixer.LoadFolder(BuildAssetsDir() / "sounds") == 0) Log::Warning("no sound clips found");
    m.audio = &m.mixer;
  } else {
    Log::Warning("no sound: " + m.mixer.error());
  }
  m.textures = std::make_unique<TextureStore>(m.platform.renderer());
  m.text = std::make_unique<TextCache>(m.platform.renderer());
  const fs::path font = FindFont();
  const uint32_t fontId = font.empty() ? 0 : m.text->AddFont(font);
  if (!fontId) Log::Warning("no Korean font found: text will not show");

  m.world = std::make_unique<World>();
  World& world = *m.world;
  m.renderer =
      std::make_unique<Renderer>(m.platform.renderer(), world.atlases(), *m.textures, *m.text);
  world.screen() = m.platform.DrawableSize();
  const fs::path atlasDir = BuildAssetsDir() / "atlases";
  for (const std::string& name : AtlasFiles::Names(atlasDir))
    if (!m.textures->LoadAtlas(world.atlases(), atlasDir, name)) Log::Warning(m.textures->error());
  GameServices::Configure({m.options.dataDir, m.options.seed, false});
  RegisterPictures(GameServices::getInstance(world)->assets(), world.atlases());
  Node& soundNode = world.keptRoot().AddChild("SoundManager");
  soundNode.AddComponent<SoundManager>(*m.audio);
  SceneChangeEffectCanvas::Create(world);
  RegisterPlaceholderScenes(world, fontId);
  world.onSceneLoaded = [&world](const std::string& name) { world.RequestCapture(name); };
  world.LoadScene("Splash");

  using WallClock = std::chrono::steady_clock;
  auto last = WallClock::now();
  double accumulatedSec = 0;
  uint64_t steps = 0;
  std::vector<InputEvent> woke;  // the event that ended an idle wait
  while (true) {
    std::vector<InputEvent> events = m.platform.PollEvents();
    events.insert(events.begin(), woke.begin(), woke.end());
    woke.clear();
    for (const InputEvent& e : events) {
      if (e.type == InputEvent::Type::FocusLost || e.type == InputEvent::Type::FocusGained)
        m.OnFocus(e.type == InputEvent::Type::FocusGained);
      world.FeedInput(e);
    }
    if (m.platform.quitRequested()) break;

    if (m.options.headless) {
      world.Step();
      ++steps;
    } else {
      const auto now = WallClock::now();
      accumulatedSec += std::chrono::duration<double>(now - last).count();
      last = now;
      int caughtUp = 0;
      while (accumulatedSec >= World::kStepSec && caughtUp < 5) {
        world.Step();
        ++steps;
        accumulatedSec -= World::kStepSec;
        ++caughtUp;
      }
      if (caughtUp == 5) accumulatedSec = 0;  // a long stall: do not try to catch up
    }
    if (world.redrawRequested()) m.Draw();
    if (m.options.frames && steps >= *m.options.frames) break;

    if (!m.options.headless && !world.NeedsFrames() && !world.redrawRequested()) {
      m.platform.WaitForEvent(250, woke);  // a still screen sleeps until something happens
      last = WallClock::now();
      accumulatedSec = 0;
    } else if (!m.options.headless) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  return 0;
}
