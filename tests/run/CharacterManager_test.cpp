/*
 * Checks the cast of a run: who takes part, how a random survivor is drawn and what a death
 * changes. Each test builds a Cast, whose stored win count decides through the profile which
 * islanders CharacterManager starts with. The survivor list, the list of the dead and the survivor
 * count have to agree after each kill.
 */
#include <gtest/gtest.h>

#include <set>

#include "common/UniformRandom.h"
#include "persistence/MemoryKeyValueStore.h"
#include "persistence/UserDataManager.h"
#include "run/CharacterManager.h"

namespace {
// Members are destroyed in reverse order, so the store and the random source outlive the profile
// and the manager built from them.
struct Cast {
  explicit Cast(int wins = 0) {
    store.SetInt("user_wincnt", wins);
    userData = std::make_unique<UserDataManager>(store, nullptr);
    cast = std::make_unique<CharacterManager>(*userData, random);
  }
  MemoryKeyValueStore store;
  UniformRandom random{7};
  std::unique_ptr<UserDataManager> userData;
  std::unique_ptr<CharacterManager> cast;
};

TEST(CharacterManager, CastIsTheUnlockedIslandersInIdOrder) {
  struct Case {
    int wins;
    int count;
  };
  for (const Case& c : {Case{0, 10}, Case{3, 40}, Case{9, 100}, Case{20, 100}}) {
    Cast world(c.wins);
    const CharacterManager& cast = *world.cast;
    EXPECT_EQ(cast.maxCharacterCnt, c.count) << "wins " << c.wins;
    EXPECT_EQ(cast.survivalCnt, c.count);
    ASSERT_EQ(cast.surviveCharacterIdList.size(), static_cast<size_t>(c.count));
    EXPECT_EQ(cast.surviveCharacterIdList.front(), 2);
    // Ids start at 2, so a cast of 10 ends at id 11.
    EXPECT_EQ(cast.surviveCharacterIdList.back(), c.count + 1);
    EXPECT_TRUE(
        std::is_sorted(cast.surviveCharacterIdList.begin(), cast.surviveCharacterIdList.end()));
  }
}

TEST(CharacterManager, RandomSurvivorHonoursTheIgnoredId) {
  Cast world;
  CharacterManager& cast = *world.cast;
  // The list and the count are separate fields, so a test that replaces one has to set the other
  // too.
  cast.surviveCharacterIdList = {5, 8};
  cast.survivalCnt = 2;
  for (int i = 0; i < 50; ++i) EXPECT_EQ(cast.GetRandomCharacter(5), 8);
  cast.surviveCharacterIdList = {5};
  cast.survivalCnt = 1;
  // The ignored id is still returned when it is the only survivor left.
  EXPECT_EQ(cast.GetRandomCharacter(5), 5);
  cast.surviveCharacterIdList.clear();
  cast.survivalCnt = 0;
  // An empty cast gives 0 instead of an islander's id.
  EXPECT_EQ(cast.GetRandomCharacter(-1), 0);
}

TEST(CharacterManager, RandomSurvivorReachesEveryone) {
  Cast world;
  std::set<int> seen;
  // No islander has id -1, so nobody is left out of the draw.
  for (int i = 0; i < 500; ++i) seen.insert(world.cast->GetRandomCharacter(-1));
  EXPECT_EQ(seen.size(), 10u);
}

TEST(CharacterManager, KillingKeepsOrderAndIgnoresTheDead) {
  Cast world;
  CharacterManager& cast = *world.cast;
  EXPECT_EQ(cast.KillCharacter(4), 4);
  EXPECT_EQ(cast.KillCharacter(9), 9);
  cast.KillCharacter(4);  // already dead: nothing changes
  EXPECT_EQ(cast.dieCharacterIdList, (std::vector<int>{4, 9}));
  EXPECT_EQ(cast.survivalCnt, 8);
  EXPECT_EQ(cast.surviveCharacterIdList, (std::vector<int>{2, 3, 5, 6, 7, 8, 10, 11}));
  // Passing -1 kills a random survivor, and the returned id tells which one.
  const int victim = cast.KillCharacter(-1);
  EXPECT_EQ(cast.dieCharacterIdList.back(), victim);
  EXPECT_FALSE(cast.CheckSurviveCharacter(victim));
  EXPECT_EQ(cast.survivalCnt, 7);
}

TEST(CharacterManager, GuidesAlwaysCountAsAlive) {
  Cast world;
  CharacterManager& cast = *world.cast;
  while (cast.survivalCnt > 0) cast.KillCharacter(-1);
  // Ids 0 and 1 are never in the survivor list, yet they count as alive even when it is empty.
  EXPECT_TRUE(cast.CheckSurviveCharacter(0));
  EXPECT_TRUE(cast.CheckSurviveCharacter(1));
  EXPECT_FALSE(cast.CheckSurviveCharacter(2));
  EXPECT_EQ(cast.dieCharacterIdList.size(), 10u);
}
}  // namespace
