#include "persistence/SqliteKeyValueStore.h"

#include <sqlite3.h>

#include <chrono>
#include <cmath>
#include <ctime>
#include <fstream>
#include <limits>
#include <system_error>
#include <thread>
#include <utility>

#include "common/Log.h"
#include "persistence/JournalFlusher.h"
#include "persistence/MemoryKeyValueStore.h"

namespace fs = std::filesystem;

namespace {
// Only this process writes the folder (the data-folder lock): a write waits only for the
// store's own thread, which holds the file's write lock for a sync after a fold. Long, as a
// write that gives up is dropped.
constexpr int kBusyTimeoutMs = 2000;
constexpr int kOpenAttempts = 4;
constexpr int kFirstRetryDelayMs = 20;

int Primary(int rc) {
  return rc & 0xff;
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

KeyValueStore::Stored ColumnValue(sqlite3_stmt* stmt, int column) {
  using Type = KeyValueStore::Stored::Type;
  KeyValueStore::Stored out;
  switch (sqlite3_column_type(stmt, column)) {
    case SQLITE_INTEGER:
      out.type = Type::Integer;
      out.integer = sqlite3_column_int64(stmt, column);
      break;
    case SQLITE_FLOAT:
      out.type = Type::Real;
      out.real = sqlite3_column_double(stmt, column);
      break;
    case SQLITE_TEXT: {
      out.type = Type::Text;
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
      out.text.assign(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt, column)));
      break;
    }
    default: out.type = Type::Other; break;
  }
  return out;
}

// A value into a store in memory: Missing deletes the key; what memory cannot hold (a blob,
// NULL, an integer beyond 32 bits) is left out.
void Put(MemoryKeyValueStore& memory, std::string_view key, const KeyValueStore::Stored& value) {
  using Type = KeyValueStore::Stored::Type;
  switch (value.type) {
    case Type::Missing: memory.DeleteKey(key); break;
    case Type::Integer:
      if (value.integer >= std::numeric_limits<int>::min() &&
          value.integer <= std::numeric_limits<int>::max())
        memory.SetInt(key, static_cast<int>(value.integer));
      break;
    case Type::Real: memory.SetFloat(key, static_cast<float>(value.real)); break;
    case Type::Text: memory.SetString(key, value.text); break;
    case Type::Other: break;
  }
}

bool SameValue(const KeyValueStore::Stored& a, const KeyValueStore::Stored& b) {
  using Type = KeyValueStore::Stored::Type;
  if (a.type != b.type) return false;
  switch (a.type) {
    case Type::Integer: return a.integer == b.integer;
    case Type::Real: return a.real == b.real;
    case Type::Text: return a.text == b.text;
    default: return true;
  }
}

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

// "file:" URI of a path, with the characters a URI gives meaning to escaped.
std::string FileUri(const fs::path& path, std::string_view query) {
  std::string uri = "file:";
  for (const unsigned char c : path.string()) {
    if (c == '%' || c == '?' || c == '#' || c < 0x20 || c >= 0x7f) {
      static const char kHex[] = "0123456789ABCDEF";
      uri += '%';
      uri += kHex[c >> 4];
      uri += kHex[c & 0xf];
    } else {
      uri += static_cast<char>(c);
    }
  }
  uri += query;
  return uri;
}

// The files SQLite may keep next to a database.
constexpr std::string_view kCompanions[] = {"-wal", "-shm", "-journal"};
}  // namespace

SqliteKeyValueStore::SqliteKeyValueStore(fs::path path)
    : path_(std::move(path)), flusher_(std::make_unique<JournalFlusher>(path_)) {
  OpenWithRetries();
}

SqliteKeyValueStore::~SqliteKeyValueStore() {
  if (batchDepth_ > 0 && db_) {
    Log::Error("store " + path_.string() + " closed inside a batch; its writes are rolled back");
    RollBackBatch();
  }
  Settle();
  Close();
}

void SqliteKeyValueStore::OpenWithRetries() {
  std::error_code ec;
  if (path_.has_parent_path()) fs::create_directories(path_.parent_path(), ec);
  if (ec) {
    lastError_ = "cannot create " + path_.parent_path().string() + ": " + ec.message();
    HoldInMemory(Health::Unsaved, lastError_);
    return;
  }
  if (const std::string foreign = ForeignFileReason(); !foreign.empty()) {
    if (!MoveAside(foreign)) {
      HoldInMemory(Health::Unsaved, foreign + " and it cannot be moved aside: " + lastError_);
      return;
    }
  }
  // Files this open makes and then cannot use hold nothing: they go, so the next start does
  // not take an empty file for a damaged profile.
  const bool hadFiles = Exists(path_) || Exists(WithSuffix(path_, "-wal"));
  for (int attempt = 0; attempt < kOpenAttempts; ++attempt) {
    switch (Open()) {
      case OpenResult::Ok: ok_ = true; return;
      case OpenResult::ReadOnly:
        HoldInMemory(Health::ReadOnly, "the file cannot be written (" + lastError_ + ")");
        return;
      case OpenResult::Damaged:
        Close(false);  // a checkpoint now would write into the damaged file
        if (!corruptCopy_.empty() || !MoveAside(lastError_)) {
          HoldInMemory(Health::Unsaved, "damaged (" + lastError_ + ") and cannot be replaced");
          return;
        }
        continue;
      case OpenResult::Transient:
        Close(false);
        std::this_thread::sleep_for(std::chrono::milliseconds(kFirstRetryDelayMs << attempt));
        continue;
      case OpenResult::Failed: break;
    }
    break;
  }
  Close(false);
  // A file that cannot be written now may still be read: the player keeps what it holds.
  const std::string failure = lastError_;
  if (hadFiles && OpenForReading() == OpenResult::ReadOnly) {
    HoldInMemory(Health::ReadOnly, "the file cannot be written (" + failure + ")");
    return;
  }
  Close(false);
  HoldInMemory(Health::Unsaved, "cannot be opened (" + failure + ")");
  if (!hadFiles) {
    for (std::string_view part :
         {std::string_view(), kCompanions[0], kCompanions[1], kCompanions[2]})
      fs::remove(WithSuffix(path_, part), ec);
  }
}

std::string SqliteKeyValueStore::ForeignFileReason() const {
  std::error_code ec;
  const fs::path wal = WithSuffix(path_, "-wal");
  if (!Exists(path_)) {
    // SQLite would drop a journal whose database is gone and start empty.
    if (Exists(wal) && fs::file_size(wal, ec) > 0 && !ec) return "a journal without its database";
    return {};
  }
  const fs::file_status target = fs::status(path_, ec);
  if (!fs::exists(target)) return "a link to nothing in its place";
  if (fs::is_directory(target)) return "a directory in its place";
  if (!fs::is_regular_file(target)) return "not a regular file";
  // Every store the game made holds its table; an empty file with no journal beside it was cut
  // short (or killed before its first commit, when nothing is lost by moving it).
  if (fs::file_size(path_, ec) == 0 && !ec && !(Exists(wal) && fs::file_size(wal, ec) > 0))
    return "an empty file";
  // Byte 44 of a database's header: the schema format, 1 to 4 for every SQLite there is (0
  // while the schema is still empty, as in a file whose first commit is only in the WAL).
  static constexpr std::string_view kMagic{"SQLite format 3\0", 16};
  std::ifstream in(path_, std::ios::binary);
  char header[48] = {};
  if (in.read(header, sizeof header) && std::string_view(header, kMagic.size()) == kMagic) {
    const auto byte = [&](int i) {
      return static_cast<uint32_t>(static_cast<unsigned char>(header[i]));
    };
    const uint32_t format = byte(44) << 24 | byte(45) << 16 | byte(46) << 8 | byte(47);
    if (format > 4)
      return "schema format " + std::to_string(format) + " is not one this version reads";
  }
  return {};
}

SqliteKeyValueStore::OpenResult SqliteKeyValueStore::Failure(int code) {
  lastError_ = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
  switch (Primary(code)) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB: return OpenResult::Damaged;
    case SQLITE_IOERR:
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_PROTOCOL:
    case SQLITE_FULL: return OpenResult::Transient;
    case SQLITE_CANTOPEN:
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH: return OpenResult::ReadOnly;
    default: return OpenResult::Failed;
  }
}

SqliteKeyValueStore::OpenResult SqliteKeyValueStore::Open() {
  const int rc = sqlite3_open_v2(path_.string().c_str(), &db_,
                                 SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) {
    const OpenResult result = Failure(rc);
    return result == OpenResult::ReadOnly ? OpenForReading() : result;
  }
  sqlite3_extended_result_codes(db_, 1);
  sqlite3_busy_timeout(db_, kBusyTimeoutMs);
  // SQLite opens a file it may not write read-only without a word.
  if (sqlite3_db_readonly(db_, "main") == 1) return OpenForReading();
  const OpenResult result = CheckAndPrepare(true);
  return result == OpenResult::ReadOnly ? OpenForReading() : result;
}

SqliteKeyValueStore::OpenResult SqliteKeyValueStore::OpenForReading() {
  const std::string writeError = lastError_.empty() ? "read-only" : lastError_;
  Close(false);
  if (!Exists(path_)) {
    lastError_ = "cannot create the file: " + writeError;
    return OpenResult::Failed;
  }
  // A WAL file in a folder that cannot be written can only be read as immutable.
  for (const char* query : {"?mode=ro", "?mode=ro&immutable=1"}) {
    const int rc = sqlite3_open_v2(FileUri(path_, query).c_str(), &db_,
                                   SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    if (rc == SQLITE_OK) {
      sqlite3_extended_result_codes(db_, 1);
      const OpenResult result = CheckAndPrepare(false);
      if (result == OpenResult::Ok) {
        lastError_ = writeError;
        return OpenResult::ReadOnly;
      }
      if (result == OpenResult::Damaged) return result;
    } else {
      Failure(rc);
    }
    Close(false);
  }
  return OpenResult::Failed;
}

SqliteKeyValueStore::OpenResult SqliteKeyValueStore::CheckAndPrepare(bool writable) {
  // Checked before anything can write to the file, so a damaged copy is kept as found. The
  // whole check: the quick one passes rows out of order, and writing on then makes it worse.
  std::string answer;
  int rc = Query(db_, "PRAGMA integrity_check(1)", &answer);
  if (rc != SQLITE_OK) return Failure(rc);
  if (answer != "ok") {
    lastError_ = "integrity_check: " + answer;
    return OpenResult::Damaged;
  }
  // A kv that is not the store's own table is damage too: reads of it would mean nothing.
  std::string kind;
  rc = Query(db_, "SELECT type FROM sqlite_schema WHERE name = 'kv'", &kind);
  if (rc != SQLITE_OK) return Failure(rc);
  if (!kind.empty()) {
    std::string shape;
    rc = Query(db_,
               "SELECT group_concat(name || ':' || pk, ',') FROM "
               "(SELECT name, pk FROM pragma_table_info('kv') ORDER BY cid)",
               &shape);
    if (rc != SQLITE_OK) return Failure(rc);
    if (kind != "table" || shape != "key:1,value:0") {
      lastError_ = "kv is a " + kind + " of columns " + shape;
      return OpenResult::Damaged;
    }
  }
  if (!writable) return OpenResult::Ok;

  if ((rc = Query(db_, "PRAGMA journal_mode=WAL", &answer)) != SQLITE_OK) return Failure(rc);
  walJournal_ = answer == "wal";
  if (!walJournal_) {
    Log::Warning("store " + path_.string() + ": WAL journal unavailable, using " + answer);
  }
  // In a WAL a commit is in the journal when it returns and the flusher takes it to the disk;
  // any other journal waits on the disk at every commit.
  rc = Query(db_, walJournal_ ? "PRAGMA synchronous=NORMAL" : "PRAGMA synchronous=FULL");
  if (rc != SQLITE_OK) return Failure(rc);
  // In place of SQLite's own checkpoint after a commit, which would wait on the disk.
  if (walJournal_) sqlite3_wal_hook(db_, &SqliteKeyValueStore::OnWalCommit, this);
  // No column type on value: integers, reals and text keep their own storage class.
  rc = Query(db_,
             "CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID");
  if (rc != SQLITE_OK) return Failure(rc);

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
    if (rc != SQLITE_OK) return Failure(rc);
  }
  return OpenResult::Ok;
}

void SqliteKeyValueStore::Close(bool checkpoint) {
  flusher_->Wait();  // no fold of the thread's own runs on a file this one leaves
  for (sqlite3_stmt** stmt : {&get_, &set_, &delete_, &deleteAll_, &begin_, &commit_, &rollback_}) {
    sqlite3_finalize(*stmt);
    *stmt = nullptr;
  }
  if (db_ && !checkpoint) sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  sqlite3_close_v2(db_);
  db_ = nullptr;
}

bool SqliteKeyValueStore::MoveAside(const std::string& reason) {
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
  if (Exists(path_)) {
    fs::rename(path_, target, ec);
    if (ec) {
      lastError_ = ec.message();
      return false;
    }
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
  health_ = Health::Fresh;
  healthReason_ = reason;
  Log::Warning("store " + path_.string() + " was corrupt (" + reason + "); moved it to " +
               corruptCopy_.string() + " and starting a fresh profile");
  return true;
}

std::unique_ptr<MemoryKeyValueStore> SqliteKeyValueStore::CopyRows() const {
  auto memory = std::make_unique<MemoryKeyValueStore>();
  sqlite3_stmt* all = nullptr;
  if (db_ && sqlite3_prepare_v2(db_, "SELECT key, value FROM kv", -1, &all, nullptr) == SQLITE_OK) {
    while (sqlite3_step(all) == SQLITE_ROW) {
      const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(all, 0));
      if (!key) continue;
      Put(*memory, key, ColumnValue(all, 1));
    }
  }
  sqlite3_finalize(all);
  return memory;
}

void SqliteKeyValueStore::HoldInMemory(Health health, const std::string& reason) {
  memory_ = CopyRows();
  Close(false);
  health_ = health;
  healthReason_ = reason;
  ok_ = false;
  Log::Error("store " + path_.string() + ": " + reason + "; progress cannot be saved, playing on " +
             "without saving");
}

void SqliteKeyValueStore::StopSaving(const std::string& reason) {
  if (memory_) return;
  if (batchDepth_ > 0) RollBackBatch();
  HoldInMemory(Health::ReadOnly, reason);
}

void SqliteKeyValueStore::Checkpoint() {
  ReportFlushFailure();
  if (!db_ || batchDepth_ > 0 || !walJournal_) return;
  flusher_->Fold();
}

void SqliteKeyValueStore::Settle() {
  flusher_->Wait();
  ReportFlushFailure();
}

int SqliteKeyValueStore::OnWalCommit(void* self, sqlite3*, const char*, int frames) {
  // As long as SQLite's own limit before it folds the journal.
  constexpr int kFoldFrames = 1000;
  if (frames >= kFoldFrames) static_cast<SqliteKeyValueStore*>(self)->flusher_->Fold();
  return SQLITE_OK;
}

void SqliteKeyValueStore::Committed() {
  if (walJournal_) flusher_->Flush();
  ReportFlushFailure();
}

void SqliteKeyValueStore::ReportFlushFailure() {
  const std::string failure = flusher_->TakeFailure();
  if (failure.empty()) return;
  Log::Warning("store " + path_.string() + ": the journal could not be synced or folded (" +
               failure + "); the saves are kept, but the latest may not survive a power cut");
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
  if (memory_) return memory_->GetInt(key);
  if (!Lookup(key)) return 0;
  ResetOnExit reset{get_};
  if (sqlite3_column_type(get_, 0) != SQLITE_INTEGER) return 0;
  const sqlite3_int64 value = sqlite3_column_int64(get_, 0);
  const bool fits =
      value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
  return fits ? static_cast<int>(value) : 0;
}

float SqliteKeyValueStore::GetFloat(std::string_view key) {
  if (memory_) return memory_->GetFloat(key);
  if (!Lookup(key)) return 0.0f;
  ResetOnExit reset{get_};
  if (sqlite3_column_type(get_, 0) != SQLITE_FLOAT) return 0.0f;
  return static_cast<float>(sqlite3_column_double(get_, 0));
}

std::string SqliteKeyValueStore::GetString(std::string_view key) {
  if (memory_) return memory_->GetString(key);
  if (!Lookup(key)) return {};
  ResetOnExit reset{get_};
  if (sqlite3_column_type(get_, 0) != SQLITE_TEXT) return {};
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(get_, 0));
  return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(get_, 0)));
}

bool SqliteKeyValueStore::HasKey(std::string_view key) {
  if (memory_) return memory_->HasKey(key);
  if (!Lookup(key)) return false;
  sqlite3_reset(get_);
  return true;
}

KeyValueStore::Stored SqliteKeyValueStore::Read(std::string_view key) {
  if (memory_) return memory_->Read(key);
  if (!Lookup(key)) return {};
  ResetOnExit reset{get_};
  return ColumnValue(get_, 0);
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
  if (batchDepth_ == 0) {
    pending_.clear();
    deletedAll_ = false;
  }
  return true;
}

void SqliteKeyValueStore::Remember(std::string_view key, Stored value) {
  pending_.push_back({std::string(key), std::move(value)});
}

bool SqliteKeyValueStore::Write(sqlite3_stmt* stmt, std::string_view what,
                                const std::string_view* key) {
  const int rc = sqlite3_step(stmt);
  if (rc == SQLITE_DONE) {
    sqlite3_reset(stmt);
    ok_ = true;
    if (batchDepth_ == 0) Committed();
    return true;
  }
  std::string action = Describe(what, key);
  if (batchDepth_ > 0) action += "; the batch is dropped";
  Fail(action);
  sqlite3_reset(stmt);
  if (batchDepth_ > 0) {
    RollBackBatch();
    return false;
  }
  // A write outside a batch is its own commit: an I/O error may have come after the write.
  return Primary(rc) == SQLITE_IOERR && WritesSurvivedFailedCommit();
}

void SqliteKeyValueStore::SetInt(std::string_view key, int value) {
  if (memory_) return memory_->SetInt(key, value);
  if (!WriteAllowed("write", &key)) return;
  Remember(key, {Stored::Type::Integer, value, 0.0, {}});
  BindKey(set_, key);
  sqlite3_bind_int64(set_, 2, value);
  Write(set_, "write", &key);
}

void SqliteKeyValueStore::SetFloat(std::string_view key, float value) {
  if (memory_) return memory_->SetFloat(key, value);
  if (!WriteAllowed("write", &key)) return;
  const double stored = std::isnan(value) ? 0.0 : static_cast<double>(value);
  Remember(key, {Stored::Type::Real, 0, stored, {}});
  BindKey(set_, key);
  sqlite3_bind_double(set_, 2, stored);
  Write(set_, "write", &key);
}

void SqliteKeyValueStore::SetString(std::string_view key, std::string_view value) {
  if (memory_) return memory_->SetString(key, value);
  if (!WriteAllowed("write", &key)) return;
  Remember(key, {Stored::Type::Text, 0, 0.0, std::string(value)});
  BindKey(set_, key);
  sqlite3_bind_text64(set_, 2, value.data() ? value.data() : "", value.size(), SQLITE_STATIC,
                      SQLITE_UTF8);
  Write(set_, "write", &key);
}

void SqliteKeyValueStore::DeleteKey(std::string_view key) {
  if (memory_) return memory_->DeleteKey(key);
  if (!WriteAllowed("delete", &key)) return;
  Remember(key, {});
  BindKey(delete_, key);
  Write(delete_, "delete", &key);
}

void SqliteKeyValueStore::DeleteAll() {
  if (memory_) return memory_->DeleteAll();
  if (!WriteAllowed("delete every key", nullptr)) return;
  pending_.clear();
  deletedAll_ = true;
  Write(deleteAll_, "delete every key", nullptr);
}

void SqliteKeyValueStore::BeginBatch() {
  if (batchDepth_++ > 0) return;
  lastBatchKnown_ = true;
  batchFailed_ = false;
  pending_.clear();
  deletedAll_ = false;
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

bool SqliteKeyValueStore::EndBatch() {
  if (batchDepth_ == 0) return !batchFailed_;
  if (--batchDepth_ > 0) return !batchFailed_;
  const bool failedBefore = batchFailed_;
  batchFailed_ = false;
  if (memory_) return false;  // held for this process, not kept
  if (!inTransaction_) return !failedBefore;
  const int rc = sqlite3_step(commit_);
  sqlite3_reset(commit_);
  if (rc == SQLITE_DONE) {
    inTransaction_ = false;
    ok_ = true;
    Committed();
    return true;
  }
  Fail("commit a batch");
  RollBackBatch();
  batchFailed_ = false;
  if (Primary(rc) == SQLITE_IOERR) return WritesSurvivedFailedCommit();
  Log::Error("store " + path_.string() + ": the batch is dropped");
  return false;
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

bool SqliteKeyValueStore::WritesSurvivedFailedCommit() {
  // What this connection sees now is the store before the commit; the file may hold the
  // commit all the same (its frames reached the journal before the sync failed), and the next
  // start would find it. Reopening without a checkpoint replays the journal as that start
  // would, so what is read from here on is what the file really holds.
  const std::vector<PendingWrite> writes = std::move(pending_);
  const bool deletedAll = deletedAll_;
  pending_.clear();
  deletedAll_ = false;
  const std::string failure = lastError_;
  std::unique_ptr<MemoryKeyValueStore> before = CopyRows();
  Close(false);
  OpenWithRetries();
  if (memory_) {
    // The file is gone for this process; carry on in memory with what it held and what the
    // game meant to save. Whether the file holds the commit, no one can tell now.
    lastBatchKnown_ = false;
    Log::Error("store " + path_.string() + ": the commit failed (" + failure +
               ") and the file could not be read again; the next start may or may not find it");
    memory_ = std::move(before);
    if (deletedAll) memory_->DeleteAll();
    for (const PendingWrite& w : writes) Put(*memory_, w.key, w.value);
    return false;
  }
  bool kept = !writes.empty() || deletedAll;
  for (const PendingWrite& w : writes) {
    const Stored now = Read(w.key);
    if (!SameValue(now, w.value)) {
      kept = false;
      break;
    }
  }
  lastError_ = failure;
  ok_ = kept;
  if (kept) {
    Committed();
    Log::Warning("store " + path_.string() + ": the commit reported a failure (" + failure +
                 ") but its writes are in the file; they may not survive a power cut");
  } else {
    Log::Error("store " + path_.string() + ": the commit failed (" + failure +
               "); the writes are dropped");
  }
  return kept;
}
