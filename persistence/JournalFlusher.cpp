#include "persistence/JournalFlusher.h"

#include <errno.h>
#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <system_error>
#include <utility>

namespace {
// A passive fold waits for no writer; the write that starts the journal afresh waits this long
// for the store's own write to end.
constexpr int kFoldBusyTimeoutMs = 1000;

std::string ErrnoText() {
  return std::error_code(errno, std::generic_category()).message();
}
// Rewrites the database header's user version with the value it holds.
int RestartJournal(sqlite3* db) {
  sqlite3_stmt* read = nullptr;
  int rc = sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &read, nullptr);
  int version = 0;
  if (rc == SQLITE_OK && (rc = sqlite3_step(read)) == SQLITE_ROW) {
    version = sqlite3_column_int(read, 0);
    rc = SQLITE_OK;
  }
  sqlite3_finalize(read);
  if (rc != SQLITE_OK) return rc;
  const std::string write = "PRAGMA user_version = " + std::to_string(version);
  return sqlite3_exec(db, write.c_str(), nullptr, nullptr, nullptr);
}
}  // namespace

JournalFlusher::JournalFlusher(std::filesystem::path database, SyncCall sync)
    : database_(std::move(database)),
      journal_(database_.string() + "-wal"),
      sync_(sync ? sync : ::fdatasync) {}

JournalFlusher::~JournalFlusher() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  if (thread_.joinable()) thread_.join();
}

void JournalFlusher::Flush() {
  Ask(false);
}

void JournalFlusher::Fold() {
  Ask(true);
}

void JournalFlusher::Ask(bool fold) {
  {
    std::lock_guard lock(mutex_);
    ++requested_;
    foldWanted_ = foldWanted_ || fold;
    if (!thread_.joinable()) thread_ = std::thread(&JournalFlusher::Run, this);
  }
  changed_.notify_all();
}

void JournalFlusher::Wait() {
  std::unique_lock lock(mutex_);
  const uint64_t target = requested_;
  changed_.wait(lock, [&] { return done_ >= target; });
}

std::string JournalFlusher::TakeFailure() {
  std::lock_guard lock(mutex_);
  return std::exchange(failure_, {});
}

void JournalFlusher::Run() {
  std::unique_lock lock(mutex_);
  while (true) {
    changed_.wait(lock, [&] { return stopping_ || done_ != requested_; });
    if (done_ == requested_) return;  // stopping, nothing left to do
    const uint64_t target = requested_ - done_ > kMaxBehind ? requested_ : done_ + 1;
    const bool fold = std::exchange(foldWanted_, false);
    lock.unlock();
    std::string failure = FlushOnce();
    if (failure.empty() && fold) failure = FoldOnce();
    lock.lock();
    done_ = target;
    const bool failed = !failure.empty();
    if (failed && !failing_) failure_ = std::move(failure);
    failing_ = failed;
    changed_.notify_all();
  }
}

std::string JournalFlusher::FlushOnce() const {
  // Any descriptor of the file flushes the pages every writer of it left in the OS's cache.
  const int fd = ::open(journal_.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return errno == ENOENT ? std::string() : ErrnoText();
  std::string failure;
  if (sync_(fd) != 0) failure = ErrnoText();
  ::close(fd);
  return failure;
}

std::string JournalFlusher::FoldOnce() const {
  std::error_code ec;
  if (!std::filesystem::exists(database_, ec)) return {};
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(database_.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
  if (rc == SQLITE_OK) {
    sqlite3_busy_timeout(db, kFoldBusyTimeoutMs);
    // Not the last connection to close: the store's own one folds and removes the journal.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // A checkpoint syncs all the same; the write after it holds the lock for one sync only.
    rc = sqlite3_exec(db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    // A read first, so the connection has found the journal.
    if (rc == SQLITE_OK) rc = sqlite3_exec(db, "PRAGMA schema_version", nullptr, nullptr, nullptr);
    int frames = 0, copied = 0;
    if (rc == SQLITE_OK)
      rc = sqlite3_wal_checkpoint_v2(db, "main", SQLITE_CHECKPOINT_PASSIVE, &frames, &copied);
    // The first commit into a folded journal starts it afresh and syncs its header: made here,
    // with a write that changes nothing, it is not the store's next commit that waits on it.
    if (rc == SQLITE_OK && frames > 0 && copied == frames) rc = RestartJournal(db);
  }
  std::string failure;
  if (rc != SQLITE_OK) failure = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
  sqlite3_close_v2(db);
  return failure;
}
