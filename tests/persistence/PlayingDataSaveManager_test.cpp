#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "persistence/MemoryKeyValueStore.h"
#include "persistence/PlayingDataSaveManager.h"
#include "support/SavedRunPattern.h"

namespace {
// Every field set, each to a value no other field holds, so that a field written or read under
// another's key shows. The flag and the two enumerations have too few values to all differ in
// one record: the second record moves them around.
std::vector<SavedRun> DistinctRecords() {
  SavedRun a;
  a.gauges = {11, 12, 13, 14};
  a.dayCnt = 21;
  a.nextDieDay = 22;
  a.goldMagnifyingGlassCnt = 23;
  a.rebirthCnt = 24;
  a.getKeyNum = 25;
  a.isDayUpCancle = true;
  a.saveSituationData = {TYPE_SITUATIONDATA_FANSIGN, 31, {32, 33, 34}};
  a.saveLastCardChoiceType = TYPE_CHOICESSTATE_LEFT;
  a.beforeSituationLocation = {41, 42, 43};
  a.dieCharacterList = {51, 52, 53};
  a.randomState = {0x0123456789abcdefull, 1, 0xfedcba9876543210ull, 0};

  SavedRun b = a;
  b.saveSituationData.dataType = TYPE_SITUATIONDATA_TEST2;
  b.saveLastCardChoiceType = TYPE_CHOICESSTATE_RIGHT;
  b.randomState = {};  // as an older version saved it
  return {a, b};
}

using KeyValues = std::vector<std::pair<std::string, int>>;

// The profile keys of a saved run and the value each must hold.
KeyValues ExpectedKeys(const SavedRun& r) {
  KeyValues keys = {
      {"playingdata_state_TYPE_STATE_FOOD", r.gauges[0]},
      {"playingdata_state_TYPE_STATE_MENTAL", r.gauges[1]},
      {"playingdata_state_TYPE_STATE_TALK", r.gauges[2]},
      {"playingdata_state_TYPE_STATE_HEALTH", r.gauges[3]},
      {"playingdata_dayCnt", r.dayCnt},
      {"playingdata_nextDieDay", r.nextDieDay},
      {"playingdata_goldMagnifyingGlassCnt", r.goldMagnifyingGlassCnt},
      {"playingdata_rebirthCnt", r.rebirthCnt},
      {"playingdata_getKeyNum", r.getKeyNum},
      {"playingdata_isDayUpCancle", r.isDayUpCancle ? 1 : 0},
      {"playingdata_situation_datatype", r.saveSituationData.dataType},
      {"playingdata_situation_characterid", r.saveSituationData.characterId},
      {"playingdata_situation_location_cate", r.saveSituationData.location.categoryId},
      {"playingdata_situation_location_pack", r.saveSituationData.location.packId},
      {"playingdata_situation_location_talk", r.saveSituationData.location.talkId},
      {"playingdata_situation_saveLastCardChoiceType", r.saveLastCardChoiceType},
      {"playingdata_befroesituation_location_cate", r.beforeSituationLocation.categoryId},
      {"playingdata_befroesituation_location_pack", r.beforeSituationLocation.packId},
      {"playingdata_befroesituation_location_talk", r.beforeSituationLocation.talkId},
      {"playingdata_characterdata_dieNum", static_cast<int>(r.dieCharacterList.size())},
  };
  for (std::size_t i = 0; i < r.dieCharacterList.size(); ++i)
    keys.emplace_back("playingdata_characterdata_dielist_" + std::to_string(i),
                      r.dieCharacterList[i]);
  return keys;
}

// Every write, and how many outermost batches were opened.
class BatchWatchingStore final : public KeyValueStore {
 public:
  int GetInt(std::string_view key) override { return inner.GetInt(key); }
  float GetFloat(std::string_view key) override { return inner.GetFloat(key); }
  std::string GetString(std::string_view key) override { return inner.GetString(key); }
  bool HasKey(std::string_view key) override { return inner.HasKey(key); }
  void SetInt(std::string_view key, int value) override {
    Wrote();
    inner.SetInt(key, value);
  }
  void SetFloat(std::string_view key, float value) override {
    Wrote();
    inner.SetFloat(key, value);
  }
  void SetString(std::string_view key, std::string_view value) override {
    Wrote();
    inner.SetString(key, value);
  }
  void DeleteKey(std::string_view key) override {
    Wrote();
    inner.DeleteKey(key);
  }
  void DeleteAll() override {
    Wrote();
    inner.DeleteAll();
  }

  MemoryKeyValueStore inner;
  int outermostBatches = 0;
  int writesOutsideBatch = 0;

 protected:
  void BeginBatch() override {
    if (depth_++ == 0) ++outermostBatches;
  }
  void EndBatch() override { --depth_; }

 private:
  void Wrote() {
    if (depth_ == 0) ++writesOutsideBatch;
  }
  int depth_ = 0;
};

TEST(PlayingDataSave, SaveWritesEveryValueUnderItsKey) {
  for (const SavedRun& record : DistinctRecords()) {
    SCOPED_TRACE(::testing::PrintToString(record));
    MemoryKeyValueStore store;
    PlayingDataSaveManager saveMng(store);
    saveMng.Save(record);
    EXPECT_TRUE(saveMng.isPlaying);
    EXPECT_EQ(store.GetInt(PlayingDataSaveManager::kIsPlayingKey), 1);
    const KeyValues expected = ExpectedKeys(record);
    for (const auto& [key, value] : expected) {
      EXPECT_TRUE(store.HasKey(key)) << key;
      EXPECT_EQ(store.GetInt(key), value) << key;
    }
    const bool hasRandom = record.randomState != UniformRandom::State{};
    EXPECT_EQ(store.GetString("playingdata_randomstate"),
              hasRandom ? RandomStateText(record.randomState) : "");
    EXPECT_EQ(store.size(), expected.size() + 1 + (hasRandom ? 1 : 0))
        << "a key beyond the saved run and its flag";
  }
}

TEST(PlayingDataSave, LoadReadsBackEverySavedField) {
  for (const SavedRun& record : DistinctRecords()) {
    MemoryKeyValueStore store;
    PlayingDataSaveManager(store).Save(record);
    PlayingDataSaveManager reopened(store);  // as after a restart of the app
    reopened.Init();
    EXPECT_TRUE(reopened.isPlaying);
    EXPECT_EQ(reopened.Load(), record);
  }
}

TEST(PlayingDataSave, EmptyStoreLoadsZerosAndNoRun) {
  MemoryKeyValueStore store;
  PlayingDataSaveManager saveMng(store);
  saveMng.isPlaying = true;
  saveMng.Init();
  EXPECT_FALSE(saveMng.isPlaying);
  const SavedRun loaded = saveMng.Load();
  for (const auto& [key, value] : ExpectedKeys(loaded)) EXPECT_EQ(value, 0) << key;
  EXPECT_TRUE(loaded.dieCharacterList.empty());
  EXPECT_EQ(store.size(), 0u) << "reading wrote to the store";
}

TEST(PlayingDataSave, AShorterDeadListHidesTheLongerOneBeforeIt) {
  MemoryKeyValueStore store;
  PlayingDataSaveManager saveMng(store);
  SavedRun record = DistinctRecords()[0];
  record.dieCharacterList = {7, 3, 9, 4, 12};
  saveMng.Save(record);
  record.dieCharacterList = {8, 5};
  saveMng.Save(record);

  EXPECT_EQ(PlayingDataSaveManager(store).Load().dieCharacterList, (std::vector<int>{8, 5}));
  EXPECT_EQ(store.GetInt("playingdata_characterdata_dieNum"), 2);
  // The old tail is left where it was; the count alone decides what is read.
  EXPECT_EQ(store.GetInt("playingdata_characterdata_dielist_4"), 12);
}

TEST(PlayingDataSave, ARunSavedWithoutARandomStateLosesTheOneBeforeIt) {
  MemoryKeyValueStore store;
  PlayingDataSaveManager saveMng(store);
  saveMng.Save(DistinctRecords()[0]);
  saveMng.Save(DistinctRecords()[1]);
  EXPECT_EQ(PlayingDataSaveManager(store).Load().randomState, UniformRandom::State{});
}

TEST(PlayingDataSave, StoredValuesThatCannotMakeARecord) {
  struct Case {
    const char* name;
    int dieNum;
    const char* randomText;
    bool unreadable;  // otherwise read, with the random state as if not stored
  } cases[] = {
      {"a dead count beyond the islanders", 20'000'000, "", true},
      {"a negative dead count", -1, "", true},
      {"every islander dead", 100, "", false},
      {"a random state too short", 0, "0123", false},
      {"a random state with upper case", 0,
       "0123456789ABCDEF0123456789abcdef0123456789abcdef0123456789abcdef", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MemoryKeyValueStore store;
    store.SetInt("playingdata_characterdata_dieNum", c.dieNum);
    store.SetString("playingdata_randomstate", c.randomText);
    const SavedRun loaded = PlayingDataSaveManager(store).Load();
    EXPECT_EQ(!loaded.unreadable.empty(), c.unreadable) << loaded.unreadable;
    EXPECT_EQ(loaded.randomState, UniformRandom::State{});
    if (!c.unreadable) {
      EXPECT_EQ(loaded.dieCharacterList.size(), static_cast<size_t>(c.dieNum));
    }
  }
}

TEST(PlayingDataSave, TheFlagAndTheRunAreWrittenInOneBatch) {
  BatchWatchingStore store;
  PlayingDataSaveManager saveMng(store);
  saveMng.Save(DistinctRecords()[0]);
  EXPECT_EQ(store.outermostBatches, 1);
  EXPECT_EQ(store.writesOutsideBatch, 0);
  EXPECT_EQ(store.inner.GetInt(PlayingDataSaveManager::kIsPlayingKey), 1);
}
}  // namespace
