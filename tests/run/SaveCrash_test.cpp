#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

#include "persistence/PlayingDataSaveManager.h"
#include "persistence/ProfileStore.h"
#include "persistence/UserDataManager.h"
#include "run/PlayerDataManager.h"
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
    std::string output;
    if (run % 2 == 1) {
      EXPECT_TRUE(ReadFirstLine(child.out, output));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(delayMs(rng)));
    kill(child.pid, SIGKILL);
    int status = 0;
    waitpid(child.pid, &status, 0);
    ReadToEnd(child.out, output);
    close(child.out);
    ASSERT_TRUE(WIFSIGNALED(status)) << "child ended by itself: " << output;
    const std::vector<int> printed = PrintedNumbers(output);
    const int lastPrinted = printed.empty() ? stored : printed.back();

    ProfileStore store(dir);
    UserDataManager userData(store, nullptr);
    PlayerDataManager playerData;
    PlayingDataSaveManager saveMng(store, userData, playerData);
    saveMng.Init();
    if (!saveMng.isPlaying) {
      ASSERT_EQ(lastPrinted, 0) << "a finished save is gone";
      continue;
    }
    saveMng.Load();
    const int k = playerData.dayCnt;
    ASSERT_GE(k, lastPrinted);
    ASSERT_LE(k, lastPrinted + 1);
    EXPECT_EQ(SavedRunPattern::Mismatch(k, playerData, saveMng), "") << "save " << k << " is torn";
    stored = k;
  }
  EXPECT_GE(stored, 10);
  fs::remove_all(dir);
}
}  // namespace
