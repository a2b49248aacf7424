/*
 * Copies a store with its companion files into a scratch folder, runs SQLite's integrity check on
 * the copy and returns the answer as text. Trouble with the files returns early, before SQLite is
 * touched; from the open onward, a single path finalizes, closes, deletes the folder and returns.
 */
#include "kill/StoreIntegrity.h"

#include <sqlite3.h>

#include <system_error>

namespace fs = std::filesystem;

std::string IntegrityOfCopy(const fs::path& database, const fs::path& scratch) {
  std::error_code ec;
  if (!fs::exists(database, ec)) return "absent";
  fs::remove_all(scratch, ec);
  fs::create_directories(scratch, ec);
  if (ec) return "cannot create " + scratch.string() + ": " + ec.message();
  const fs::path copy = scratch / database.filename();
  // The empty suffix is the database itself. SQLite finds a journal by the database's name plus
  // its suffix, so the copies keep the original file name.
  for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
    fs::path from = database;
    from += suffix;
    if (!fs::exists(from, ec)) continue;
    fs::path to = copy;
    to += suffix;
    if (!fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec))
      return "cannot copy " + from.string() + ": " + ec.message();
  }

  sqlite3* db = nullptr;
  std::string answer;
  // Without SQLITE_OPEN_CREATE, a missing copy is an error instead of a new, empty and healthy
  // database.
  if (sqlite3_open_v2(copy.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    answer = db ? sqlite3_errmsg(db) : "cannot open the copy";
  } else {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &stmt, nullptr) != SQLITE_OK) {
      answer = sqlite3_errmsg(db);
    } else {
      // One row "ok", or one row per problem found.
      for (int rc; (rc = sqlite3_step(stmt)) != SQLITE_DONE;) {
        if (rc != SQLITE_ROW) {
          answer += (answer.empty() ? "" : "; ") + std::string(sqlite3_errmsg(db));
          break;
        }
        const unsigned char* text = sqlite3_column_text(stmt, 0);
        // Two problem rows "a" and "b" become "a; b".
        answer += (answer.empty() ? "" : "; ") +
                  std::string(text ? reinterpret_cast<const char*>(text) : "");
      }
    }
    sqlite3_finalize(stmt);
  }
  sqlite3_close_v2(db);
  fs::remove_all(scratch, ec);
  return answer;
}
