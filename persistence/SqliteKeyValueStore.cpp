#include "persistence/SqliteKeyValueStore.h"

#include <sqlite3.h>

#include <cmath>
#include <ctime>
#include <limits>
#include <system_error>
#include <utility>

#include "common/Log.h"

namespace fs = std::filesystem;

namespace {
constexpr int kBusyTimeoutMs = 2000;

bool IsCorruption(int rc) {
  const int primary = rc & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// Runs one statement to the end; the first column of the first row goes to *answer.
int Query(sqlite3* db, const char* sql, std::string* answer = nullptr) {
  sqlite3_stmt* stmt = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
  if (rc != SQLITE_OK) return rc;
  bool first = true;
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    if (first && answer) {
      const unsigned char* text = sqlite3_column_text(stmt, 0);
      *answer = text ? reinterpret_cast<const char*>(text) : "";
    }
    first = false;
  }
  sqlite3_finalize(stmt);
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

void BindKey(sqlite3_stmt* stmt, std::string_view key) {
  // A default string_view has no data pointer, which SQLite would bind as NULL.
  sqlite3_bind_text(stmt, 1, key.data() ? key.data() : "", static_cast<int>(key.size()),
                    SQLITE_STATIC);
}

// Resets a statement that returned a row once the value has been copied out.
struct ResetOnExit {
  sqlite3_stmt* stmt;
  ~ResetOnExit() { sqlite3_reset(stmt); }
};

std::string UtcStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
  return text;
}

bool Exists(const fs::path& path) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(path, ec));
}

fs::path WithSuffix(fs::path path, std::string_view suffix) {
  path += suffix;
  return path;
}

std::string Describe(std::string_view what, const std::string_view* key) {
  std::string text(what);
  if (key) text += " '" + std::string(*key) + "'";
  return text;
}

// The files SQLite may keep next to a database.
constexpr std::string_view kCompanions[] = {"-wal", "-shm", "-journal"};
}  // namespace

SqliteKeyValueStore::SqliteKeyValueStore(fs::path path) : path_(std::move(path)) {
  std::error_code ec;
  if (path_.has_parent_path()) fs::create_directories(path_.parent_path(), ec);
  if (ec) {
    lastError_ = "cannot create " + path_.parent_path().string() + ": " + ec.message();
    Log::Error("store " + path_.string() + ": " + lastError_);
    return;
  }

  OpenResult result = Open();
  if (result == OpenResult::Corrupt) {
    const std::string reason = lastError_;
    // Closing would otherwise checkpoint a journal into the damaged file and delete it.
    if (db_) sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    Close();
    if (!MoveAside()) {
      Log::Error("store " + path_.string() + " is corrupt (" + reason +
                 ") and could not be moved aside: " + lastError_ + "; nothing will be saved");
      return;
    }
    Log::Warning("store " + path_.string() + " was corrupt (" + reason + "); moved it to " +
                 corruptCopy_.string() + " and starting a fresh profile");
    result = Open();
  }
  if (result != OpenResult::Ok) {
    Close();
    Log::Error("store " + path_.string() + " cannot be opened: " + lastError_ +
               "; nothing will be saved");
    return;
  }
  ok_ = true;
}

SqliteKeyValueStore::~SqliteKeyValueStore() {
  if (batchDepth_ > 0) {
    Log::Error("store " + path_.string() + " closed inside a batch; its writes are rolled back");
    RollBackBatch();
  }
  Close();
}

SqliteKeyValueStore::OpenResult SqliteKeyValueStore::Open() {
  int rc = sqlite3_open_v2(path_.string().c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                           nullptr);
  auto failure = [&](int code) {
    lastError_ = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
    return IsCorruption(code) ? OpenResult::Corrupt : OpenResult::Failed;
  };
  if (rc != SQLITE_OK) return failure(rc);
  sqlite3_extended_result_codes(db_, 1);
  sqlite3_busy_timeout(db_, kBusyTimeoutMs);

  // Checked before anything can write to the file, so a damaged copy is kept as found.
  std::string answer;
  if ((rc = Query(db_, "PRAGMA quick_check(1)", &answer)) != SQLITE_OK) return failure(rc);
  if (answer != "ok") {
    lastError_ = "quick_check: " + answer;
    return OpenResult::Corrupt;
  }
  if ((rc = Query(db_, "PRAGMA journal_mode=WAL", &answer)) != SQLITE_OK) return failure(rc);
  if (answer != "wal") {
    Log::Warning("store " + path_.string() + ": WAL journal unavailable, using " + answer);
  }
  if ((rc = Query(db_, "PRAGMA synchronous=FULL")) != SQLITE_OK) return failure(rc);
  // No column type on value: integers, reals and text keep their own storage class.
  rc = Query(db_,
             "CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID");
  if (rc != SQLITE_OK) return failure(rc);

  const std::pair<sqlite3_stmt**, const char*> statements[] = {
      {&get_, "SELECT value FROM kv WHERE key = ?1"},
      {&set_,
       "INSERT INTO kv(key, value) VALUES(?1, ?2) "
       "ON CONFLICT(key) DO UPDATE SET value = excluded.value"},
      {&delete_, "DELETE FROM kv WHERE key = ?1"},
      {&deleteAll_, "DELETE FROM kv"},
      {&begin_, "BEGIN IMMEDIATE"},
      {&commit_, "COMMIT"},
      {&rollback_, "ROLLBACK"},
  };
  for (const auto& [stmt, sql] : statements) {
    rc = sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, stmt, nullptr);
    if (rc != SQLITE_OK) return failure(rc);
  }
  return OpenResult::Ok;
}

void SqliteKeyValueStore::Close() {
  for (sqlite3_stmt** stmt : {&get_, &set_, &delete_, &deleteAll_, &begin_, &commit_, &rollback_}) {
    sqlite3_finalize(*stmt);
    *stmt = nullptr;
  }
  sqlite3_close_v2(db_);
  db_ = nullptr;
}

bool SqliteKeyValueStore::MoveAside() {
  const fs::path base = WithSuffix(path_, ".corrupt-" + UtcStamp());
  fs::path target = base;
  auto taken = [](const fs::path& candidate) {
    if (Exists(candidate)) return true;
    for (std::string_view companion : kCompanions) {
      if (Exists(WithSuffix(candidate, companion))) return true;
    }
    return false;
  };
  for (int n = 2; taken(target); ++n) target = WithSuffix(base, "-" + std::to_string(n));

  std::error_code ec;
  fs::rename(path_, target, ec);
  if (ec) {
    lastError_ = ec.message();
    return false;
  }
  corruptCopy_ = target;
  // A journal left at the old name would be replayed into the fresh database.
  for (std::string_view companion : kCompanions) {
    const fs::path from = WithSuffix(path_, companion);
    if (!Exists(from)) continue;
    fs::rename(from, WithSuffix(target, companion), ec);
    if (ec) {
      lastError_ = "cannot move " + from.string() + ": " + ec.message();
      return false;
    }
  }
  return true;
}

void SqliteKeyValueStore::Fail(std::string_view action) {
  ok_ = false;
  lastError_ = db_ ? sqlite3_errmsg(db_) : "the store is not open";
  Log::Error("store " + path_.string() + ": cannot " + std::string(action) + ": " + lastError_);
}

bool SqliteKeyValueStore::Lookup(std::string_view key) {
  if (!db_) {
    ok_ = false;
    return false;
  }
  BindKey(get_, key);
  const int rc = sqlite3_step(get_);
  if (rc == SQLITE_ROW) {
    ok_ = true;
    return true;
  }
  if (rc == SQLITE_DONE) {
    ok_ = true;
  } else {
    Fail("read '" + std::string(key) + "'");
  }
  sqlite3_reset(get_);
  return false;
}

int SqliteKeyValueStore::GetInt(std::string_view key) {
  if (!Lookup(key)) return 0;
  ResetOnExit reset{get_};
  if (sqlite3_column_type(get_, 0) != SQLITE_INTEGER) return 0;
  const sqlite3_int64 value = sqlite3_column_int64(get_, 0);
  const bool fits =
      value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
  return fits ? static_cast<int>(value) : 0;
}

float SqliteKeyValueStore::GetFloat(std::string_view key) {
  if (!Lookup(key)) return 0.0f;
  ResetOnExit reset{get_};
  if (sqlite3_column_type(get_, 0) != SQLITE_FLOAT) return 0.0f;
  return static_cast<float>(sqlite3_column_double(get_, 0));
}

std::string SqliteKeyValueStore::GetString(std::string_view key) {
  if (!Lookup(key)) return {};
  ResetOnExit reset{get_};
  if (sqlite3_column_type(get_, 0) != SQLITE_TEXT) return {};
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(get_, 0));
  return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(get_, 0)));
}

bool SqliteKeyValueStore::HasKey(std::string_view key) {
  if (!Lookup(key)) return false;
  sqlite3_reset(get_);
  return true;
}

bool SqliteKeyValueStore::WriteAllowed(std::string_view what, const std::string_view* key) {
  if (!db_) {
    Fail(Describe(what, key));
    return false;
  }
  if (batchFailed_) {
    // The batch already failed and was logged; the rest of it is dropped with it.
    ok_ = false;
    return false;
  }
  return true;
}

bool SqliteKeyValueStore::Write(sqlite3_stmt* stmt, std::string_view what,
                                const std::string_view* key) {
  const int rc = sqlite3_step(stmt);
  if (rc == SQLITE_DONE) {
    sqlite3_reset(stmt);
    ok_ = true;
    return true;
  }
  std::string action = Describe(what, key);
  if (batchDepth_ > 0) action += "; the batch is dropped";
  Fail(action);
  sqlite3_reset(stmt);
  if (batchDepth_ > 0) RollBackBatch();
  return false;
}

void SqliteKeyValueStore::SetInt(std::string_view key, int value) {
  if (!WriteAllowed("write", &key)) return;
  BindKey(set_, key);
  sqlite3_bind_int64(set_, 2, value);
  Write(set_, "write", &key);
}

void SqliteKeyValueStore::SetFloat(std::string_view key, float value) {
  if (!WriteAllowed("write", &key)) return;
  BindKey(set_, key);
  sqlite3_bind_double(set_, 2, std::isnan(value) ? 0.0 : static_cast<double>(value));
  Write(set_, "write", &key);
}

void SqliteKeyValueStore::SetString(std::string_view key, std::string_view value) {
  if (!WriteAllowed("write", &key)) return;
  BindKey(set_, key);
  sqlite3_bind_text64(set_, 2, value.data() ? value.data() : "", value.size(), SQLITE_STATIC,
                      SQLITE_UTF8);
  Write(set_, "write", &key);
}

void SqliteKeyValueStore::DeleteKey(std::string_view key) {
  if (!WriteAllowed("delete", &key)) return;
  BindKey(delete_, key);
  Write(delete_, "delete", &key);
}

void SqliteKeyValueStore::DeleteAll() {
  if (!WriteAllowed("delete every key", nullptr)) return;
  Write(deleteAll_, "delete every key", nullptr);
}

void SqliteKeyValueStore::BeginBatch() {
  if (batchDepth_++ > 0) return;
  batchFailed_ = false;
  if (!db_) return;
  const int rc = sqlite3_step(begin_);
  sqlite3_reset(begin_);
  if (rc == SQLITE_DONE) {
    inTransaction_ = true;
    return;
  }
  // Without the transaction the writes would land one by one: drop the batch instead.
  Fail("begin a batch; it is dropped");
  batchFailed_ = true;
}

void SqliteKeyValueStore::EndBatch() {
  if (batchDepth_ == 0 || --batchDepth_ > 0) return;
  batchFailed_ = false;
  if (!inTransaction_) return;
  const int rc = sqlite3_step(commit_);
  sqlite3_reset(commit_);
  if (rc == SQLITE_DONE) {
    inTransaction_ = false;
    ok_ = true;
    return;
  }
  Fail("commit a batch; it is dropped");
  RollBackBatch();
}

void SqliteKeyValueStore::RollBackBatch() {
  // Some errors (disk full, I/O) already ended the transaction inside SQLite.
  if (inTransaction_ && db_ && !sqlite3_get_autocommit(db_)) {
    sqlite3_step(rollback_);
    sqlite3_reset(rollback_);
  }
  inTransaction_ = false;
  if (batchDepth_ > 0) batchFailed_ = true;
}
