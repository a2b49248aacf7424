/*
 * Plays runs on a headless table and checks which card follows each answer, along with the gauges,
 * days, deaths, clues and endings that go with it. A test builds situation rows, adjusts a few of
 * them, starts a run with Build and often jumps to a chosen card with Deal. It then answers
 * through the table and reads the outcome from the dealt card, the player data, the stored profile
 * and the event log. The last test leaves the table out and applies the magic item rules directly
 * to the player data.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "run/MagicItemCardRules.h"
#include "support/RunFixture.h"

namespace {
// The tutorial, a three-talk introduction and islanders 2..101 with two packs of three talks.
std::vector<SituationRowSpec> GameRows() {
  std::vector<SituationRowSpec> rows;
  for (int talk = 0; talk < 3; ++talk) {
    // Only the last tutorial talk overrides its targets, and it does so on both sides, so either
    // answer leaves the tutorial the same way.
    SituationRowSpec r{talk, 0, 0, talk};
    if (talk == 2)
      r.leftCate = r.leftPack = r.leftTalk = r.rightCate = r.rightPack = r.rightTalk = "-2";
    rows.push_back(r);
  }
  for (int talk = 0; talk < 3; ++talk) rows.push_back({10 + talk, 1, 0, talk});
  std::vector<int> islanders;
  for (int id = 2; id <= 101; ++id) islanders.push_back(id);
  auto packs = PlainPacks(islanders, 2, 3, 100);
  rows.insert(rows.end(), packs.begin(), packs.end());
  return rows;
}

// Returns a reference into the vector, so a test can edit the row in place before Build. Adding
// rows afterwards may invalidate it. A location without a row throws, so a mistyped one fails the
// test at once.
SituationRowSpec& Row(std::vector<SituationRowSpec>& rows, SituationLocation at) {
  for (auto& r : rows)
    if (r.cat == at.categoryId && r.pack == at.packId && r.talk == at.talkId) return r;
  throw std::logic_error("no fixture row at " + at.ToString());
}

class Progress : public ::testing::Test {
 protected:
  // Replaces the whole fixture, so a test can call it again for a fresh run. References taken from
  // s(), p() or table() before that call are dead afterwards.
  void Build(const std::vector<SituationRowSpec>& rows, ProfileSetup profile = {},
             uint64_t seed = 3) {
    fx = std::make_unique<RunFixture>(rows, profile, seed);
    fx->table->StartRun();
  }
  RunSession& s() { return fx->session(); }
  PlayerDataManager& p() { return *fx->playerData; }
  HeadlessTable& table() { return *fx->table; }
  // Deals the situation card at loc, as the turn loop does.
  void Deal(SituationLocation loc) {
    s().situationMng.nowSituationData.location = loc;
    s().progressMng.GenerateProgress();
  }
  void SetGauges(int food, int mental, int talk, int health) {
    p().stateNumDic[TYPE_STATE_FOOD] = food;
    p().stateNumDic[TYPE_STATE_MENTAL] = mental;
    p().stateNumDic[TYPE_STATE_TALK] = talk;
    p().stateNumDic[TYPE_STATE_HEALTH] = health;
  }
  int Gauge(eStateType t) { return p().stateNumDic.Get(t); }
  std::vector<std::string> EventsFrom(std::size_t start) {
    const auto& e = table().log().events;
    // The start is capped at the log's size, so a mark beyond the end gives an empty list instead
    // of an invalid range.
    return {e.begin() + static_cast<long>(std::min(start, e.size())), e.end()};
  }
  void KillAllBut(int keep) {
    // Loops over a copy, because KillCharacter removes ids from the list itself.
    for (int id : std::vector<int>(s().characterMng.surviveCharacterIdList))
      if (id != keep) s().characterMng.KillCharacter(id);
  }
  std::unique_ptr<RunFixture> fx;
};

TEST_F(Progress, FirstStartTeachesWithLabelledTutorialCards) {
  Build(GameRows(), ProfileSetup{.wins = 0, .tutorialSeen = false});
  const char* labels[] = {"왼쪽 넘기기 튜토리얼", "오른쪽 넘기기 튜토리얼", "스텟설명 튜토리얼"};
  for (int talk = 0; talk < 3; ++talk) {
    ASSERT_EQ(fx->cardLocation(), (SituationLocation{0, 0, talk}));
    EXPECT_EQ(table().log().nameLine, labels[talk]);
    EXPECT_EQ(fx->store.GetInt("user_isshowtutorial"), 0);
    // The first card teaches the left swipe and the second the right one, so the answers follow
    // the labels.
    table().Answer(talk == 0 ? TYPE_CHOICESSTATE_LEFT : TYPE_CHOICESSTATE_RIGHT);
  }
  // The last tutorial card marks the tutorial as seen at once.
  EXPECT_EQ(fx->store.GetInt("user_isshowtutorial"), 1);
  EXPECT_TRUE(fx->userData->isShowTutorial);
  // Category 0 is the tutorial, so the run has moved on to other cards.
  EXPECT_NE(fx->cardLocation().categoryId, 0);
}

TEST_F(Progress, PlayerWithoutWinsStartsOnTheIntroductionWhichCountsNoDay) {
  Build(GameRows(), ProfileSetup{.wins = 0});
  ASSERT_EQ(fx->cardLocation(), (SituationLocation{1, 0, 0}));
  EXPECT_EQ(table().log().nameLine, "섬사람1");
  for (int talk = 0; talk < 3; ++talk) table().Answer(TYPE_CHOICESSTATE_LEFT);
  EXPECT_TRUE(s().situationMng.isEndCharacterCateOrPack);  // the introduction has ended...
  EXPECT_EQ(p().dayCnt, 0);                                // ...without a day
  // Categories from 2 on are islanders, so the introduction in category 1 is over.
  EXPECT_GE(fx->cardLocation().categoryId, 2);
  // A counted day would have taken one point from the gauge and left 49.
  EXPECT_EQ(Gauge(TYPE_STATE_FOOD), 50);
}

TEST_F(Progress, PlayerWithWinsStartsWithARandomIslander) {
  Build(GameRows(), ProfileSetup{.wins = 2});
  const SituationLocation at = fx->cardLocation();
  EXPECT_GE(at.categoryId, 2);
  // Two wins open 30 islanders, ids 2 to 31.
  EXPECT_LE(at.categoryId, 31);
  EXPECT_EQ(at.talkId, 0);
}

TEST_F(Progress, DayThenAnswerThenDeathAndNoSecondDay) {
  auto rows = GameRows();
  Row(rows, {5, 0, 2}).leftFood = "5";
  Build(rows);
  Deal({5, 0, 2});
  // Talk 2 is the last of its pack, so answering it ends the conversation and counts a day.
  // Starting from 2 makes that day 3, when the first islander dies.
  p().dayCnt = 2;
  const std::size_t mark = table().log().events.size();
  table().Answer(TYPE_CHOICESSTATE_LEFT);
  const auto events = EventsFrom(mark);
  // The order matters: the new day first takes one point from each gauge without animation, 50 to
  // 49, and only then does the answer add its 5 to food, giving 54. The survivor display follows,
  // and the death card comes last.
  const std::vector<std::string> expected = {"hide dots",
                                             "gauge FOOD 49 still",
                                             "gauge MENTAL 49 still",
                                             "gauge TALK 49 still",
                                             "gauge HEALTH 49 still",
                                             "gauge FOOD 54 animate",
                                             "survivors"};
  // Makes sure that the seven expected events and the death card after them exist before they are
  // indexed.
  ASSERT_GE(events.size(), expected.size() + 1);
  EXPECT_EQ(std::vector<std::string>(events.begin(), events.begin() + 7), expected);
  // The victim is random, so only the start of the event is compared; rfind with position 0 is a
  // prefix test.
  EXPECT_EQ(events[7].rfind("deal NPCDIE ", 0), 0u) << events[7];
  EXPECT_EQ(p().dayCnt, 3);
  EXPECT_EQ(p().nextDieDay, 6);
  // This flag stops the answer to the death card from counting another day; that answer clears it
  // again.
  EXPECT_TRUE(p().isDayUpCancle);
  // The default profile gives a cast of 20, so one death leaves 19.
  EXPECT_EQ(s().characterMng.survivalCnt, 19);
  const std::string dead = table().log().nameLine;
  EXPECT_EQ(table().log().question.rfind("\"" + dead + "\" ", 0), 0u) << table().log().question;

  // Answering the death card counts no second day and deals the card chosen before.
  table().Answer(TYPE_CHOICESSTATE_RIGHT);
  EXPECT_EQ(p().dayCnt, 3);
  EXPECT_FALSE(p().isDayUpCancle);
  ASSERT_EQ(fx->card().kind, TYPE_CARD_PLAYING);
  EXPECT_TRUE(s().characterMng.CheckSurviveCharacter(fx->card().situation->chanracterId));
}

TEST_F(Progress, TheFirstIslanderDiesOnDayThreeThenEveryThreeDays) {
  Build(GameRows(), ProfileSetup{.wins = 1}, 11);
  std::vector<int> deathDays;
  // Answers left until three deaths are recorded. The loop also stops when no card is left or when
  // a rebirth is offered, and the size check below then fails instead of comparing a shorter list.
  while (fx->table->card() && deathDays.size() < 3) {
    if (fx->card().kind == TYPE_CARD_NPCDIE) deathDays.push_back(p().dayCnt);
    if (fx->card().kind == TYPE_CARD_MAGICITEM && fx->card().magic == TYPE_MAGICITEMCARD_REBIRTH)
      break;
    table().Answer(TYPE_CHOICESSTATE_LEFT);
  }
  ASSERT_EQ(deathDays.size(), 3u);
  EXPECT_EQ(deathDays, (std::vector<int>{3, 6, 9}));
}

TEST_F(Progress, AdditiveAnswersClampAndFixedAnswersSetEveryGauge) {
  auto rows = GameRows();
  SituationRowSpec& r = Row(rows, {5, 0, 0});
  r.leftFood = "10";
  r.rightFood = "-10";
  SituationRowSpec& fixed = Row(rows, {5, 0, 1});
  fixed.leftFixed = true;
  fixed.leftFood = "0";  // fixed: 0 is set, not skipped
  Build(rows);

  Deal({5, 0, 0});
  // 95 + 10 is held at 100, and in the next step 3 - 10 is held at 0. Talk 0 does not end the
  // pack, so no daily loss mixes into the numbers.
  SetGauges(95, 50, 50, 50);
  table().Answer(TYPE_CHOICESSTATE_LEFT);
  EXPECT_EQ(Gauge(TYPE_STATE_FOOD), 100);

  Deal({5, 0, 0});
  SetGauges(3, 50, 50, 50);
  table().Answer(TYPE_CHOICESSTATE_RIGHT);
  EXPECT_EQ(Gauge(TYPE_STATE_FOOD), 0);
  ASSERT_EQ(fx->card().kind, TYPE_CARD_MAGICITEM);  // the rebirth offer

  // The run above is waiting on the rebirth offer, so the fixed answer gets a new one.
  Build(rows);
  Deal({5, 0, 1});
  SetGauges(70, 70, 70, 70);
  const std::size_t mark = table().log().events.size();
  table().Answer(TYPE_CHOICESSTATE_LEFT);
  for (eStateType t : kStateOrder) EXPECT_EQ(Gauge(t), 0) << t;
  int animated = 0;
  // Each comparison adds 1 or 0, so the sum is the number of animated gauge events.
  for (const std::string& e : EventsFrom(mark)) animated += e.find(" animate") != std::string::npos;
  EXPECT_EQ(animated, 4);  // every gauge set, also those at 0
}

TEST_F(Progress, RebirthIsOfferedOnceUsedOrDeclined) {
  auto rows = GameRows();
  Row(rows, {5, 0, 0}).leftFood = "-60";
  Row(rows, {5, 0, 1}).leftFood = "-60";
  // One pass uses the rebirth stone and the other declines it, each in a fresh run.
  for (bool use : {true, false}) {
    Build(rows);
    Deal({5, 0, 0});
    // Food falls from 50 by 60 and stops at 0, which brings up the offer. The other values are
    // chosen to lie on both sides of 25, the level that a rebirth restores.
    SetGauges(50, 30, 24, 80);
    table().Answer(TYPE_CHOICESSTATE_LEFT);
    ASSERT_EQ(fx->card().kind, TYPE_CARD_MAGICITEM);
    EXPECT_EQ(fx->card().magic, TYPE_MAGICITEMCARD_REBIRTH);
    EXPECT_EQ(table().log().sounds.back(), "getclue_sfx");
    EXPECT_EQ(table().log().nameLine, "부활석");
    EXPECT_EQ(table().log().question, "한 번 부활할 수 있습니다.");

    table().Answer(use ? TYPE_CHOICESSTATE_LEFT : TYPE_CHOICESSTATE_RIGHT);
    // Declining spends the only rebirth as well, so the next card is the game-over card.
    EXPECT_EQ(p().rebirthCnt, 1);
    if (!use) {
      ASSERT_EQ(fx->card().kind, TYPE_CARD_GAMEOVER);
      EXPECT_EQ(fx->card().gameOver, TYPE_GAMEOVER_FOOD_UNDER);
      continue;
    }
    // Only gauges below 25 are lifted to it: food goes from 0 to 25 and talk from 24 to 25, while
    // mental stays at 30 and health at 80.
    EXPECT_EQ(Gauge(TYPE_STATE_FOOD), 25);
    EXPECT_EQ(Gauge(TYPE_STATE_MENTAL), 30);
    EXPECT_EQ(Gauge(TYPE_STATE_TALK), 25);
    EXPECT_EQ(Gauge(TYPE_STATE_HEALTH), 80);
    ASSERT_EQ(fx->card().kind, TYPE_CARD_PLAYING);
    // The offer only came in between: the run goes on with the talk that follows the answered one.
    EXPECT_EQ(fx->cardLocation(), (SituationLocation{5, 0, 1}));

    // A second death goes straight to the game-over card.
    table().Answer(TYPE_CHOICESSTATE_LEFT);
    ASSERT_EQ(fx->card().kind, TYPE_CARD_GAMEOVER);
    EXPECT_EQ(table().log().sounds.back(), "dieCard_sfx");
    EXPECT_EQ(table().log().question, "당신은 죽었습니다");
    table().Answer(TYPE_CHOICESSTATE_LEFT);
    // The result screen is requested only once the game-over card has been answered.
    EXPECT_TRUE(table().resultRequested());
  }
}

TEST_F(Progress, CauseOfDeathIsTheFirstEmptyGaugeInGaugeOrder) {
  struct Case {
    int food, mental, talk, health;
    eGameOverType cause;
  };
  // Two gauges are empty in each of the first three cases, so the reported cause shows the order
  // of checking: food, mental, talk, health. The last case has health alone.
  for (const Case& c : {Case{0, 40, 40, 0, TYPE_GAMEOVER_FOOD_UNDER},
                        Case{40, 0, 0, 40, TYPE_GAMEOVER_MENTAL_UNDER},
                        Case{40, 40, 0, 0, TYPE_GAMEOVER_TALK_UNDER},
                        Case{40, 40, 40, 0, TYPE_GAMEOVER_HEALTH_UNDER}}) {
    Build(GameRows());
    Deal({5, 0, 0});
    SetGauges(c.food, c.mental, c.talk, c.health);
    // With the rebirth already spent, the empty gauge leads straight to the game-over card.
    p().rebirthCnt = 1;
    table().Answer(TYPE_CHOICESSTATE_LEFT);
    ASSERT_EQ(fx->card().kind, TYPE_CARD_GAMEOVER);
    EXPECT_EQ(fx->card().gameOver, c.cause);
    EXPECT_EQ(p().gameOverType, c.cause);
    // The player ranks behind the 20 living islanders, and the total of 21 includes the player.
    EXPECT_EQ(p().rankingNum, 21);
    EXPECT_EQ(p().maxCharacterNum, 21);
  }
}

std::vector<SituationRowSpec> ClueRows() {
  auto rows = GameRows();
  SituationRowSpec& r = Row(rows, {5, 0, 0});
  r.type = 1;
  r.clue = 3;
  // Only the right side gives the clue, so the left answer of the same card serves as the
  // counterexample.
  r.rightClue = true;
  return rows;
}

TEST_F(Progress, ClueRouteAnswerDealsTheClueCardWhichUnlocksIt) {
  Build(ClueRows());
  Deal({5, 0, 0});
  table().Answer(TYPE_CHOICESSTATE_LEFT);  // the side without the clue
  EXPECT_EQ(fx->card().kind, TYPE_CARD_PLAYING);

  Deal({5, 0, 0});
  table().Answer(TYPE_CHOICESSTATE_RIGHT);
  ASSERT_EQ(fx->card().kind, TYPE_CARD_CLUEITEM);
  EXPECT_EQ(fx->card().clue->id, 3);
  EXPECT_EQ(table().log().question, "\"실마리3\" 획득하였습니다.");
  EXPECT_EQ(table().log().nameLine, "실마리3");
  // Dealing the clue card stores nothing yet; the clue is unlocked when that card is answered.
  EXPECT_EQ(fx->store.GetInt("clue_3_unlock"), 0);
  table().Answer(TYPE_CHOICESSTATE_LEFT);
  EXPECT_EQ(fx->store.GetInt("clue_3_unlock"), 1);
  ASSERT_EQ(fx->card().kind, TYPE_CARD_PLAYING);
  EXPECT_EQ(fx->cardLocation(), (SituationLocation{5, 0, 1}));

  // Already unlocked: no second clue card.
  Deal({5, 0, 0});
  table().Answer(TYPE_CHOICESSTATE_RIGHT);
  EXPECT_EQ(fx->card().kind, TYPE_CARD_PLAYING);
}

TEST_F(Progress, TheLastClueLeadsToTheRealEndingOnce) {
  std::vector<int> found;
  // Leaves out clue 3, the one that ClueRows hands out, so 23 of 24 are found and the next one
  // completes the set.
  for (int id = 0; id < 24; ++id)
    if (id != 3) found.push_back(id);
  for (bool seen : {false, true}) {
    Build(ClueRows(), ProfileSetup{.wins = 1, .foundClues = found});
    // Set after Build, on the loaded profile; it is read when the last clue has been found.
    fx->userData->isShowRealEnding = seen;
    Deal({5, 0, 0});
    table().Answer(TYPE_CHOICESSTATE_RIGHT);
    ASSERT_EQ(fx->card().kind, TYPE_CARD_CLUEITEM);
    table().Answer(TYPE_CHOICESSTATE_RIGHT);
    if (seen) {
      // With the real ending already seen, completing the clues just lets the run continue.
      EXPECT_EQ(fx->card().kind, TYPE_CARD_PLAYING);
      continue;
    }
    EXPECT_EQ(table().posterShown(), TYPE_ENDING_REAL);
    EXPECT_EQ(p().endingType, TYPE_ENDING_REAL);
    EXPECT_EQ(p().rankingNum, 21);  // islanders still alive
    // The real ending counts as a win, 1 + 1 = 2, and the saved run is marked as gone.
    EXPECT_EQ(fx->userData->winCnt, 2);
    EXPECT_EQ(fx->store.GetInt("playingdata_ishaveplayindata"), 0);
  }
}

TEST_F(Progress, VictoryAfterTheLastIslanderDies) {
  struct Case {
    int wins;
    bool normalSeen;
    bool poster;
  };
  // The poster needs at least nine wins, counting the one just earned, and a normal ending not
  // seen before. So 7 becomes 8 and shows none, 8 becomes 9 and shows it, and 12 still shows it if
  // it was never seen.
  for (const Case& c : {Case{1, false, false}, Case{7, false, false}, Case{8, false, true},
                        Case{8, true, false}, Case{12, false, true}}) {
    Build(GameRows(), ProfileSetup{.wins = c.wins});
    fx->userData->isShowNormalEnding = c.normalSeen;
    const int cast = s().characterMng.maxCharacterCnt;
    // Islander 10 belongs to the cast at any win count, so the same survivor works for each case.
    KillAllBut(10);
    Deal({10, 0, 2});
    // One day before the next death, so the day counted by the following answer kills islander 10,
    // the only one left.
    p().dayCnt = p().nextDieDay - 1;
    p().getKeyNum = 2;
    table().Answer(TYPE_CHOICESSTATE_LEFT);  // the conversation ends: a day, and the last death
    ASSERT_EQ(fx->card().kind, TYPE_CARD_NPCDIE)
        << "wins " << c.wins << " day " << p().dayCnt << "/" << p().nextDieDay << " cancel "
        << p().isDayUpCancle << " surv " << s().characterMng.survivalCnt;
    table().Answer(TYPE_CHOICESSTATE_LEFT);
    EXPECT_TRUE(table().resultRequested());
    // Nobody else is alive, so the player ranks first out of the cast plus one.
    EXPECT_EQ(p().rankingNum, 1);
    EXPECT_EQ(p().maxCharacterNum, cast + 1);
    EXPECT_EQ(fx->userData->winCnt, c.wins + 1);
    // The keys collected in the run are paid into the profile on victory.
    EXPECT_EQ(fx->userData->keyCnt, p().getKeyNum);
    EXPECT_EQ(table().posterShown().has_value(), c.poster) << "wins " << c.wins;
    EXPECT_EQ(p().endingType, c.poster ? TYPE_ENDING_NORMAL : TYPE_ENDING_NONE);
  }
}

TEST_F(Progress, HoldingACardShowsItsAdviceDots) {
  Build(GameRows());
  // Holding a side shows its dots, and going back to no side takes them away again.
  table().Hold(TYPE_CHOICESSTATE_LEFT);
  table().Hold(TYPE_CHOICESSTATE_NONE);
  const auto& e = table().log().events;
  ASSERT_GE(e.size(), 2u);
  EXPECT_EQ(e[e.size() - 2], "dots 1");
  EXPECT_EQ(e.back(), "dots 0");
}

TEST_F(Progress, GoldenMagnifierWearsOffOneDayAtATime) {
  Build(GameRows());
  // The last talk of a pack is dealt because the count drops with a new day, and only the end of a
  // conversation brings one here.
  Deal({5, 0, 2});
  MagicItemCardRules::RunMagic(TYPE_MAGICITEMCARD_GOLDMAGNIFYINGGLASS, s().stateMng, p());
  EXPECT_EQ(p().goldMagnifyingGlassCnt, 10);
  table().Answer(TYPE_CHOICESSTATE_LEFT);
  EXPECT_EQ(p().goldMagnifyingGlassCnt, 9);
}

TEST(MagicItemCardRules, EffectsOnTheGauges) {
  struct Case {
    eMagicItemCardType type;
    bool use;
    std::array<int, 4> before, after;
    int rebirths;
  };
  // Rebirth lifts gauges below 25 to 25 and counts as spent even when declined. The buff adds 25
  // to each gauge up to 100, so 90 ends at 100 and 50 at 75; declining it changes nothing.
  const Case cases[] = {
      {TYPE_MAGICITEMCARD_REBIRTH, true, {0, 30, 24, 80}, {25, 30, 25, 80}, 1},
      {TYPE_MAGICITEMCARD_REBIRTH, false, {0, 30, 24, 80}, {0, 30, 24, 80}, 1},
      {TYPE_MAGICITEMCARD_BUFF, true, {90, 0, 50, 75}, {100, 25, 75, 100}, 0},
      {TYPE_MAGICITEMCARD_BUFF, false, {90, 0, 50, 75}, {90, 0, 50, 75}, 0},
  };
  for (const Case& c : cases) {
    PlayerDataManager p;
    // The interface is used directly as a HUD, since only the player data is checked here.
    IGameHud hud;
    StateManager stateMng(p, hud);
    // The four numbers of a case follow kStateOrder, both when they are set and when they are
    // compared.
    for (int i = 0; i < 4; ++i) p.stateNumDic[kStateOrder[i]] = c.before[static_cast<size_t>(i)];
    if (c.use)
      MagicItemCardRules::RunMagic(c.type, stateMng, p);
    else
      MagicItemCardRules::CancleMagic(c.type, p);
    for (int i = 0; i < 4; ++i)
      EXPECT_EQ(p.stateNumDic.Get(kStateOrder[i]), c.after[static_cast<size_t>(i)]);
    EXPECT_EQ(p.rebirthCnt, c.rebirths);
  }
}
}  // namespace
