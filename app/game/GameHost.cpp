#include "app/game/GameHost.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <future>
#include <system_error>
#include <thread>
#include <unordered_map>

#include "app/game/PlaceholderScenes.h"
#include "common/Log.h"
#include "content/AssetManager.h"
#include "content/ParseDataManager.h"
#include "content/Resources.h"
#include "engine/core/AtlasFiles.h"
#include "engine/core/DrawList.h"
#include "engine/core/PictureCache.h"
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
#include "shell/SplashObj.h"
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
    if (!AtlasFiles::IsPicture(atlas->name)) continue;
    for (std::size_t i = 0; i < atlas->sprites.size(); ++i) {
      assets.spritePathList.push_back("CardBackGround/" + atlas->sprites[i].name);
      assets.spriteList.push_back(SpriteHandle{id, static_cast<uint32_t>(i)});
    }
  }
  assets.Renew();
}

// The atlases the game scene draws, read in the background while the title shows.
constexpr const char* kGameSceneAtlases[] = {"cards_frame", "character", "ui_ingame"};
constexpr const char* kTitleScene = "TitleScene";
constexpr const char* kSplashScene = "Splash";
constexpr const char* kTitleAtlas = "ui_title";

// The cache's loads and frees are the texture store's.
class StoreLoader final : public PictureCache::Loader {
 public:
  explicit StoreLoader(TextureStore& store) : store_(store) {}
  void Prefetch(uint32_t atlasId) override { store_.Request(atlasId); }
  bool Load(uint32_t atlasId) override { return store_.Ensure(atlasId); }
  void Free(uint32_t atlasId) override { store_.Unload(atlasId); }

 private:
  TextureStore& store_;
};

void CollectAtlases(const std::vector<DrawItem>& items, std::vector<uint32_t>& ids) {
  for (const DrawItem& item : items)
    if (item.kind == DrawItem::Kind::Quad && item.sprite &&
        item.sprite.atlasId < kComposedAtlasBase)
      ids.push_back(item.sprite.atlasId);
}
}  // namespace

struct GameHost::Impl {
  Platform platform;
  MixerAudio mixer;
  SilentAudio silent;
  AudioBackend* audio = &silent;
  std::unique_ptr<TextureStore> textures;
  std::unique_ptr<StoreLoader> loader;
  std::unique_ptr<PictureCache> pictures;
  std::vector<uint32_t> drawnAtlases;
  std::vector<bool> pictureAtlas;        // by atlas id: a card picture's own atlas
  std::vector<bool> keptAtlas;           // by atlas id: the title's and the game's sheets
  std::vector<uint64_t> lastDrawnFrame;  // by atlas id
  uint64_t framesDrawn = 0;
  bool gameAtlasesRequested = false;
  std::vector<InputEvent> startEvents;                // read while the window opened
  std::unordered_map<uint32_t, int> picturesSkipped;  // frames drawn without a decoding picture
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
  m.world = std::make_unique<World>();
  World& world = *m.world;
  // Only the indexes now: a picture is read when it is first drawn or asked for ahead. The
  // title's sheet is decoded while the tables load and the window opens.
  m.textures = std::make_unique<TextureStore>();
  if (!m.textures->RegisterFolder(world.atlases(), Resources::BuildAssetsDir() / "atlases"))
    Log::Warning(m.textures->error());
  m.textures->Request(world.atlases().AtlasId(kTitleAtlas));
  for (uint32_t id = 1; const AtlasInfo* atlas = world.atlases().Atlas(id); ++id) {
    m.pictureAtlas.resize(id + 1);
    m.pictureAtlas[id] = AtlasFiles::IsPicture(atlas->name);
    m.keptAtlas.resize(id + 1);
    m.keptAtlas[id] = atlas->name == kTitleAtlas;
    for (const char* name : kGameSceneAtlases)
      m.keptAtlas[id] = m.keptAtlas[id] || atlas->name == name;
  }
  m.lastDrawnFrame.assign(m.pictureAtlas.size(), 0);
  m.loader = std::make_unique<StoreLoader>(*m.textures);
  m.pictures = std::make_unique<PictureCache>(*m.loader, kPicturesKept);
  // The tables load on a thread of their own while the window opens and the splash shows.
  // Broken ones still stop the program (their error is raised here, before anything else is
  // made), even where no window can open.
  std::future<std::unique_ptr<ParseDataManager>> tablesLoading =
      std::async(std::launch::async, [] { return std::make_unique<ParseDataManager>(); });
  PlatformOptions po;
  po.widthPx = options.widthPx;
  po.heightPx = options.heightPx;
  po.headless = options.headless;
  if (!m.platform.Init(po)) {
    tablesLoading.get();  // a broken table is told first
    error_ = m.platform.error();
    return false;
  }
  m.textures->SetRenderer(m.platform.renderer());
  m.text = std::make_unique<TextCache>(m.platform.renderer());
  const fs::path font = Resources::GameFont();
  fontId_ = font.empty() ? 0 : m.text->AddFont(font);
  if (!fontId_) Log::Warning("no Korean font found: text will not show");
  m.renderer =
      std::make_unique<Renderer>(m.platform.renderer(), world.atlases(), *m.textures, *m.text);
  // The window's first events settle its surface before the splash is drawn into it; they are
  // handed to the world with the first frame's.
  m.startEvents = m.platform.PollEvents();
  FitScreen();
  const ScreenSize screen = world.screen();
  // The splash shows while the rest starts; nothing in it waits on a picture.
  SplashObj::Frame(static_cast<float>(screen.widthPx), static_cast<float>(screen.heightPx), fontId_,
                   m.list);
  m.renderer->Draw(m.list, true);

  if (options.audio) {
    m.audio = options.audio;
  } else if (m.mixer.Init(options.headless)) {
    if (m.mixer.LoadFolder(Resources::BuildAssetsDir() / "sounds") == 0)
      Log::Warning("no sound clips found");
    m.audio = &m.mixer;
  } else {
    Log::Warning("no sound: " + m.mixer.error());
  }
  std::unique_ptr<ParseDataManager> tables = tablesLoading.get();
  GameServices& services = GameServices::Create(
      world, {options.dataDir, options.seed, options.memoryStores}, std::move(tables));
  RegisterPictures(services.assets(), world.atlases());
  // A screenshot shows the frame as it is meant to look: it waits for the sheet.
  world.atlases().ready = [&m](uint32_t atlasId) {
    m.textures->Request(atlasId);
    if (m.world->captureRequested()) m.textures->Ensure(atlasId);
    return m.textures->Resident(atlasId);
  };
  // A card's picture starts loading when the card is dealt, ahead of its face showing.
  services.assets().onLoadSprite = [&m](SpriteHandle sprite) { m.pictures->Want(sprite.atlasId); };
  Node& soundNode = world.keptRoot().AddChild(SoundManager::kTypeName);
  m.sound = &soundNode.AddComponent<SoundManager>(*m.audio);
  m.fade = &SceneChangeEffectCanvas::Create(world);
  StoreNoticeBanner::Create(world, fontId_);
  RegisterPlaceholderScenes(world, fontId_);
  // Shot once the new scene has started (its labels filled), as a player first sees it.
  world.onSceneLoaded = [&world](const std::string& name) { world.RequestCaptureAfterStep(name); };
  return true;
}

std::vector<InputEvent> GameHost::PumpEvents(std::vector<InputEvent> pending) {
  // A new pass of the loop: the last frame is over, and what was decoded meanwhile is made a
  // texture here, on the renderer's thread.
  impl_->pictures->EndFrame();
  impl_->textures->Pump(1);
  std::vector<InputEvent> events = impl_->platform.PollEvents();
  events.insert(events.begin(), pending.begin(), pending.end());
  events.insert(events.begin(), impl_->startEvents.begin(), impl_->startEvents.end());
  impl_->startEvents.clear();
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
  const ScreenSize drawable = m.platform.DrawableSize();
  const Platform::GameArea area = Platform::AreaFor(drawable);
  m.world->SetScreen(area.size);
  const bool bars = area.size.widthPx != drawable.widthPx;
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
    sound->UnPause_Bgm();  // not while the music is muted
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
  const ScreenSize screen = world.screen();
  // The splash scene only decides where to go: it shows the splash the host drew at start.
  if (world.activeSceneName() == kSplashScene)
    SplashObj::Frame(static_cast<float>(screen.widthPx), static_cast<float>(screen.heightPx),
                     fontId_, m.list);
  else
    SceneDraw::Build(world, m.list);
  PrepareTextures();
  m.renderer->Draw(m.list, false);
  // A scene change is shot once the black fade has cleared, so the picture shows the scene.
  if (m.fade->alpha() <= 0.0f)
    for (const std::string& label : world.TakeCaptureRequests()) Capture(label);
  m.renderer->Present();
  world.ClearRedraw();
  FreeSheetsLeftBehind();
  // Once the title is up, the game scene's sheets are read while the player looks at it.
  if (!m.gameAtlasesRequested && world.activeSceneName() == kTitleScene) {
    m.gameAtlasesRequested = true;
    for (const char* name : kGameSceneAtlases) m.textures->Request(world.atlases().AtlasId(name));
  }
}

void GameHost::FreeSheetsLeftBehind() {
  Impl& m = *impl_;
  ++m.framesDrawn;
  for (uint32_t id : m.drawnAtlases)
    if (id < m.lastDrawnFrame.size()) m.lastDrawnFrame[id] = m.framesDrawn;
  if (m.framesDrawn % kSheetSweepFrames != 0) return;
  // A screen's own sheets go some seconds after it was left (the scaled copies of them long
  // before); the title's and the game's stay, and card pictures keep to their own cache.
  for (uint32_t id = 1; id < m.lastDrawnFrame.size(); ++id)
    if (!m.pictureAtlas[id] && !m.keptAtlas[id] && m.textures->Resident(id) &&
        m.framesDrawn - m.lastDrawnFrame[id] >= kSheetIdleFrames)
      m.textures->Unload(id);
}

void GameHost::PrepareTextures() {
  Impl& m = *impl_;
  m.drawnAtlases.clear();
  CollectAtlases(m.list.items, m.drawnAtlases);
  for (const DrawList::Composed& group : m.list.composed)
    CollectAtlases(group.items, m.drawnAtlases);
  std::sort(m.drawnAtlases.begin(), m.drawnAtlases.end());
  m.drawnAtlases.erase(std::unique(m.drawnAtlases.begin(), m.drawnAtlases.end()),
                       m.drawnAtlases.end());
  picturesDrawn_ = 0;
  const auto isPicture = [&m](uint32_t id) {
    return id < m.pictureAtlas.size() && m.pictureAtlas[id];
  };
  // The sheets missing are decoded side by side, on the workers and here.
  for (uint32_t id : m.drawnAtlases)
    if (!isPicture(id)) m.textures->Request(id);
  // A screenshot shows the frame as it is meant to look.
  const bool mayLeaveOut = !m.world->captureRequested();
  for (uint32_t id : m.drawnAtlases) {
    if (!isPicture(id)) {
      m.textures->Ensure(id);
      continue;
    }
    // A card is dealt face down: its picture, asked for at the deal and still decoding, is left
    // out of the first frames rather than waited for.
    int& skipped = m.picturesSkipped[id];
    if (mayLeaveOut && !m.textures->Resident(id) && m.textures->Pending(id) &&
        skipped < kPictureSkipFrames) {
      ++skipped;
      m.pictures->Want(id);
      HideAtlas(id);
      continue;
    }
    m.picturesSkipped.erase(id);
    if (m.pictures->Use(id)) ++picturesDrawn_;
  }
}

void GameHost::HideAtlas(uint32_t atlasId) {
  // Drawn clear, so the face composed now differs from the one with the picture.
  const auto hide = [atlasId](std::vector<DrawItem>& items) {
    for (DrawItem& item : items)
      if (item.kind == DrawItem::Kind::Quad && item.sprite.atlasId == atlasId) item.color.a = 0;
  };
  hide(impl_->list.items);
  for (DrawList::Composed& group : impl_->list.composed) hide(group.items);
}

std::size_t GameHost::textureBytes() const {
  return impl_->textures->textureBytes();
}

uint64_t GameHost::textureWaits() const {
  return impl_->textures->waits();
}

void GameHost::SettleTextures() {
  for (int i = 0; i < 5000 && impl_->textures->Busy(); ++i) {
    impl_->textures->Pump(8);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

const DrawList& GameHost::drawList() const {
  return impl_->list;
}

const TextureStore& GameHost::textures() const {
  return *impl_->textures;
}
