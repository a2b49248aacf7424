/*
 * Checks that a run keeps its values on the way from a SavedRun into a key-value store and back.
 * Each load that follows a save goes through a second manager on the same store or file, so only
 * what was stored can carry a value across. The expected keys are spelled out here by hand, apart
 * from the manager, so a key renamed there fails here. Stores in memory cover the format, stale
 * leftovers and damaged values; the last test uses a real SQLite file and a failing write to cover
 * a save that is lost.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "persistence/MemoryKeyValueStore.h"
#include "persistence/PlayingDataSaveManager.h"
#include "persistence/SqliteKeyValueStore.h"
#include "support/BatchWatchingStore.h"
#include "support/FaultVfs.h"
#include "support/SavedRunPattern.h"
#include "support/TempDir.h"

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
  // One word has its top bit set and another is zero: the state must come back at full width, and
  // a zero word alone does not make it count as absent.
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
  // The text of each key is the stored format, "befroesituation" included; correcting a spelling
  // here would look for a key that is not in the store.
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
  // Entries are numbered from 0: the list {51, 52, 53} gives dieNum 3 and the keys dielist_0 to
  // dielist_2, which makes 23 keys with the 20 above.
  for (std::size_t i = 0; i < r.dieCharacterList.size(); ++i)
    keys.emplace_back("playingdata_characterdata_dielist_" + std::to_string(i),
                      r.dieCharacterList[i]);
  // The playing flag and the random state are not in this list, so callers that count keys add
  // them themselves.
  return keys;
}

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
    // A state of all zeros stands for "none saved", so no key is expected for it.
    const bool hasRandom = record.randomState != UniformRandom::State{};
    EXPECT_EQ(store.GetString("playingdata_randomstate"),
              hasRandom ? RandomStateText(record.randomState) : "");
    // With three dead the first record takes 23 + 1 + 1 = 25 keys and the second 24, so a random
    // state that is not there must leave no key at all.
    EXPECT_EQ(store.size(), expected.size() + 1 + (hasRandom ? 1 : 0))
        << "a key beyond the saved run and its flag";
  }
}

TEST(PlayingDataSave, LoadReadsBackEverySavedField) {
  for (const SavedRun& record : DistinctRecords()) {
    MemoryKeyValueStore store;
    PlayingDataSaveManager(store).Save(record);
    PlayingDataSaveManager reopened(store);  // as after a restart of the app
    // Init brings back only what isPlaying needs to be checked; other tests here call Load without
    // it.
    reopened.Init();
    EXPECT_TRUE(reopened.isPlaying);
    EXPECT_EQ(reopened.Load(), record);
  }
}

TEST(PlayingDataSave, EmptyStoreLoadsZerosAndNoRun) {
  MemoryKeyValueStore store;
  PlayingDataSaveManager saveMng(store);
  // Set beforehand so that Init has to clear the flag; a flag that was merely left at its default
  // would prove nothing.
  saveMng.isPlaying = true;
  saveMng.Init();
  EXPECT_FALSE(saveMng.isPlaying);
  const SavedRun loaded = saveMng.Load();
  // ExpectedKeys serves here as a walk over the loaded fields. With an empty dead list it yields
  // dieNum 0 and no list entries.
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

  // The second save overwrites entries 0 and 1 and leaves 9, 4 and 12 behind them. A load that
  // read on until a key was missing would return 8, 5, 9, 4, 12.
  EXPECT_EQ(PlayingDataSaveManager(store).Load().dieCharacterList, (std::vector<int>{8, 5}));
  EXPECT_EQ(store.GetInt("playingdata_characterdata_dieNum"), 2);
  // The old tail is left where it was; the count alone decides what is read.
  EXPECT_EQ(store.GetInt("playingdata_characterdata_dielist_4"), 12);
}

TEST(PlayingDataSave, ARunSavedWithoutARandomStateLosesTheOneBeforeIt) {
  MemoryKeyValueStore store;
  PlayingDataSaveManager saveMng(store);
  saveMng.Save(DistinctRecords()[0]);
  // This record has no random state, so the save must remove the earlier text; left in place, it
  // would be loaded as part of a run it does not belong to.
  saveMng.Save(DistinctRecords()[1]);
  EXPECT_EQ(PlayingDataSaveManager(store).Load().randomState, UniformRandom::State{});
}

// A saved run as other versions, tools or damage leave it: numbers as text or reals are read,
// anything a save never writes makes the record unreadable (the run is then dropped).
TEST(PlayingDataSave, StoredValuesAreReadOrTheRecordIsUnreadable) {
  const std::string talk = "playingdata_state_TYPE_STATE_TALK";
  struct Case {
    const char* name;
    // A std::function and not a plain function pointer, because the renamed gauge key case
    // captures talk.
    std::function<void(KeyValueStore&)> change;
    const char* unreadable;  // empty: read, with dayCnt as given
    // Checked for unreadable records too: 0 where the day itself cannot be read, 21 as saved where
    // another key is at fault. The text 4294967296 is 2^32, which would pass for day 0 if it were
    // cut to 32 bits.
    int dayCnt;
  } cases[] = {
      {"the day as text", [](KeyValueStore& s) { s.SetString("playingdata_dayCnt", " 12 "); }, "",
       12},
      {"the day as a whole real", [](KeyValueStore& s) { s.SetFloat("playingdata_dayCnt", 12.0f); },
       "", 12},
      {"the day as a fraction", [](KeyValueStore& s) { s.SetFloat("playingdata_dayCnt", 2.5f); },
       "playingdata_dayCnt holds real 2.5", 0},
      {"the day as words", [](KeyValueStore& s) { s.SetString("playingdata_dayCnt", "twelve"); },
       "playingdata_dayCnt holds text 'twelve'", 0},
      {"the day beyond 32 bits",
       [](KeyValueStore& s) { s.SetString("playingdata_dayCnt", "4294967296"); },
       "playingdata_dayCnt text '4294967296' is out of range", 0},
      {"a gauge key renamed by a flipped bit",
       [&](KeyValueStore& s) {
         // The value 13 is the one the first record holds for this gauge, so only the name is
         // wrong. The report names the key that is absent, not the one that is unknown.
         s.DeleteKey(talk);
         s.SetInt("playingdata_state_TYPE_STATE_TALl", 13);
       },
       "playingdata_state_TYPE_STATE_TALK is missing", 21},
      {"a dead count beyond the islanders",
       [](KeyValueStore& s) { s.SetInt("playingdata_characterdata_dieNum", 20'000'000); },
       "dieNum 20000000 is out of range", 21},
      {"a negative dead count",
       [](KeyValueStore& s) { s.SetInt("playingdata_characterdata_dieNum", -1); },
       "dieNum -1 is out of range", 21},
      {"a dead count past the list",
       [](KeyValueStore& s) { s.SetInt("playingdata_characterdata_dieNum", 4); },
       "playingdata_characterdata_dielist_3 is missing", 21},
      {"a random state too short",
       [](KeyValueStore& s) { s.SetString("playingdata_randomstate", "0123"); }, "", 21},
      {"a random state in upper case",
       [](KeyValueStore& s) {
         // These are 64 digits, the length four 64-bit words take in hex, so the case of the
         // letters is what rules the text out. The run itself stays readable without its random
         // state.
         s.SetString("playingdata_randomstate",
                     "0123456789ABCDEF0123456789abcdef0123456789abcdef0123456789abcdef");
       },
       "", 21},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MemoryKeyValueStore store;
    // Each case starts from a complete record in a new store and changes it behind the manager's
    // back, so the expected report has a single cause. The saved list has entries 0 to 2, which is
    // why a count of 4 fails at entry 3.
    PlayingDataSaveManager(store).Save(DistinctRecords()[0]);
    c.change(store);
    const SavedRun loaded = PlayingDataSaveManager(store).Load();
    EXPECT_EQ(loaded.unreadable, c.unreadable);
    EXPECT_EQ(loaded.dayCnt, c.dayCnt);
    // The name selects this check: a random state case renamed to start otherwise would skip it
    // without a failure. The saved state was not zero, so zeros here mean the text was refused.
    if (std::string_view(c.name).starts_with("a random state")) {
      EXPECT_EQ(loaded.randomState, UniformRandom::State{});
    }
  }
}

TEST(PlayingDataSave, TheFlagAndTheRunAreWrittenInOneBatch) {
  BatchWatchingStore store;
  PlayingDataSaveManager saveMng(store);
  saveMng.Save(DistinctRecords()[0]);
  // Two batches in a row could be parted by a kill, leaving a flag without its run or a run
  // without its flag.
  EXPECT_EQ(store.outermostBatches, 1);
  EXPECT_EQ(store.writesOutsideBatch, 0);
  EXPECT_EQ(store.inner.GetInt(PlayingDataSaveManager::kIsPlayingKey), 1);
}
}  // namespace

// The first save of a run fails to commit (the disk is full for a moment); the next one lands.
// The run must be flagged as saved, or the next start finds no run although every save after
// the first is in the file.
TEST(PlayingDataSave, ARunWhoseFirstSaveWasDroppedIsStillFlagged) {
  TempDir dir;
  const auto path = dir.path() / "profile.sqlite";
  {
    // Made before the store, since it acts on connections opened while it lives, and declared
    // first so that it is destroyed after the store.
    FaultVfs vfs;
    SqliteKeyValueStore store(path);
    PlayingDataSaveManager saveMng(store);
    std::vector<std::string> log;
    saveMng.trace = [&log](const std::string& line) { log.push_back(line); };
    // Armed only once the store is open, so the fault strikes the save and not the opening: the
    // first write to the journal reports a full disk.
    vfs.Arm(FaultVfs::Op::Write, 1, SQLITE_FULL, "-wal");
    saveMng.Save(SavedRunPattern::Make(1));
    vfs.Disarm();
    EXPECT_FALSE(saveMng.lastSaveKept);
    // An ASSERT, because the next line indexes the log and must not run on a shorter one.
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[1], "dropped");
    // A manager that took the flag as stored after the dropped save would leave it out here, and
    // Init below would find no run.
    saveMng.Save(SavedRunPattern::Make(2));
    EXPECT_TRUE(saveMng.lastSaveKept);
  }
  // The first store is closed by the end of the block, so this one sees just what reached the
  // files.
  SqliteKeyValueStore reopened(path);
  PlayingDataSaveManager restarted(reopened);
  restarted.Init();
  EXPECT_TRUE(restarted.isPlaying);
  // Compared with the second pattern, as the first run was dropped and must not reappear.
  EXPECT_EQ(SavedRunPattern::Mismatch(2, restarted.Load()), "");
}
