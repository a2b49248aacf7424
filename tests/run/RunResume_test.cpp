/*
 * Plays runs on made-up cards, restarts the fixture part-way and checks that the next StartRun
 * carries on from what the store holds. Take and TakeDeal copy the run's state before the restart,
 * and ExpectSame compares it with a copy made afterwards. The save is written when a card is
 * answered, so state set by hand has to be in place before the Answer call that saves it.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/RunFixture.h"

namespace {
std::vector<SituationRowSpec> Rows() {
  std::vector<int> islanders;
  for (int id = 2; id <= 101; ++id) islanders.push_back(id);
  auto rows = PlainPacks(islanders, 2, 3, 100);
  // Only the card at (5, 0, 1) is changed: a left answer there leads to the card for clue 6, and
  // the clue test stands on that exact place.
  for (auto& r : rows)
    if (r.cat == 5 && r.pack == 0 && r.talk == 1) {
      r.type = 1;
      r.clue = 6;
      r.leftClue = true;
    }
  return rows;
}

// What must survive a restart. Comparing the dead lists checks the order of the deaths as well as
// the ids.
struct Snapshot {
  SituationLocation card;
  std::array<int, 4> gauges;
  int day, nextDie, keys;
  std::vector<int> dead;
};

Snapshot Take(RunFixture& fx) {
  // A special card has no place of its own: the run's position is the card dealt after it.
  Snapshot s{fx.session().situationMng.nowSituationData.location,
             {},
             fx.playerData->dayCnt,
             fx.playerData->nextDieDay,
             fx.playerData->getKeyNum,
             fx.session().characterMng.dieCharacterIdList};
  for (int i = 0; i < 4; ++i)
    s.gauges[static_cast<size_t>(i)] = fx.playerData->stateNumDic.Get(kStateOrder[i]);
  return s;
}

void ExpectSame(const Snapshot& a, const Snapshot& b) {
  EXPECT_EQ(a.card, b.card);
  EXPECT_EQ(a.gauges, b.gauges);
  EXPECT_EQ(a.day, b.day);
  EXPECT_EQ(a.nextDie, b.nextDie);
  EXPECT_EQ(a.keys, b.keys);
  EXPECT_EQ(a.dead, b.dead);
}

TEST(RunResume, RestartDealsTheCardThatWasNext) {
  RunFixture fx(Rows(), {}, 9);
  fx.table->StartRun();
  EXPECT_EQ(fx.store.GetInt("playingdata_ishaveplayindata"), 0);  // nothing saved before an answer
  fx.table->Answer(TYPE_CHOICESSTATE_LEFT);
  ASSERT_EQ(fx.card().kind, TYPE_CARD_PLAYING);
  const Snapshot before = Take(fx);
  EXPECT_EQ(fx.store.GetInt("playingdata_ishaveplayindata"), 1);

  fx.Restart();
  fx.saveMng->Init();
  EXPECT_TRUE(fx.saveMng->isPlaying);  // the splash goes straight to the game scene
  fx.table->StartRun();
  ASSERT_TRUE(fx.table->card());
  ExpectSame(Take(fx), before);
}

TEST(RunResume, DeathsAreReplayedInOrder) {
  RunFixture fx(Rows(), {}, 4);
  fx.table->StartRun();
  int deaths = 0;
  // The third death card is itself answered before the loop ends, so all three deaths are behind
  // the run when it moves on.
  while (fx.table->card() && deaths < 3) {
    if (fx.card().kind == TYPE_CARD_NPCDIE) ++deaths;
    fx.table->Answer(TYPE_CHOICESSTATE_RIGHT);
  }
  ASSERT_EQ(deaths, 3);
  ASSERT_TRUE(fx.AnswerUntil(TYPE_CARD_PLAYING));
  // One more ordinary answer makes a further save, which has to carry the whole list of dead.
  fx.table->Answer(TYPE_CHOICESSTATE_RIGHT);
  ASSERT_TRUE(fx.AnswerUntil(TYPE_CARD_PLAYING));
  const Snapshot before = Take(fx);
  ASSERT_EQ(before.dead.size(), 3u);
  EXPECT_EQ(fx.store.GetInt("playingdata_characterdata_dieNum"), 3);
  EXPECT_EQ(fx.store.GetInt("playingdata_characterdata_dielist_2"), before.dead[2]);

  fx.Restart();
  fx.table->StartRun();
  EXPECT_EQ(fx.session().characterMng.survivalCnt, 17);
  ExpectSame(Take(fx), before);
}

// What the decision after an answer dealt, beside the card's place.
struct Deal {
  eCardType kind;
  int character;  // the speaker, or the islander who died
  eMagicItemCardType magic;
  std::string question;
  Snapshot run;
};

Deal TakeDeal(RunFixture& fx) {
  const DealtCard& card = fx.card();
  return {card.kind, card.character ? card.character->id : -1, card.magic, fx.table->log().question,
          Take(fx)};
}

// Quitting on a card the decision drew (an islander's death, a magic item) and starting again
// must not draw it anew: the same islander dies, the same item comes, the same key drops.
TEST(RunResume, QuittingOnADrawnCardDealsTheSameCardAgain) {
  for (eCardType kind : {TYPE_CARD_NPCDIE, TYPE_CARD_MAGICITEM}) {
    int seen = 0;
    for (uint64_t seed = 1; seed <= 40 && seen < 12; ++seed) {
      SCOPED_TRACE("kind " + std::to_string(kind) + " seed " + std::to_string(seed));
      RunFixture fx(Rows(), {.wins = 9}, seed);
      fx.table->StartRun();
      // A run can end before the wanted card turns up; such a seed is skipped and does not count
      // in seen.
      if (!fx.AnswerUntil(kind, TYPE_CHOICESSTATE_RIGHT, 400)) continue;
      ++seen;
      const Deal before = TakeDeal(fx);

      // Seed 3, for example, becomes 3007. On a different stream, a card drawn afresh instead of
      // restored is likely to show up as a mismatch.
      fx.random.Seed(seed * 1000 + 7);  // the next process seeds its source anew
      fx.Restart();
      fx.table->StartRun();
      ASSERT_TRUE(fx.table->card());
      const Deal after = TakeDeal(fx);
      EXPECT_EQ(after.kind, before.kind);
      EXPECT_EQ(after.character, before.character);
      if (kind == TYPE_CARD_MAGICITEM) {
        EXPECT_EQ(after.magic, before.magic);
      }
      EXPECT_EQ(after.question, before.question);
      ExpectSame(after.run, before.run);  // the key that dropped with the death included
    }
    // Skipped seeds compare nothing, so without this floor the test could pass having checked no
    // card at all.
    EXPECT_GE(seen, 3) << "too few runs reached the card kind " << kind;
  }
}

TEST(RunResume, QuittingOnAClueCardDealsItAgain) {
  RunFixture fx(Rows(), {}, 2);
  fx.table->StartRun();
  // The position is set by hand, and GenerateProgress has to follow it before the left answer that
  // brings up clue 6.
  fx.session().situationMng.nowSituationData.location = {5, 0, 1};
  fx.session().progressMng.GenerateProgress();
  fx.table->Answer(TYPE_CHOICESSTATE_LEFT);
  ASSERT_EQ(fx.card().kind, TYPE_CARD_CLUEITEM);

  fx.Restart();
  fx.table->StartRun();
  ASSERT_TRUE(fx.table->card());
  ASSERT_EQ(fx.card().kind, TYPE_CARD_CLUEITEM);
  EXPECT_EQ(fx.card().clue->id, 6);
  // Answering the restored card leaves clue 6 unlocked in the store and moves the run to talk 2,
  // so the restart neither loses the clue nor repeats talk 1.
  fx.table->Answer(TYPE_CHOICESSTATE_RIGHT);
  EXPECT_EQ(fx.cardLocation(), (SituationLocation{5, 0, 2}));
  EXPECT_EQ(fx.store.GetInt("clue_6_unlock"), 1);
}

TEST(RunResume, AFinishedRunIsNeverResumedNorBankedTwice) {
  RunFixture fx(Rows(), {}, 5);
  fx.table->StartRun();
  // Health 0 with rebirthCnt already at 1 makes the next answer end the run, with 3 keys to bank.
  fx.playerData->getKeyNum = 3;
  fx.playerData->rebirthCnt = 1;
  fx.playerData->stateNumDic[TYPE_STATE_HEALTH] = 0;
  fx.table->Answer(TYPE_CHOICESSTATE_LEFT);
  ASSERT_EQ(fx.card().kind, TYPE_CARD_GAMEOVER);
  // The keys are in the profile and the run is marked as over by the time the game-over card is
  // dealt, so a restart finds nothing left to bank.
  EXPECT_EQ(fx.userData->keyCnt, 3);
  EXPECT_EQ(fx.store.GetInt("user_keycnt"), 3);
  EXPECT_EQ(fx.store.GetInt("playingdata_ishaveplayindata"), 0);

  // The app is killed on the game-over card, before the result screen.
  fx.Restart();
  fx.saveMng->Init();
  EXPECT_FALSE(fx.saveMng->isPlaying);
  fx.table->StartRun();
  ASSERT_EQ(fx.card().kind, TYPE_CARD_PLAYING);
  // Health is 50 again, not the 0 the old run ended on, and 3 keys rather than 6 show that they
  // were not added twice.
  EXPECT_EQ(fx.playerData->stateNumDic.Get(TYPE_STATE_HEALTH), 50);
  EXPECT_EQ(fx.userData->keyCnt, 3);
}

TEST(RunResume, SaveWritesEveryKeyOfTheRun) {
  RunFixture fx(Rows(), {}, 6);
  fx.table->StartRun();
  fx.playerData->goldMagnifyingGlassCnt = 4;
  fx.table->Answer(TYPE_CHOICESSTATE_RIGHT);
  const SituationLocation next = fx.cardLocation();
  KeyValueStore& st = fx.store;
  EXPECT_EQ(st.GetInt("playingdata_state_TYPE_STATE_FOOD"), 50);
  EXPECT_TRUE(st.HasKey("playingdata_state_TYPE_STATE_HEALTH"));
  EXPECT_EQ(st.GetInt("playingdata_goldMagnifyingGlassCnt"), 4);
  EXPECT_EQ(st.GetInt("playingdata_nextDieDay"), 3);
  EXPECT_EQ(st.GetInt("playingdata_situation_location_cate"), next.categoryId);
  EXPECT_EQ(st.GetInt("playingdata_situation_location_talk"), next.talkId);
  EXPECT_EQ(st.GetInt("playingdata_situation_saveLastCardChoiceType"), TYPE_CHOICESSTATE_RIGHT);
  // The answered card is stored too, one talk before the next: if the next card is talk 1, this is
  // talk 0.
  EXPECT_EQ(st.GetInt("playingdata_befroesituation_location_talk"), next.talkId - 1);
  EXPECT_EQ(st.GetInt("playingdata_characterdata_dieNum"), 0);
  EXPECT_FALSE(st.HasKey("playingdata_characterdata_dielist_0"));
  EXPECT_TRUE(fx.saveMng->Load().dieCharacterList.empty());
}
}  // namespace
