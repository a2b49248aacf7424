/*
 * Compares the percentages of CollectionProgress with exact values. Collected sets the unlock
 * tables of a profile directly; the tests then read counts and rates from it, first for picked
 * cases, then for each pair of counts from 10 islanders and 0 clues upwards. Islanders and clues
 * each make up half of the overall rate, and the first ten islanders count for nothing.
 */
#include <gtest/gtest.h>

#include "persistence/MemoryKeyValueStore.h"
#include "persistence/UserDataManager.h"
#include "screens/CollectionProgress.h"

namespace {
// A fresh profile with the first `characters` islanders and `clues` clues unlocked.
struct Collected {
  Collected(int characters, int clues) : profile(store, nullptr) {
    int n = 0;
    // Opens the first entries in the order of the table and closes the rest, so what a new profile
    // starts with is overwritten.
    for (auto& [id, open] : profile.characterUnlockDataDic) open = n++ < characters;
    n = 0;
    for (auto& [id, open] : profile.clueUnlockDataDic) open = n++ < clues;
  }
  MemoryKeyValueStore store;
  UserDataManager profile;
};

TEST(CollectionProgress, RatesAreExactAndRoundDown) {
  struct Case {
    int characters, clues;
    int overall, characterPercent, cluePercent;
  };
  // For 16 islanders and 20 clues: 50 * 6 / 90 = 3.33 and 50 * 20 / 24 = 41.67 make 45; alone they
  // are 6.67 and 83.33 percent, shown as 6 and 83.
  const Case cases[] = {
      {10, 0, 0, 0, 0},                               // a new profile
      {11, 1, 2, 1, 4},                               // 50/24 + 50/90 = 2.64
      {100, 24, 100, 100, 100}, {16, 20, 45, 6, 83},  // exactly 45: single precision read 44
      {100, 0, 50, 100, 0},     {10, 24, 50, 0, 100}, {55, 12, 50, 50, 50},
  };
  for (const Case& c : cases) {
    Collected p(c.characters, c.clues);
    EXPECT_EQ(CollectionProgress::UnlockedCharacters(p.profile), c.characters);
    EXPECT_EQ(CollectionProgress::UnlockedClues(p.profile), c.clues);
    EXPECT_EQ(CollectionProgress::AllCharacters(p.profile), 100);
    EXPECT_EQ(CollectionProgress::AllClues(p.profile), 24);
    EXPECT_EQ(CollectionProgress::OverallPercent(p.profile), c.overall)
        << c.characters << "/" << c.clues;
    EXPECT_EQ(CollectionProgress::CharacterPercent(p.profile), c.characterPercent) << c.characters;
    EXPECT_EQ(CollectionProgress::CluePercent(p.profile), c.cluePercent) << c.clues;
  }
}

// Every combination of clues and characters agrees with the exact rational value.
TEST(CollectionProgress, EveryCombinationMatchesTheExactRate) {
  for (int characters = 10; characters <= 100; ++characters)
    for (int clues = 0; clues <= 24; ++clues) {
      Collected p(characters, clues);
      // 50 * clues / 24 + 50 * (characters - 10) / 90 = (150 * clues + 40 * (characters - 10)) / 72
      const int exact = (150 * clues + 40 * (characters - 10)) / 72;
      ASSERT_EQ(CollectionProgress::OverallPercent(p.profile), exact) << characters << "/" << clues;
    }
}

// A clue found after the profile was loaded counts at once.
TEST(CollectionProgress, AClueFoundLaterCounts) {
  MemoryKeyValueStore store;
  UserDataManager profile(store, nullptr);
  ASSERT_EQ(CollectionProgress::UnlockedClues(profile), 0);
  for (int id : {3, 7, 11, 19, 23}) profile.ChangeClueUnlockData(id, true, true);
  EXPECT_EQ(CollectionProgress::UnlockedClues(profile), 5);
  // 5 of 24 is 20.83 percent, cut to 20.
  EXPECT_EQ(CollectionProgress::CluePercent(profile), 20);
}
}  // namespace
