// The objects that outlive scenes and hold the game's data: the tables, the profile store
// and the services' prefs, the profile, the run state, the saved run, the picture registry
// and the random source. Each is made on first use, unless the tables were handed over
// already loaded; the tables come before the profile, which reads their special id lists.
// They belong to the world (the host) that made them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "persistence/SqliteKeyValueStore.h"
#include "shell/Singleton.h"

class AssetManager;
class KeyValueStore;
class ParseDataManager;
class PlayerDataManager;
class PlayingDataSaveManager;
class UniformRandom;
class UserDataManager;

struct GameConfig {
  std::filesystem::path dataDir;  // the profile and prefs files
  uint64_t seed = 1;
  bool memoryStores = false;  // tests: nothing written to disk
};

class GameServices final : public Singleton<GameServices> {
 public:
  static constexpr const char* kTypeName = "GameServices";

  // Makes the world's instance with these settings (the host does, before any scene), with
  // the tables when they are loaded already.
  static GameServices& Create(World& world, const GameConfig& config);
  static GameServices& Create(World& world, const GameConfig& config,
                              std::unique_ptr<ParseDataManager> tables);

  GameServices();  // made on first use: the default settings
  GameServices(const GameConfig& config, std::unique_ptr<ParseDataManager> tables);
  ~GameServices() override;

  ParseDataManager& tables();
  KeyValueStore& profileStore();
  KeyValueStore& plainPrefs();
  UserDataManager& userData();
  PlayerDataManager& playerData();
  PlayingDataSaveManager& playingData();
  AssetManager& assets();
  UniformRandom& random();

  // How the profile store stands (for the notice to the player); a store in memory for tests
  // counts as saved. Makes nothing that is not made yet.
  struct StoreState {
    SqliteKeyValueStore::Health health = SqliteKeyValueStore::Health::Saved;
    bool newerVersion = false;  // the profile is a newer version's: read, never written
  };
  StoreState storeState() const;

 private:
  template <typename SqliteStore>
  KeyValueStore& Store(std::unique_ptr<KeyValueStore>& slot, SqliteKeyValueStore** file);

  GameConfig config_;
  std::unique_ptr<ParseDataManager> tables_;
  std::unique_ptr<KeyValueStore> profileStore_, plainPrefs_;
  SqliteKeyValueStore* profileFile_ = nullptr;  // profileStore_ when it is on disk
  std::unique_ptr<UserDataManager> userData_;
  std::unique_ptr<PlayerDataManager> playerData_;
  std::unique_ptr<PlayingDataSaveManager> playingData_;
  std::unique_ptr<AssetManager> assets_;
  std::unique_ptr<UniformRandom> random_;
};
