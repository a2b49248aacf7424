// The store's disk thread: a flush covers every byte written before it was asked for, asks made
// while it works get a flush of their own, and a run of failures is told once.
#include "persistence/JournalFlusher.h"

#include <errno.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <vector>

#include "support/TempDir.h"

namespace {
namespace fs = std::filesystem;

// A sync call that records the size of the file it was given, and can fail or wait.
struct SyncRecorder {
  std::mutex mutex;
  std::condition_variable changed;
  std::vector<long long> sizes;
  bool fail = false;
  bool hold = false;  // the next call waits until released
  bool holding = false;

  int Sync(int fd) {
    std::unique_lock lock(mutex);
    struct stat st {};
    fstat(fd, &st);
    sizes.push_back(st.st_size);
    holding = hold;
    changed.notify_all();
    changed.wait(lock, [&] { return !hold; });
    holding = false;
    if (fail) {
      errno = EIO;
      return -1;
    }
    return 0;
  }
};
SyncRecorder* gRecorder = nullptr;

int RecordedSync(int fd) {
  return gRecorder->Sync(fd);
}

class JournalFlusherTest : public ::testing::Test {
 protected:
  JournalFlusherTest() { gRecorder = &recorder_; }
  ~JournalFlusherTest() override { gRecorder = nullptr; }

  fs::path Database() const { return dir_.path() / "kv.sqlite"; }
  void Append(std::size_t bytes) {
    std::ofstream(Database().string() + "-wal", std::ios::binary | std::ios::app)
        << std::string(bytes, 'w');
  }
  std::vector<long long> Sizes() {
    std::lock_guard lock(recorder_.mutex);
    return recorder_.sizes;
  }

  TempDir dir_;
  SyncRecorder recorder_;
};

TEST_F(JournalFlusherTest, AFlushCoversWhatWasWrittenBeforeIt) {
  JournalFlusher flusher(Database(), &RecordedSync);
  Append(100);
  flusher.Flush();
  flusher.Wait();
  ASSERT_EQ(Sizes(), std::vector<long long>{100});
  Append(50);
  flusher.Flush();
  flusher.Wait();
  EXPECT_EQ(Sizes(), (std::vector<long long>{100, 150}));
  EXPECT_EQ(flusher.TakeFailure(), "");
}

TEST_F(JournalFlusherTest, AsksWhileAFlushRunsGetOneMore) {
  JournalFlusher flusher(Database(), &RecordedSync);
  Append(10);
  {
    std::unique_lock lock(recorder_.mutex);
    recorder_.hold = true;
  }
  flusher.Flush();
  {
    // A deadline only so that a flush that never comes fails instead of hanging.
    std::unique_lock lock(recorder_.mutex);
    ASSERT_TRUE(recorder_.changed.wait_for(lock, std::chrono::seconds(30), [&] {
      return recorder_.holding;
    })) << "no flush started";
  }
  // Written while the first flush is under way: the writes it may have missed.
  for (int i = 0; i < 3; ++i) {
    Append(10);
    flusher.Flush();
  }
  {
    std::lock_guard lock(recorder_.mutex);
    recorder_.hold = false;
  }
  recorder_.changed.notify_all();
  flusher.Wait();
  const std::vector<long long> sizes = Sizes();
  ASSERT_EQ(sizes.size(), 2u) << "the three asks made meanwhile are one more flush";
  EXPECT_EQ(sizes[0], 10);
  EXPECT_EQ(sizes[1], 40);
}

TEST_F(JournalFlusherTest, ARunOfFailuresIsToldOnce) {
  JournalFlusher flusher(Database(), &RecordedSync);
  Append(10);
  recorder_.fail = true;
  for (int i = 0; i < 3; ++i) {
    flusher.Flush();
    flusher.Wait();
  }
  EXPECT_EQ(flusher.TakeFailure(), std::error_code(EIO, std::generic_category()).message());
  flusher.Flush();
  flusher.Wait();
  EXPECT_EQ(flusher.TakeFailure(), "") << "still the same run of failures";
  recorder_.fail = false;
  flusher.Flush();
  flusher.Wait();
  EXPECT_EQ(flusher.TakeFailure(), "");
  recorder_.fail = true;
  flusher.Flush();
  flusher.Wait();
  EXPECT_NE(flusher.TakeFailure(), "") << "a new run after a flush that worked";
}

TEST_F(JournalFlusherTest, NoJournalNeedsNoFlush) {
  JournalFlusher flusher(Database(), &RecordedSync);
  flusher.Flush();
  flusher.Fold();
  flusher.Wait();
  EXPECT_TRUE(Sizes().empty());
  EXPECT_EQ(flusher.TakeFailure(), "");
}
}  // namespace
