#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <random>

#include "persistence/PlayingDataSaveManager.h"
#include "persistence/ProfileStore.h"
#include "support/ChildProcess.h"
#include "support/SavedRunPattern.h"

namespace fs = std::filesystem;

namespace {
// A process killed at random moments while it saves the run: every reload is one whole save,
// and never older than the last save that had returned.
TEST(SaveCrash, KilledWhileSavingLeavesOneCompleteSave) {
  const fs::path dir = fs::temp_directory_path() / ("li-savecrash-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  std::mt19937 rng(20261223);
  std::uniform_int_distribution<int> delayMs(0, 30);
  int stored = 0;
  for (int run = 0; run < 25; ++run) {
    SCOPED_TRACE("run " + std::to_string(run));
    ChildProcess child = SpawnChild(SAVE_CRASH_CHILD, {dir.string()});
    ASSERT_GT(child.pid, 0);
    const bool waitForFirst = run % 2 == 1;  // kills during start-up as well as amid saving
    const KilledChild killed = KillAfter(child, delayMs(rng), waitForFirst);
    if (waitForFirst) {
      EXPECT_TRUE(killed.sawFirstLine);
    }
    ASSERT_TRUE(killed.killedBySignal) << "child ended by itself: " << killed.output;
    const std::vector<int> printed = PrintedNumbers(killed.output);
    const int lastPrinted = printed.empty() ? stored : printed.back();

    ProfileStore store(dir);
    PlayingDataSaveManager saveMng(store);
    saveMng.Init();
    if (!saveMng.isPlaying) {
      ASSERT_EQ(lastPrinted, 0) << "a finished save is gone";
      continue;
    }
    const SavedRun loaded = saveMng.Load();
    const int k = loaded.dayCnt;
    ASSERT_GE(k, lastPrinted);
    ASSERT_LE(k, lastPrinted + 1);
    EXPECT_EQ(SavedRunPattern::Mismatch(k, loaded), "") << "save " << k << " is torn";
    stored = k;
  }
  EXPECT_GE(stored, 10);
  fs::remove_all(dir);
}
}  // namespace
