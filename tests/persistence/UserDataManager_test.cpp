/*
 * Checks how a player profile is loaded from a key-value store and written back to it. The tests
 * put keys in a MemoryKeyValueStore, build a UserDataManager on it and compare its public fields
 * with the stored integers. Loading happens in the constructor, so the keys must be set first, and
 * a second manager on the same store stands for a restart. The last test passes parsed tables
 * instead of null, to show that they decide which special-information entries exist.
 */
#include <gtest/gtest.h>

#include "content/ParseDataManager.h"
#include "persistence/MemoryKeyValueStore.h"
#include "persistence/UserDataManager.h"
#include "support/TableFixtures.h"

namespace {
TEST(Profile, FreshInstallOpensTheFirstTenIslanders) {
  MemoryKeyValueStore store;
  UserDataManager profile(store, nullptr);
  EXPECT_EQ(profile.winCnt, 0);
  EXPECT_EQ(profile.keyCnt, 0);
  EXPECT_EQ(profile.unlockCharCnt, 10);
  EXPECT_EQ(profile.characterUnlockDataDic.size(), 100u);
  // Islander ids start at 2, so ten open islanders are ids 2 to 11 and the hundredth is id 101.
  for (int id = 2; id <= 101; ++id) {
    EXPECT_EQ(profile.characterUnlockDataDic[id], id <= 11) << id;
    EXPECT_EQ(store.GetInt("character_" + std::to_string(id) + "_unlock"), id <= 11 ? 1 : 0) << id;
  }
  EXPECT_EQ(store.GetInt("user_version"), 1);
  EXPECT_TRUE(store.HasKey("user_keycnt"));
  EXPECT_TRUE(store.HasKey("user_wincnt"));
  // Progress leaves out the ten islanders that are open from the start, so ten open ones still
  // give 0.
  EXPECT_FLOAT_EQ(profile.GetCharacterCollectProgress(), 0.0f);
  EXPECT_FLOAT_EQ(profile.GetClueCollectProgress(), 0.0f);
  EXPECT_FALSE(profile.isMuteOn);
  EXPECT_FALSE(profile.isSfxMuteOn);
  EXPECT_FALSE(profile.isShowTutorial);
  // Without tables every islander and clue has a special-information entry.
  EXPECT_EQ(profile.characterSpecialInfoUnlockDataDic.size(), 100u);
  EXPECT_EQ(profile.clueSpecialInfoUnlockDataDic.size(), 24u);
}

TEST(Profile, EveryWinOpensTenMore) {
  struct Case {
    int wins;
    int lastOpen;
    float progress;
  };
  // A win adds ten ids until 101 is reached: 3 wins give 10 + 30 = 40 open islanders, ids 2 to 41,
  // and a progress of 30 / 90. Nine wins open the full hundred, and 40 wins give the same result.
  for (const Case& c : {Case{1, 21, 10 / 90.0f}, Case{3, 41, 30 / 90.0f}, Case{8, 91, 80 / 90.0f},
                        Case{9, 101, 1.0f}, Case{40, 101, 1.0f}}) {
    MemoryKeyValueStore store;
    store.SetInt("user_wincnt", c.wins);
    UserDataManager profile(store, nullptr);
    EXPECT_EQ(profile.unlockCharCnt, c.lastOpen - 1) << "wins " << c.wins;
    EXPECT_TRUE(profile.characterUnlockDataDic[c.lastOpen]);
    // With 101 open there is no next islander whose closed state could be checked.
    if (c.lastOpen < 101) {
      EXPECT_FALSE(profile.characterUnlockDataDic[c.lastOpen + 1]);
    }
    EXPECT_FLOAT_EQ(profile.GetCharacterCollectProgress(), c.progress);
  }
}

TEST(Profile, RenewAfterAWinOpensTheNextTen) {
  MemoryKeyValueStore store;
  UserDataManager profile(store, nullptr);
  profile.SumWinCnt(1);
  // SumWinCnt stores the win but leaves the open islanders alone; the count moves from 10 to 20
  // only with RenewUnlockCharacter.
  EXPECT_EQ(profile.unlockCharCnt, 10);
  profile.RenewUnlockCharacter();
  EXPECT_EQ(profile.unlockCharCnt, 20);
  EXPECT_EQ(store.GetInt("character_21_unlock"), 1);
  EXPECT_EQ(store.GetInt("user_wincnt"), 1);
}

TEST(Profile, LegacyProfileIsErasedOnce) {
  struct Case {
    int version;
    int islander100;
    bool erased;
  };
  // Erasing needs both signs of a legacy profile: no stored version and islander 100 open. A
  // profile at version 1 keeps its 4 wins and 12 keys, and so does an unversioned one with
  // islander 100 closed.
  for (const Case& c : {Case{0, 1, true}, Case{1, 1, false}, Case{0, 0, false}}) {
    MemoryKeyValueStore store;
    if (c.version) store.SetInt("user_version", c.version);
    store.SetInt("character_100_unlock", c.islander100);
    store.SetInt("user_wincnt", 4);
    store.SetInt("user_keycnt", 12);
    store.SetInt("playingdata_ishaveplayindata", 1);
    UserDataManager profile(store, nullptr);
    EXPECT_EQ(profile.winCnt, c.erased ? 0 : 4) << c.version << "/" << c.islander100;
    EXPECT_EQ(profile.keyCnt, c.erased ? 0 : 12);
    EXPECT_EQ(store.GetInt("playingdata_ishaveplayindata"), c.erased ? 0 : 1);
    EXPECT_EQ(store.GetInt("user_version"), 1);
    // A second load never erases again.
    UserDataManager again(store, nullptr);
    EXPECT_EQ(again.winCnt, profile.winCnt);
  }
}

TEST(Profile, FlagsAndCountersPersistKeyByKey) {
  MemoryKeyValueStore store;
  {
    UserDataManager profile(store, nullptr);
    profile.ChangeIsShowTutorial(true, true);
    profile.ChangeIsShowRealEnding(true, true);
    profile.ChangeIsShowNormalEnding(true, false);  // not saved
    profile.ChangeIsSoundOn(true, true);
    profile.SumKeyCnt(7);
    profile.ChangeClueUnlockData(5, true, true);
    profile.ChangeClueSpecialInfoUnlockData(5, true, true);
    profile.ChangeCharacterSpecialInfoUnlockData(40, true, true);
    // Found clues count from the next start on.
    EXPECT_FLOAT_EQ(profile.GetClueCollectProgress(), 0.0f);
    // CountUnlockedClues sees the new clue at once, while the progress above still rests on the
    // count taken at load.
    EXPECT_EQ(profile.CountUnlockedClues(), 1);
  }
  EXPECT_EQ(store.GetInt("clue_specialinfo5_unlock"), 1);
  EXPECT_EQ(store.GetInt("character_specialinfo40_unlock"), 1);
  UserDataManager restarted(store, nullptr);
  EXPECT_TRUE(restarted.isShowTutorial);
  EXPECT_TRUE(restarted.isShowRealEnding);
  EXPECT_FALSE(restarted.isShowNormalEnding);
  // The true passed to ChangeIsSoundOn comes back as isMuteOn, so the argument is the mute state.
  EXPECT_TRUE(restarted.isMuteOn);
  EXPECT_EQ(restarted.keyCnt, 7);
  EXPECT_TRUE(restarted.clueUnlockDataDic[5]);
  EXPECT_EQ(restarted.unlockClueCnt, 1);
  EXPECT_FLOAT_EQ(restarted.GetClueCollectProgress(), 1 / 24.0f);
  EXPECT_TRUE(restarted.clueSpecialInfoUnlockDataDic[5]);
  EXPECT_TRUE(restarted.characterSpecialInfoUnlockDataDic[40]);
}

TEST(Profile, TheMusicAndEffectsFlagsAreStoredApart) {
  struct Case {
    bool music, effects;
  };
  // Setting one flag at a time shows a mix-up of the two keys, which the case with both set could
  // not.
  for (const Case c : {Case{true, false}, Case{false, true}, Case{true, true}}) {
    SCOPED_TRACE(testing::Message() << c.music << c.effects);
    MemoryKeyValueStore store;
    {
      UserDataManager profile(store, nullptr);
      profile.ChangeIsSoundOn(c.music, true);
      profile.ChangeIsSfxMuteOn(c.effects, true);
    }
    EXPECT_EQ(store.GetInt("user_ismuteon"), c.music ? 1 : 0);
    EXPECT_EQ(store.GetInt("user_issfxmuteon"), c.effects ? 1 : 0);
    UserDataManager restarted(store, nullptr);
    EXPECT_EQ(restarted.isMuteOn, c.music);
    EXPECT_EQ(restarted.isSfxMuteOn, c.effects);
  }
}

TEST(Profile, KeyCallbackRunsOncePerChange) {
  MemoryKeyValueStore store;
  UserDataManager profile(store, nullptr);
  int calls = 0;
  // The callback is attached after loading, so only the two SumKeyCnt calls can raise the counter;
  // the keys end at 5 - 3 = 2.
  profile.onCallRenewKeyCnt = [&calls] { ++calls; };
  profile.SumKeyCnt(5);
  profile.SumKeyCnt(-3);
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(profile.keyCnt, 2);
  EXPECT_EQ(store.GetInt("user_keycnt"), 2);
}

TEST(Profile, SpecialInformationEntriesFollowTheTables) {
  ParseDataManager tables(
      std::make_unique<SituationDataParser>("s.xml", SituationTableXml({{0, 0, 0, 0}})),
      std::make_unique<CharacterInfoDataParser>("c.xml", CharacterTableXml(0, 102, {7, 33})),
      std::make_unique<ClueInfoDataParser>("k.xml", ClueTableXml(24, {2})));
  MemoryKeyValueStore store;
  // Stored before the profile is built, so that loading finds islander 33 already unlocked.
  store.SetInt("character_specialinfo33_unlock", 1);
  UserDataManager profile(store, &tables);
  // Comparing whole maps also proves that ids outside the tables' lists get no entry.
  EXPECT_EQ(profile.characterSpecialInfoUnlockDataDic,
            (std::map<int, bool>{{7, false}, {33, true}}));
  EXPECT_EQ(profile.clueSpecialInfoUnlockDataDic, (std::map<int, bool>{{2, false}}));
}
}  // namespace
