/*
 * Checks that a run turned into a SavedRun and back comes out the same. RunState puts together the
 * managers a run needs, and PlayInto fills them with distinct values, so that a field copied into
 * the wrong place shows up as a mismatch. The first test compares MakeSavedRun with a record
 * written out by hand; the second passes a record through ApplySavedRun into a new state and makes
 * a record of that again.
 */
#include <gtest/gtest.h>

#include <memory>

#include "common/UniformRandom.h"
#include "persistence/MemoryKeyValueStore.h"
#include "persistence/UserDataManager.h"
#include "run/CharacterManager.h"
#include "run/NowSituationData.h"
#include "run/PlayerDataManager.h"
#include "run/SavedRunConversion.h"
#include "support/SavedRunPattern.h"

namespace {
// A fresh run on a new profile: islanders 2..11 alive.
struct RunState {
  RunState() : userData(store, nullptr), cast(userData, random) {}
  // Members are built in this order: userData takes the store, and cast takes userData and random,
  // so each must stay below what it uses.
  MemoryKeyValueStore store;
  UniformRandom random{5};
  UserDataManager userData;
  PlayerDataManager playerData;
  CharacterManager cast;
};

const NowSituationData kNext{TYPE_SITUATIONDATA_FANSIGN, 31, {32, 33, 34}};
const SituationLocation kAnswered{41, 42, 43};

// The run in the middle of play, each value unlike the others.
void PlayInto(RunState& run) {
  PlayerDataManager& p = run.playerData;
  p.stateNumDic[TYPE_STATE_FOOD] = 11;
  p.stateNumDic[TYPE_STATE_MENTAL] = 12;
  p.stateNumDic[TYPE_STATE_TALK] = 13;
  p.stateNumDic[TYPE_STATE_HEALTH] = 14;
  p.dayCnt = 21;
  p.nextDieDay = 22;
  p.goldMagnifyingGlassCnt = 23;
  p.rebirthCnt = 24;
  p.getKeyNum = 25;
  p.isDayUpCancle = true;
  // Not in ascending order, so a record that sorted the ids would differ from the expected {7, 3,
  // 9}.
  for (int id : {7, 3, 9}) run.cast.KillCharacter(id);
}

TEST(SavedRunConversion, TheRecordHoldsTheRunAfterTheAnswer) {
  RunState run;
  PlayInto(run);
  SavedRun expected;
  expected.gauges = {11, 12, 13, 14};
  expected.dayCnt = 21;
  expected.nextDieDay = 22;
  expected.goldMagnifyingGlassCnt = 23;
  expected.rebirthCnt = 24;
  expected.getKeyNum = 25;
  expected.isDayUpCancle = true;
  expected.saveSituationData = {TYPE_SITUATIONDATA_FANSIGN, 31, {32, 33, 34}};
  expected.saveLastCardChoiceType = TYPE_CHOICESSTATE_RIGHT;
  expected.beforeSituationLocation = kAnswered;
  expected.dieCharacterList = {7, 3, 9};
  expected.randomState = run.random.state();
  EXPECT_EQ(
      MakeSavedRun(run.playerData, kNext, TYPE_CHOICESSTATE_RIGHT, kAnswered, run.cast, run.random),
      expected);
}

TEST(SavedRunConversion, ApplyingTheRecordRestoresTheRunAndReplaysTheDeaths) {
  RunState played;
  PlayInto(played);
  // Moves the source on by one draw, so the record holds a position within the sequence and not
  // just a seed.
  played.random.NextU64();
  const SavedRun record = MakeSavedRun(played.playerData, kNext, TYPE_CHOICESSTATE_LEFT, kAnswered,
                                       played.cast, played.random);

  RunState resumed;
  resumed.random.Seed(77);  // a restart seeds its source anew
  ApplySavedRun(record, resumed.playerData, resumed.cast, resumed.random);
  EXPECT_EQ(MakeSavedRun(resumed.playerData, kNext, TYPE_CHOICESSTATE_LEFT, kAnswered, resumed.cast,
                         resumed.random),
            record);
  EXPECT_EQ(resumed.random.NextU64(), played.random.NextU64());
  // Ten islanders less the three replayed deaths.
  EXPECT_EQ(resumed.cast.survivalCnt, 7);
  EXPECT_FALSE(resumed.cast.CheckSurviveCharacter(9));
  EXPECT_TRUE(resumed.cast.CheckSurviveCharacter(8));
}
}  // namespace
