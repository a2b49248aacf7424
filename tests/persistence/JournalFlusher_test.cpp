// The store's disk thread: a flush covers every byte written before it was asked for, asks made
// while it works get a flush each unless it is far behind, and a run of failures is told once.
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
  // Writes and asks for a flush, holds that flush in its sync, writes and asks `asks` times
  // more meanwhile, lets it go on: what the flushes saw.
  std::vector<long long> AsksWhileHeld(JournalFlusher& flusher, int asks) {
    Append(10);
    {
      std::lock_guard lock(recorder_.mutex);
      recorder_.hold = true;
    }
    flusher.Flush();
    {
      // A deadline only so that a flush that never comes fails instead of hanging.
      std::unique_lock lock(recorder_.mutex);
      EXPECT_TRUE(recorder_.changed.wait_for(lock, std::chrono::seconds(30), [&] {
        return recorder_.holding;
      })) << "no flush started";
    }
    for (int i = 0; i < asks; ++i) {
      Append(10);
      flusher.Flush();
    }
    {
      std::lock_guard lock(recorder_.mutex);
      recorder_.hold = false;
    }
    recorder_.changed.notify_all();
    flusher.Wait();
    return Sizes();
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

TEST_F(JournalFlusherTest, AsksWhileAFlushRunsGetAFlushEach) {
  JournalFlusher flusher(Database(), &RecordedSync);
  const std::vector<long long> sizes = AsksWhileHeld(flusher, 3);
  ASSERT_EQ(sizes.size(), 4u);
  EXPECT_EQ(sizes[0], 10);
  for (std::size_t i = 1; i < sizes.size(); ++i) EXPECT_EQ(sizes[i], 40) << i;
}

TEST_F(JournalFlusherTest, AFlushCoversAllWhenFarBehind) {
  JournalFlusher flusher(Database(), &RecordedSync);
  const int asks = static_cast<int>(JournalFlusher::kMaxBehind) + 4;
  const std::vector<long long> sizes = AsksWhileHeld(flusher, asks);
  ASSERT_EQ(sizes.size(), 2u);
  EXPECT_EQ(sizes[1], 10 + 10 * asks);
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
