// A KeyValueStore in one SQLite file (WAL journal, synchronous=FULL): every write outside a
// Batch is its own durable transaction, a Batch is one BEGIN IMMEDIATE ... COMMIT.
//
// A file SQLite calls corrupt or not a database is moved aside to "<name>.corrupt-<UTC time>"
// (never deleted) and an empty store starts in its place. Any other SQLite failure is logged
// with the key involved and the call carries on: getters read the defaults, writes are dropped.
// A write that fails inside a Batch drops the whole Batch.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "common/KeyValueStore.h"

struct sqlite3;
struct sqlite3_stmt;

class SqliteKeyValueStore : public KeyValueStore {
 public:
  explicit SqliteKeyValueStore(std::filesystem::path path);
  ~SqliteKeyValueStore() override;
  SqliteKeyValueStore(const SqliteKeyValueStore&) = delete;
  SqliteKeyValueStore& operator=(const SqliteKeyValueStore&) = delete;

  int GetInt(std::string_view key) override;
  float GetFloat(std::string_view key) override;
  std::string GetString(std::string_view key) override;
  bool HasKey(std::string_view key) override;

  // NaN is stored as 0, as in MemoryKeyValueStore.
  void SetInt(std::string_view key, int value) override;
  void SetFloat(std::string_view key, float value) override;
  void SetString(std::string_view key, std::string_view value) override;
  void DeleteKey(std::string_view key) override;
  void DeleteAll() override;

  // False when the file could not be opened, or the latest call failed.
  bool ok() const { return ok_; }
  // SQLite's message for the latest failure; empty until something fails.
  const std::string& lastError() const { return lastError_; }
  const std::filesystem::path& path() const { return path_; }
  // Where a damaged file found at open was moved; empty when none was.
  const std::filesystem::path& corruptCopyPath() const { return corruptCopy_; }
  // The open connection (null when opening failed), for tests and diagnostics.
  sqlite3* nativeHandle() const { return db_; }

 protected:
  void BeginBatch() override;
  void EndBatch() override;

 private:
  enum class OpenResult { Ok, Corrupt, Failed };
  OpenResult Open();
  void Close();
  bool MoveAside();

  // Steps a cached write with its parameters bound and resets it; a failure inside a batch
  // rolls the batch back. `key` is for the log line (null for DeleteAll).
  bool Write(sqlite3_stmt* stmt, std::string_view what, const std::string_view* key);
  // Binds the key and steps the read; on true the row is ready and the caller resets get_.
  bool Lookup(std::string_view key);
  void Fail(std::string_view action);
  bool WriteAllowed(std::string_view what, const std::string_view* key);
  void RollBackBatch();

  std::filesystem::path path_;
  std::filesystem::path corruptCopy_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* get_ = nullptr;
  sqlite3_stmt* set_ = nullptr;
  sqlite3_stmt* delete_ = nullptr;
  sqlite3_stmt* deleteAll_ = nullptr;
  sqlite3_stmt* begin_ = nullptr;
  sqlite3_stmt* commit_ = nullptr;
  sqlite3_stmt* rollback_ = nullptr;

  int batchDepth_ = 0;
  bool inTransaction_ = false;
  // A write in the open batch failed: the batch was rolled back and drops its remaining writes.
  bool batchFailed_ = false;
  bool ok_ = false;
  std::string lastError_;
};
