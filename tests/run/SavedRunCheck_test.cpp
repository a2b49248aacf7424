/*
 * Checks what SavedRunFault says of a saved run held against the content tables and the cast: an
 * empty string when it fits, otherwise a text naming the fault. One test plays whole runs and
 * expects no fault after a save, the next breaks a good record in one way at a time, and the last
 * spoils the stored run and starts the game on it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "app/sim/HeadlessTable.h"
#include "common/UniformRandom.h"
#include "content/ParseDataManager.h"
#include "persistence/MemoryKeyValueStore.h"
#include "persistence/PlayingDataSaveManager.h"
#include "persistence/UserDataManager.h"
#include "run/CharacterManager.h"
#include "run/PlayerDataManager.h"
#include "run/SavedRunCheck.h"
#include "support/LogCapture.h"
#include "support/RunFixture.h"

namespace {
const ParseDataManager& ShippedTables() {
  static const ParseDataManager tables;
  return tables;
}

// The fault the check finds in what the store holds, against a fresh cast of that profile.
std::string StoredRunFault(MemoryKeyValueStore& store, const ParseDataManager& tables) {
  // The profile and the cast are built anew from the store, so the check works from what a restart
  // would find, not from the table still in play.
  UserDataManager userData(store, &tables);
  UniformRandom random(1);
  const CharacterManager cast(userData, random);
  return SavedRunFault(PlayingDataSaveManager(store).Load(), tables, cast);
}

// The check must never refuse a run the game itself saved: every save of whole runs on the
// shipped tables, from the tutorial on and with every size of cast, both ways of answering.
TEST(SavedRunCheck, EverySaveOfRealPlayFits) {
  const ParseDataManager& tables = ShippedTables();
  int saves = 0;
  // The wins set the size of the cast: 0, 1, 4 and 9 open 10, 20, 50 and 100 islanders.
  for (int wins : {0, 1, 4, 9}) {
    for (uint64_t seed = 1; seed <= 12; ++seed) {
      SCOPED_TRACE("wins " + std::to_string(wins) + " seed " + std::to_string(seed));
      MemoryKeyValueStore store;
      UserDataManager::SeedProfile(store, wins, wins > 0);
      UserDataManager userData(store, &tables);
      PlayerDataManager playerData;
      PlayingDataSaveManager saveMng(store);
      UniformRandom random(seed);
      // The choices have a source of their own, so making them takes no numbers from the stream
      // the game draws from.
      UniformRandom bot(seed + 100);
      HeadlessTable table(RunWorld{tables, userData, playerData, saveMng, random});
      table.StartRun();
      while (table.card()) {
        // Seeds 3, 6, 9 and 12 answer left throughout; the others toss a coin for each card.
        const bool left = seed % 3 == 0 ? true : bot.Chance(50.0f);
        table.Answer(left ? TYPE_CHOICESSTATE_LEFT : TYPE_CHOICESSTATE_RIGHT);
        // An answer can leave no run in the store, as when it ends the run; then there is no
        // record to check.
        if (store.GetInt(PlayingDataSaveManager::kIsPlayingKey) == 0) continue;
        ++saves;
        const std::string fault = StoredRunFault(store, tables);
        ASSERT_EQ(fault, "") << "after " << saves << " saves";
      }
    }
  }
  // The loops play 48 runs, so this floor asks for about 21 saves a run and catches a test that
  // checked too little.
  EXPECT_GT(saves, 1000);
}

// A run saved mid-play on the shipped tables, and the cast it was played with.
struct SavedMidRun {
  SavedMidRun() {
    PlayerDataManager playerData;
    PlayingDataSaveManager saveMng(store);
    UniformRandom random(8);
    HeadlessTable table(RunWorld{ShippedTables(), userData, playerData, saveMng, random});
    table.StartRun();
    int deaths = 0;
    while (table.card() && deaths < 2) {
      if (table.card()->kind == TYPE_CARD_NPCDIE) ++deaths;
      table.Answer(TYPE_CHOICESSTATE_RIGHT);
    }
    record = saveMng.Load();
  }
  MemoryKeyValueStore store;
  // Members are built in the order they are declared, and the profile must be seeded after store
  // exists but before userData is built from it. The comma expression does the seeding and yields
  // true, so this line has to stay between the two.
  bool seeded = (UserDataManager::SeedProfile(store, 2, true), true);
  UserDataManager userData{store, &ShippedTables()};
  SavedRun record;
};

TEST(SavedRunCheck, RecordsThatDoNotFitTheTablesOrTheCast) {
  const SavedMidRun played;
  ASSERT_EQ(played.record.dieCharacterList.size(), 2u);
  UniformRandom random(1);
  const CharacterManager cast(played.userData, random);  // islanders 2 to 31
  // The untouched record must fit, or a case below could match a fault that its own change did not
  // cause.
  ASSERT_EQ(SavedRunFault(played.record, ShippedTables(), cast), "");

  struct Case {
    const char* fault;
    std::function<void(SavedRun&)> change;
  } cases[] = {
      {"no situation at (2, 40, 0)",
       [](SavedRun& r) {
         r.saveSituationData.location = {2, 40, 0};
       }},
      {"no situation at (2, 90, 0) (the answered card)",
       [](SavedRun& r) {
         // The answered card is checked as well as the one to deal, and the suffix in the text
         // tells them apart.
         r.beforeSituationLocation = {2, 90, 0};
       }},
      {"the answer 7 is out of range",
       [](SavedRun& r) { r.saveLastCardChoiceType = static_cast<eCardChoiceStateType>(7); }},
      {"dead islander 57 is not in the cast",
       [](SavedRun& r) { r.dieCharacterList.push_back(57); }},
      {"dead islander 0 is not in the cast", [](SavedRun& r) { r.dieCharacterList.push_back(0); }},
      {"died twice", [](SavedRun& r) { r.dieCharacterList.push_back(r.dieCharacterList.front()); }},
      {"is not a living islander",
       [](SavedRun& r) { r.saveSituationData.characterId = r.dieCharacterList.front(); }},
      {"the speaker 77 is not a living islander",
       [](SavedRun& r) { r.saveSituationData.characterId = 77; }},
      {"a gauge 500 is out of range", [](SavedRun& r) { r.gauges[1] = 500; }},
      {"a gauge -20 is out of range", [](SavedRun& r) { r.gauges[3] = -20; }},
      {"nextDieDay -100 is out of range", [](SavedRun& r) { r.nextDieDay = -100; }},
      {"nextDieDay 94 is out of range", [](SavedRun& r) { r.nextDieDay = 94; }},
      {"dayCnt -1 is out of range", [](SavedRun& r) { r.dayCnt = -1; }},
      {"dayCnt 5000 is out of range", [](SavedRun& r) { r.dayCnt = 5000; }},
      {"goldMagnifyingGlassCnt -3 is out of range",
       [](SavedRun& r) { r.goldMagnifyingGlassCnt = -3; }},
      {"rebirthCnt 2 is out of range", [](SavedRun& r) { r.rebirthCnt = 2; }},
      {"getKeyNum 3 is out of range", [](SavedRun& r) { r.getKeyNum = 3; }},
      {"getKeyNum -1 is out of range", [](SavedRun& r) { r.getKeyNum = -1; }},
      {"dieNum 20000000 is out of range",
       [](SavedRun& r) { r.unreadable = "dieNum 20000000 is out of range"; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fault);
    SavedRun record = played.record;
    c.change(record);
    // A part of the text is enough, so a case can leave out an id that depends on the run, as the
    // one for a second death does.
    EXPECT_NE(SavedRunFault(record, ShippedTables(), cast).find(c.fault), std::string::npos)
        << SavedRunFault(record, ShippedTables(), cast);
  }
}

// Saved before a content update removed the pack it stands in: the next start plays a new run
// instead of failing, says why once, and keeps the profile.
TEST(SavedRunCheck, ARunThatNoLongerFitsStartsANewRunAndKeepsTheProfile) {
  std::vector<int> islanders;
  for (int id = 2; id <= 101; ++id) islanders.push_back(id);
  RunFixture fx(PlainPacks(islanders, 2, 3, 100), {.wins = 3}, 4);
  fx.table->StartRun();
  for (int i = 0; i < 5; ++i) fx.table->Answer(TYPE_CHOICESSTATE_LEFT);
  // Both values go straight into the store, before the restart reads it: 6 keys that must be kept,
  // and a pack number that the made-up packs do not have.
  fx.store.SetInt("user_keycnt", 6);
  fx.store.SetInt("playingdata_situation_location_pack", 9);

  LogCapture log;
  fx.Restart();
  fx.table->StartRun();
  ASSERT_TRUE(fx.table->card());
  EXPECT_EQ(fx.card().kind, TYPE_CARD_PLAYING);
  // Day 0 shows a new run after five answers in the old one, and the cleared flag shows that the
  // old save is already withdrawn.
  EXPECT_EQ(fx.playerData->dayCnt, 0);
  EXPECT_EQ(fx.store.GetInt(PlayingDataSaveManager::kIsPlayingKey), 0);
  ASSERT_EQ(log.warnings.size(), 1u);
  EXPECT_NE(log.warnings[0].find("no situation at"), std::string::npos) << log.warnings[0];
  EXPECT_NE(log.warnings[0].find("starting a new run"), std::string::npos) << log.warnings[0];
  EXPECT_EQ(fx.userData->winCnt, 3);
  EXPECT_EQ(fx.userData->keyCnt, 6);

  // The new run saves over the old one; the start after it resumes the new run.
  fx.table->Answer(TYPE_CHOICESSTATE_RIGHT);
  // Taken after the answer that saves the new run, so the second restart has to bring back this
  // very card.
  const SituationLocation next = fx.cardLocation();
  fx.Restart();
  fx.table->StartRun();
  EXPECT_EQ(fx.cardLocation(), next);
}
}  // namespace
