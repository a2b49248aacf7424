// The disk work of a SQLite store with a WAL journal, on a thread of its own, so the thread
// that writes the store never waits on the disk:
//   Flush()  soon after, every commit made before the call is on the disk (the journal is
//            synced);
//   Fold()   the same, then the journal is copied into the database file and that is synced (a
//            passive checkpoint, which never holds up a writer, on a connection opened for it and
//            closed after, so the store's own connection stays the one that closes the file);
//            then the journal is started afresh, which syncs its header, with a write that
//            changes nothing (the writer's next commit waits for that write if it comes then).
// Each request gets a round of its own, in order, as each commit would get its sync under
// synchronous=FULL; when the thread has fallen more than kMaxBehind requests behind (a disk
// slower than the commits), one round covers all of them. A missing file needs nothing. A failure
// is kept for the writer's thread to report (TakeFailure), once for a run of failing rounds:
// nothing is logged from the thread.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>

class JournalFlusher {
 public:
  static constexpr uint64_t kMaxBehind = 16;
  // Flushes an open descriptor: 0, or -1 with errno set (as fdatasync).
  using SyncCall = int (*)(int fd);

  explicit JournalFlusher(std::filesystem::path database, SyncCall sync = nullptr);
  // Finishes what was asked for, then stops.
  ~JournalFlusher();
  JournalFlusher(const JournalFlusher&) = delete;
  JournalFlusher& operator=(const JournalFlusher&) = delete;

  // Each starts the thread if it is not running yet.
  void Flush();
  void Fold();
  // Blocks until everything asked for so far is done (or has failed).
  void Wait();
  // What the first failing round since the previous call said, unless the rounds were failing
  // already before it; empty when there is nothing new.
  std::string TakeFailure();

 private:
  void Ask(bool fold);
  void Run();
  // One round on the files as they are now: empty, or what went wrong.
  std::string FlushOnce() const;
  std::string FoldOnce() const;

  const std::filesystem::path database_;
  const std::filesystem::path journal_;
  const SyncCall sync_;
  std::mutex mutex_;
  std::condition_variable changed_;
  uint64_t requested_ = 0;
  uint64_t done_ = 0;
  bool foldWanted_ = false;
  bool stopping_ = false;
  std::string failure_;   // not yet taken
  bool failing_ = false;  // the latest round failed
  std::thread thread_;
};
