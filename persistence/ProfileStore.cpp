/*
 * Places a SQLite key-value store on the profile file inside the given folder.
 */
#include "persistence/ProfileStore.h"

ProfileStore::ProfileStore(const std::filesystem::path& dataDir)
    : SqliteKeyValueStore(dataDir / kFileName) {}
