// The player's profile: progress, unlocks and statistics in <dataDir>/profile.sqlite.
#pragma once

#include <filesystem>

#include "persistence/SqliteKeyValueStore.h"

class ProfileStore : public SqliteKeyValueStore {
 public:
  static constexpr const char* kFileName = "profile.sqlite";

  explicit ProfileStore(const std::filesystem::path& dataDir);
};
