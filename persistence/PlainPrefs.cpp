/*
 * Places a SQLite key-value store on the prefs file inside the given folder.
 */
#include "persistence/PlainPrefs.h"

PlainPrefs::PlainPrefs(const std::filesystem::path& dataDir)
    : SqliteKeyValueStore(dataDir / kFileName) {}
