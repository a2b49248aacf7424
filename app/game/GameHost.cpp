#include "app/game/GameHost.h"

#include <cstdio>
#include <system_error>

#include "app/game/PlaceholderScenes.h"
#include "common/Log.h"
#include "content/AssetManager.h"
#include "content/ParseDataManager.h"
#include "content/Resources.h"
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
#include "shell/StoreNotice.h"

namespace fs = std::filesystem;

namespace {
// The picture registry: card pictures by "CardBackGround/<name>", and the atlases the figure
// and the screens look sprites up in.
void RegisterPictures(AssetManager& assets, const SpriteAtlasRegistry& atlases) {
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
}  // namespace

struct GameHost::Impl {
  Platform platform;
  MixerAudio mixer;
  SilentAudio silent;
  AudioBackend* audio = &silent;
  std::unique_ptr<TextureStore> textures;
  std::unique_ptr<TextCache> text;
  std::unique_ptr<Renderer> renderer;
  std::unique_ptr<World> world;
  DrawList list;
  SoundManager* sound = nullptr;
  SceneChangeEffectCanvas* fade = nullptr;
  uint64_t captures = 0;
  bool musicPausedByFocus = false;
};

GameHost::GameHost() : impl_(std::make_unique<Impl>()) {}

GameHost::~GameHost() {
  // The world's components use the audio and the renderer: they go first.
  if (impl_) impl_->world.reset();
}

World& GameHost::world() {
  return *impl_->world;
}

Platform& GameHost::platform() {
  return impl_->platform;
}

TextCache& GameHost::text() {
  return *impl_->text;
}

bool GameHost::Init(const GameHostOptions& options) {
  Impl& m = *impl_;
  // The tables first: broken ones stop the program before any window opens.
  auto tables = std::make_unique<ParseDataManager>();
  PlatformOptions po;
  po.widthPx = options.widthPx;
  po.heightPx = options.heightPx;
  po.headless = options.headless;
  if (!m.platform.Init(po)) {
    error_ = m.platform.error();
    return false;
  }
  if (options.audio) {
    m.audio = options.audio;
  } else if (m.mixer.Init(options.headless)) {
    if (m.mixer.LoadFolder(Resources::BuildAssetsDir() / "sounds") == 0)
      Log::Warning("no sound clips found");
    m.audio = &m.mixer;
  } else {
    Log::Warning("no sound: " + m.mixer.error());
  }
  m.textures = std::make_unique<TextureStore>(m.platform.renderer());
  m.text = std::make_unique<TextCache>(m.platform.renderer());
  const fs::path font = Resources::GameFont();
  fontId_ = font.empty() ? 0 : m.text->AddFont(font);
  if (!fontId_) Log::Warning("no Korean font found: text will not show");

  m.world = std::make_unique<World>();
  World& world = *m.world;
  m.renderer =
      std::make_unique<Renderer>(m.platform.renderer(), world.atlases(), *m.textures, *m.text);
  FitScreen();
  const fs::path atlasDir = Resources::BuildAssetsDir() / "atlases";
  for (const std::string& name : AtlasFiles::Names(atlasDir))
    if (!m.textures->LoadAtlas(world.atlases(), atlasDir, name)) Log::Warning(m.textures->error());
  GameServices& services = GameServices::Create(
      world, {options.dataDir, options.seed, options.memoryStores}, std::move(tables));
  RegisterPictures(services.assets(), world.atlases());
  Node& soundNode = world.keptRoot().AddChild(SoundManager::kTypeName);
  m.sound = &soundNode.AddComponent<SoundManager>(*m.audio);
  m.fade = &SceneChangeEffectCanvas::Create(world);
  StoreNoticeBanner::Create(world, fontId_);
  RegisterPlaceholderScenes(world, fontId_);
  world.onSceneLoaded = [&world](const std::string& name) { world.RequestCapture(name); };
  return true;
}

std::vector<InputEvent> GameHost::PumpEvents(std::vector<InputEvent> pending) {
  std::vector<InputEvent> events = impl_->platform.PollEvents();
  events.insert(events.begin(), pending.begin(), pending.end());
  for (const InputEvent& e : events) {
    if (e.type == InputEvent::Type::FocusLost || e.type == InputEvent::Type::FocusGained)
      OnFocus(e.type == InputEvent::Type::FocusGained);
    if (e.type == InputEvent::Type::ScreenChanged) FitScreen();
    impl_->world->FeedInput(e);
  }
  return events;
}

void GameHost::ResizeWindow(int widthPx, int heightPx) {
  impl_->platform.ResizeWindow(widthPx, heightPx);
}

void GameHost::FitScreen() {
  Impl& m = *impl_;
  const Platform::GameArea area = m.platform.Area();
  m.world->SetScreen(area.size);
  const bool bars = area.size.widthPx != m.platform.DrawableSize().widthPx;
  m.renderer->SetViewport(area.x, area.y, bars ? area.size.widthPx : 0, area.size.heightPx);
}

void GameHost::OnFocus(bool focused) {
  // A player who leaves may not come back before the app is killed: fold the journal into the
  // file while nothing is being written.
  if (!focused)
    if (GameServices* services = GameServices::existing(*impl_->world))
      services->profileStore().Checkpoint();
  SoundManager* sound = impl_->sound;
  if (!focused && sound->musicState() == SoundManager::MusicState::Playing) {
    sound->Pause_Bgm();
    impl_->musicPausedByFocus = true;
  } else if (focused && impl_->musicPausedByFocus) {
    impl_->musicPausedByFocus = false;
    if (!sound->isMute) sound->UnPause_Bgm();
  }
}

void GameHost::Capture(const std::string& label) {
  if (captureDir.empty()) return;
  char name[64];
  std::snprintf(name, sizeof name, "%04llu_", static_cast<unsigned long long>(++impl_->captures));
  const fs::path file = captureDir / (name + label + ".png");
  if (!SavePng(file)) Log::Warning("cannot write " + file.string());
}

bool GameHost::SavePng(const fs::path& file) {
  return impl_->renderer->SavePng(file);
}

void GameHost::Draw() {
  Impl& m = *impl_;
  World& world = *m.world;
  FitScreen();
  SceneDraw::Build(world, m.list);
  m.renderer->Draw(m.list, false);
  // A scene change is shot once the black fade has cleared, so the picture shows the scene.
  if (m.fade->alpha() <= 0.0f)
    for (const std::string& label : world.TakeCaptureRequests()) Capture(label);
  m.renderer->Present();
  world.ClearRedraw();
}
