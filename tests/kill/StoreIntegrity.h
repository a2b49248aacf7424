// SQLite's integrity check on a store as a start after a kill would find it.
#pragma once

#include <filesystem>
#include <string>

// Copies the database and its companions (-wal, -shm, -journal) into scratch (a folder that is
// emptied first) and runs PRAGMA integrity_check on the copy, so that the check's own recovery
// leaves the original untouched. "ok", "absent" when there is no database yet, or what the
// check or SQLite answered.
std::string IntegrityOfCopy(const std::filesystem::path& database,
                            const std::filesystem::path& scratch);
