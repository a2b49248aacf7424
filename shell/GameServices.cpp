/*
 * Hands out the game's long-lived objects, building each one when its getter is first called and
 * keeping it in a member pointer, so later calls return the same object. Getters call one another
 * for what they need: the profile pulls in the tables and the profile store, and the saved run
 * uses that same store. The config given at creation decides whether stores live on disk or in
 * memory, and it seeds the random source.
 */
#include "shell/GameServices.h"

#include "common/Check.h"
#include "common/UniformRandom.h"
#include "content/AssetManager.h"
#include "content/ParseDataManager.h"
#include "persistence/MemoryKeyValueStore.h"
#include "persistence/PlainPrefs.h"
#include "persistence/PlayingDataSaveManager.h"
#include "persistence/ProfileStore.h"
#include "persistence/UserDataManager.h"
#include "run/PlayerDataManager.h"

GameServices& GameServices::Create(World& world, const GameConfig& config) {
  return Create(world, config, nullptr);
}

GameServices& GameServices::Create(World& world, const GameConfig& config,
                                   std::unique_ptr<ParseDataManager> tables) {
  // A second instance would find the first one in Awake and destroy its own node, so the caller
  // would be left with a reference to a component on its way out and its config would never take
  // effect.
  LI_CHECK(!existing(world), "the services are made once per world");
  Node& node = world.keptRoot().AddChild(kTypeName);
  return node.AddComponent<GameServices>(config, std::move(tables));
}

GameServices::GameServices() = default;
GameServices::GameServices(const GameConfig& config, std::unique_ptr<ParseDataManager> tables)
    : config_(config), tables_(std::move(tables)) {}
GameServices::~GameServices() = default;

ParseDataManager& GameServices::tables() {
  if (!tables_) tables_ = std::make_unique<ParseDataManager>();
  return *tables_;
}

// The store of that kind in the data folder, or one in memory for tests.
template <typename SqliteStore>
KeyValueStore& GameServices::Store(std::unique_ptr<KeyValueStore>& slot,
                                   SqliteKeyValueStore** file) {
  if (!slot) {
    if (config_.memoryStores) {
      slot = std::make_unique<MemoryKeyValueStore>();
    } else {
      // The raw pointer is taken while the concrete type is still known, because the slot keeps
      // only the KeyValueStore base and storeState needs health().
      auto store = std::make_unique<SqliteStore>(config_.dataDir);
      if (file) *file = store.get();
      slot = std::move(store);
    }
  }
  return *slot;
}

KeyValueStore& GameServices::profileStore() {
  return Store<ProfileStore>(profileStore_, &profileFile_);
}
KeyValueStore& GameServices::plainPrefs() {
  return Store<PlainPrefs>(plainPrefs_, nullptr);
}

GameServices::StoreState GameServices::storeState() const {
  StoreState state;
  if (profileFile_) state.health = profileFile_->health();
  // Reads the member, not userData(), so asking for the state does not load a profile; until one
  // is made this stays false.
  state.newerVersion = userData_ && userData_->savedByNewerVersion();
  return state;
}

UserDataManager& GameServices::userData() {
  if (!userData_) {
    ParseDataManager& t = tables();  // before the profile: it reads the special id lists
    userData_ = std::make_unique<UserDataManager>(profileStore(), &t);
  }
  return *userData_;
}

PlayerDataManager& GameServices::playerData() {
  if (!playerData_) playerData_ = std::make_unique<PlayerDataManager>();
  return *playerData_;
}

PlayingDataSaveManager& GameServices::playingData() {
  if (!playingData_) playingData_ = std::make_unique<PlayingDataSaveManager>(profileStore());
  return *playingData_;
}

AssetManager& GameServices::assets() {
  if (!assets_) assets_ = std::make_unique<AssetManager>();
  return *assets_;
}

UniformRandom& GameServices::random() {
  if (!random_) random_ = std::make_unique<UniformRandom>(config_.seed);
  return *random_;
}
