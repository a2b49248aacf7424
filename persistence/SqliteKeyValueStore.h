// A KeyValueStore in one SQLite file: every write outside a Batch is its own transaction, a
// Batch is one BEGIN IMMEDIATE ... COMMIT.
//
// The journal is a WAL with synchronous=NORMAL: a commit is written to the journal before it
// returns, so a killed process loses nothing it committed, but the caller does not wait on the
// disk. A thread of the store's own (JournalFlusher) syncs the journal right after each commit
// and folds it into the file on Checkpoint() and when it has grown long; closing folds it too.
// A power cut or an OS crash may lose the commits of the last moments, never tear the file.
//
// Opening checks the file before anything is written to it. What cannot be trusted (a file
// SQLite calls corrupt or fails its integrity check, a header format this SQLite cannot read,
// a kv table of another shape, a directory or dangling link in the store's place, a journal
// without its database) is moved aside to "<name>.corrupt-<UTC time>" (never deleted) and a
// fresh store starts in its place. A failure that may pass (an I/O error, a busy file) is
// tried again. A file that can be read but not written (a read-only file or folder), or a
// store that cannot be made at all, is held in memory: its values serve this process, nothing
// is saved, health() says so and one line is logged.
//
// Any other SQLite failure while playing is logged with the key involved and the call carries
// on: the write is dropped. A write that fails inside a Batch drops the whole Batch. When a
// commit fails with an I/O error its writes may have reached the file all the same: the store
// then reopens the file, as the next start would, and reports what it really holds.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/KeyValueStore.h"

class JournalFlusher;
class MemoryKeyValueStore;
struct sqlite3;
struct sqlite3_stmt;

class SqliteKeyValueStore : public KeyValueStore {
 public:
  enum class Health {
    Saved,     // read from and written to the file
    Fresh,     // the file found could not be trusted: moved aside, a new one in its place
    ReadOnly,  // read from the file, held in memory: nothing is saved
    Unsaved,   // no file could be used: an empty store in memory, nothing is saved
  };

  explicit SqliteKeyValueStore(std::filesystem::path path);
  ~SqliteKeyValueStore() override;
  SqliteKeyValueStore(const SqliteKeyValueStore&) = delete;
  SqliteKeyValueStore& operator=(const SqliteKeyValueStore&) = delete;

  int GetInt(std::string_view key) override;
  float GetFloat(std::string_view key) override;
  std::string GetString(std::string_view key) override;
  bool HasKey(std::string_view key) override;
  Stored Read(std::string_view key) override;

  // NaN is stored as 0, as in MemoryKeyValueStore.
  void SetInt(std::string_view key, int value) override;
  void SetFloat(std::string_view key, float value) override;
  void SetString(std::string_view key, std::string_view value) override;
  void DeleteKey(std::string_view key) override;
  void DeleteAll() override;
  bool knowsLastBatch() const override { return lastBatchKnown_; }
  // Has the journal folded into the file, both synced, off this thread: soon after, the file
  // alone holds every commit so far and a power cut loses none of them.
  void Checkpoint() override;
  // Waits for the disk work asked for so far (the journal's syncs and folds), then logs what
  // failed in it.
  void Settle();

  // From now on nothing is written to the file (a profile saved by a newer version): the
  // values stay in memory for this process. Logged once with the reason.
  void StopSaving(const std::string& reason) override;

  Health health() const { return health_; }
  bool saves() const { return health_ == Health::Saved || health_ == Health::Fresh; }
  // Why the store is not saving, or what was moved aside; empty while all is well.
  const std::string& healthReason() const { return healthReason_; }

  // False when the latest call failed (or nothing is saved).
  bool ok() const { return ok_; }
  // SQLite's message for the latest failure; empty until something fails.
  const std::string& lastError() const { return lastError_; }
  const std::filesystem::path& path() const { return path_; }
  // Where a damaged file found at open was moved; empty when none was.
  const std::filesystem::path& corruptCopyPath() const { return corruptCopy_; }
  // The open connection (null when the store is held in memory), for tests and diagnostics.
  sqlite3* nativeHandle() const { return db_; }

 protected:
  void BeginBatch() override;
  bool EndBatch() override;

 private:
  enum class OpenResult { Ok, ReadOnly, Damaged, Transient, Failed };
  void OpenWithRetries();
  OpenResult Open();
  OpenResult OpenForReading();
  OpenResult CheckAndPrepare(bool writable);
  OpenResult Failure(int code);
  void Close(bool checkpoint = true);
  // A reason the file in the store's place is not a store, before SQLite sees it; empty if none.
  std::string ForeignFileReason() const;
  bool MoveAside(const std::string& reason);
  // Everything the connection holds, as a store in memory.
  std::unique_ptr<MemoryKeyValueStore> CopyRows() const;
  // Goes on with the rows in memory; the file is closed.
  void HoldInMemory(Health health, const std::string& reason);

  // Steps a cached write with its parameters bound and resets it; a failure inside a batch
  // rolls the batch back. `key` is for the log line (null for DeleteAll).
  bool Write(sqlite3_stmt* stmt, std::string_view what, const std::string_view* key);
  // Binds the key and steps the read; on true the row is ready and the caller resets get_.
  bool Lookup(std::string_view key);
  void Fail(std::string_view action);
  // After a commit that is kept: the journal goes to the disk off this thread.
  void Committed();
  // Logs a failed flush of the journal the flushing thread found since the last look.
  void ReportFlushFailure();
  bool WriteAllowed(std::string_view what, const std::string_view* key);
  void RollBackBatch();

  // The writes of the open batch (or the single write), to tell after a failed commit
  // whether they reached the file.
  struct PendingWrite {
    std::string key;
    Stored value;  // Missing: deleted
  };
  void Remember(std::string_view key, Stored value);
  // After a commit that failed with an I/O error: reopens the file and says whether every
  // pending write is there. Logs the outcome.
  bool WritesSurvivedFailedCommit();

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
  std::unique_ptr<MemoryKeyValueStore> memory_;
  std::unique_ptr<JournalFlusher> flusher_;
  bool walJournal_ = false;  // the file's journal is a WAL (synchronous=NORMAL)
  static int OnWalCommit(void* self, sqlite3* db, const char* name, int frames);

  Health health_ = Health::Saved;
  std::string healthReason_;
  std::vector<PendingWrite> pending_;
  bool deletedAll_ = false;  // the open batch erased every key before its pending writes
  bool lastBatchKnown_ = true;
  int batchDepth_ = 0;
  bool inTransaction_ = false;
  // A write in the open batch failed: the batch was rolled back and drops its remaining writes.
  bool batchFailed_ = false;
  bool ok_ = false;
  std::string lastError_;
};
