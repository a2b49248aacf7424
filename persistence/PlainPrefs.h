// Settings and service flags kept apart from the profile, in <dataDir>/prefs.sqlite, so that
// resetting one never touches the other.
#pragma once

#include <filesystem>

#include "persistence/SqliteKeyValueStore.h"

class PlainPrefs : public SqliteKeyValueStore {
 public:
  static constexpr const char* kFileName = "prefs.sqlite";

  explicit PlainPrefs(const std::filesystem::path& dataDir);
};
