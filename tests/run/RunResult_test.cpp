// What the screens after a run do to the profile (the game's result screen and the simulator
// both use it): the saved run is cleared, a victory opens the next islanders and says which,
// and a shown ending is marked as seen.
#include <gtest/gtest.h>

#include <vector>

#include "persistence/MemoryKeyValueStore.h"
#include "persistence/PlayingDataSaveManager.h"
#include "persistence/UserDataManager.h"
#include "run/PlayerDataManager.h"
#include "run/RunResult.h"

namespace {
TEST(RunResult, TheResultScreenClearsTheRunAndNamesTheIslandersAWinOpened) {
  struct Case {
    const char* name;
    int winsBefore;  // wins stored before the run
    int rank;        // 1: the run was won (its win is banked before the result screen)
    eEndingType ending;
    int firstNew, lastNew;  // islander ids newly opened; none when firstNew is 0
    int openAfter;          // islanders open for the next run
  } cases[] = {
      {"a loss", 1, 4, TYPE_ENDING_NONE, 0, 0, 20},
      {"the first win", 0, 1, TYPE_ENDING_NONE, 12, 21, 20},
      {"the third win", 2, 1, TYPE_ENDING_NONE, 32, 41, 40},
      {"a win with everyone open", 9, 1, TYPE_ENDING_NONE, 0, 0, 100},
      // The last clue with four islanders alive banks a win: the next run's cast grows too.
      {"the real ending", 3, 5, TYPE_ENDING_REAL, 42, 51, 50},
  };
  for (const Case& c : cases) {
    MemoryKeyValueStore store;
    UserDataManager::SeedProfile(store, c.winsBefore, true);
    UserDataManager profile(store, nullptr);
    PlayingDataSaveManager saved(store);
    saved.ChangeIsPlaying(true, true);
    PlayerDataManager outcome;
    outcome.rankingNum = c.rank;
    outcome.endingType = c.ending;
    if (c.rank == 1 || c.ending == TYPE_ENDING_REAL) profile.SumWinCnt(1);
    const std::vector<int> opened = RunResult::OpenResultScreen(outcome, profile, saved);
    std::vector<int> expected;
    for (int id = c.firstNew; c.firstNew && id <= c.lastNew; ++id) expected.push_back(id);
    EXPECT_EQ(opened, expected) << c.name;
    EXPECT_EQ(store.GetInt(PlayingDataSaveManager::kIsPlayingKey), 0) << c.name;
    EXPECT_EQ(profile.unlockCharCnt, c.openAfter) << c.name;  // the next run's cast
  }
}

TEST(RunResult, LeavingAnEndingMarksItSeen) {
  for (eEndingType ending : {TYPE_ENDING_NONE, TYPE_ENDING_NORMAL, TYPE_ENDING_REAL}) {
    MemoryKeyValueStore store;
    UserDataManager profile(store, nullptr);
    RunResult::MarkEndingSeen(ending, profile);
    UserDataManager reloaded(store, nullptr);
    EXPECT_EQ(reloaded.isShowNormalEnding, ending == TYPE_ENDING_NORMAL) << ending;
    EXPECT_EQ(reloaded.isShowRealEnding, ending == TYPE_ENDING_REAL) << ending;
  }
}

// An ending reached but never seen to its end waits for the title: the program closed during
// the poster, on the result screen or in the ending scene leaves it pending.
TEST(RunResult, AnEndingNeverSeenToItsEndWaits) {
  struct Case {
    int wins, clues;
    bool normalSeen, realSeen;
    eEndingType pending;
  } cases[] = {
      {1, 0, false, false, TYPE_ENDING_NONE},
      {3, 23, false, false, TYPE_ENDING_NONE},  // one clue short
      {3, 24, false, false, TYPE_ENDING_REAL},
      {3, 24, false, true, TYPE_ENDING_NONE},
      {8, 0, false, false, TYPE_ENDING_NONE},    // 90 islanders open
      {9, 0, false, false, TYPE_ENDING_NORMAL},  // all 100 open
      {9, 0, true, false, TYPE_ENDING_NONE},
      {9, 24, false, false, TYPE_ENDING_REAL},  // both wait: the real one first
      {9, 24, false, true, TYPE_ENDING_NORMAL},
      {12, 24, true, true, TYPE_ENDING_NONE},
  };
  for (const Case& c : cases) {
    MemoryKeyValueStore store;
    UserDataManager::SeedProfile(store, c.wins, true);
    UserDataManager profile(store, nullptr);
    for (int id = 0; id < c.clues; ++id) profile.ChangeClueUnlockData(id, true, true);
    profile.ChangeIsShowNormalEnding(c.normalSeen, true);
    profile.ChangeIsShowRealEnding(c.realSeen, true);
    EXPECT_EQ(RunResult::PendingEnding(profile), c.pending) << c.wins << " " << c.clues;
  }
}
}  // namespace
