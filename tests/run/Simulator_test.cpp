/*
 * Runs whole simulated games on a small generated content set and checks the totals of the
 * reports. SmallGame builds the tables, SimOptions picks seed, policy and profile handling, and
 * RunSimulation returns a SimReport whose figures are checked against each other, since exact
 * results depend on random draws. WriteBalanceReport is tested through the files it leaves behind,
 * and SimBot by asking it directly for choices on hand-made cards.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "app/sim/BalanceReport.h"
#include "app/sim/Simulator.h"
#include "support/RunFixture.h"
#include "support/TempDir.h"

namespace {
// Gives islanders 2..101 the stated number of packs with three talks each. The middle talk of each
// pack, talk 1, becomes a clue card that pays out on the right answer. The clue id is the category
// modulo 24, so a hundred islanders share ids 0..23: category 2 and category 26 both lead to clue
// 2.
std::unique_ptr<ParseDataManager> SmallGame(int packs = 2) {
  std::vector<int> islanders;
  for (int id = 2; id <= 101; ++id) islanders.push_back(id);
  auto rows = PlainPacks(islanders, packs, 3, 100);
  for (auto& r : rows) {
    // A trade-off on every card: food for health.
    r.leftFood = "6";
    r.rightFood = "-4";
    if (r.talk == 1) {
      r.type = 1;
      r.clue = r.cat % 24;
      r.rightClue = true;
    }
  }
  // The card at (1, 0, 0), outside the islanders' categories, is the introduction a run opens on.
  rows.push_back({9000, 1, 0, 0});
  return MakeTables(rows);
}

TEST(Simulator, SameSeedSameReport) {
  const auto tables = SmallGame();
  SimOptions options;
  options.runs = 60;
  options.seed = 77;
  options.wins = 1;
  const std::string a = SimReportToJson(RunSimulation(*tables, options), false);
  const std::string b = SimReportToJson(RunSimulation(*tables, options), false);
  EXPECT_EQ(a, b);
  // The options are otherwise the same, so a different report can come from the seed alone.
  options.seed = 78;
  EXPECT_NE(SimReportToJson(RunSimulation(*tables, options), false), a);
}

TEST(Simulator, EveryRunEndsAndIsCountedOnce) {
  const auto tables = SmallGame();
  for (SimPolicy policy : {SimPolicy::Random, SimPolicy::Cautious}) {
    SimOptions options;
    options.runs = 80;
    options.policy = policy;
    const SimReport r = RunSimulation(*tables, options);
    int deaths = 0;
    for (int d : r.deathsByCause) deaths += d;
    // A run ends in a death or a win, so the two add up to the runs. The win count is recovered
    // from the rate, and the added 0.5 rounds it: 3 wins of 80 might come back as 2.9999 and would
    // be cut to 2 without it.
    EXPECT_EQ(deaths + static_cast<int>(r.winRate * r.runs + 0.5), r.runs) << SimReportToJson(r);
    EXPECT_GT(r.answersPerRunMedian, 5);
    EXPECT_GE(r.answersPerRunP90, r.answersPerRunMedian);
    EXPECT_GT(r.cluesPerRunMean, 0);
    const std::string json = SimReportToJson(r);
    for (const char* key :
         {"\"runs\"", "\"answers_per_run_median\"", "\"answers_per_run_p90\"", "\"win_rate\"",
          "\"deaths_by_cause\"", "\"FOOD\"", "\"HEALTH\"", "\"days_median\"",
          "\"clues_per_run_mean\"", "\"magic_items_per_run_mean\"", "\"wall_seconds\"",
          "\"answers_per_second\""})
      EXPECT_NE(json.find(key), std::string::npos) << key;
  }
}

TEST(Simulator, ACarriedProfileCollectsCluesAndWins) {
  const auto tables = SmallGame();
  SimOptions options;
  options.runs = 200;
  options.policy = SimPolicy::Cautious;
  options.carryProfile = true;
  const SimReport carried = RunSimulation(*tables, options);
  // The rest of the options stay as they are, so both reports differ just in whether the profile
  // lives on from run to run.
  options.carryProfile = false;
  const SimReport fresh = RunSimulation(*tables, options);
  // Fresh profiles find clues every run; a carried one runs out of clues to find.
  EXPECT_LT(carried.cluesPerRunMean, fresh.cluesPerRunMean);
}

TEST(Simulator, CountsRowsCluesAndTheDaysOfDeath) {
  const auto tables = SmallGame();
  SimOptions options;
  options.runs = 100;
  const SimReport r = RunSimulation(*tables, options);
  long long rows = 0, clues = 0;
  for (const auto& [id, n] : r.rowSeen) rows += n;
  for (long long n : r.clueFound) clues += n;
  // Every situation card dealt is counted once, every clue card too.
  EXPECT_EQ(static_cast<double>(rows), r.situationAnswersPerRunMean * r.runs);
  EXPECT_NEAR(static_cast<double>(clues), r.cluesPerRunMean * r.runs, 1e-6);
  int deaths = 0;
  for (int d : r.deathsByCause) deaths += d;
  // A won run adds no day here, so the list is as long as the number of deaths.
  EXPECT_EQ(static_cast<int>(r.daysAtDeath.size()), deaths);
  EXPECT_FALSE(r.packSeen.empty());
}

TEST(Simulator, PassingOnTheRebirthStoneNeverRevives) {
  const auto tables = SmallGame();
  SimOptions options;
  options.runs = 200;
  const SimReport used = RunSimulation(*tables, options);
  options.declineItem = TYPE_MAGICITEMCARD_REBIRTH;
  const SimReport passed = RunSimulation(*tables, options);
  // Without a single offer in the first report, the comparison below would say nothing about
  // passing on the stone.
  ASSERT_GT(used.rebirthOffersPerRunMean, 0);
  // Passed, every offer ends its run: one offer per death, never a second life.
  int deaths = 0;
  for (int d : passed.deathsByCause) deaths += d;
  EXPECT_NEAR(passed.rebirthOffersPerRunMean * passed.runs, deaths, 1e-6);
  EXPECT_LE(passed.winRate, used.winRate);
}

TEST(BalanceReport, WritesTheGoalsTheTablesAndTheCharts) {
  const auto tables = SmallGame();
  TempDir dir;
  // The test does not make the out directory itself, and the charts are expected next to the
  // report in it.
  const auto file = dir.path() / "out" / "balance.md";
  const BalanceOutcome outcome = WriteBalanceReport(*tables, 40, 3, file);
  ASSERT_TRUE(outcome.written);
  std::string goals;
  // Joined into one text so that each expected goal can be searched for without depending on the
  // order of the goals.
  for (const BalanceGoal& g : outcome.goals) goals += g.name + "\n";
  for (const char* goal : {"random player, ten islanders", "always left", "always right",
                           "cautious player, forty islanders", "a hundred islanders",
                           "first five runs of a new profile"})
    EXPECT_NE(goals.find(goal), std::string::npos) << goal;
  std::ifstream in(file);
  const std::string md((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  for (const char* part :
       {"## Goals", "## Runs", "## Deaths", "## Magic items", "## Clues", "## Coverage",
        "balance_win_rate.svg", "| cautious | 100 |", "| left | 10 |", "| right | 10 |"})
    EXPECT_NE(md.find(part), std::string::npos) << part;
  for (const char* chart :
       {"win_rate", "deaths_cautious", "deaths_random", "death_days", "clues"}) {
    std::ifstream svg(dir.path() / "out" / (std::string("balance_") + chart + ".svg"));
    const std::string text((std::istreambuf_iterator<char>(svg)), std::istreambuf_iterator<char>());
    // A search from the end that is limited to position 0 can match at the very start only, so
    // this checks the prefix.
    EXPECT_EQ(text.rfind("<svg", 0), 0u) << chart;
    EXPECT_NE(text.find("</svg>"), std::string::npos) << chart;
  }
}

TEST(Simulator, FewerConversationsMeanMoreRepeatedCards) {
  // The tables are a temporary that lives until the end of the full expression, long enough for
  // the call. Everything but the number of packs is the same in both calls.
  const double few = RepeatedCardShare(*SmallGame(1), SimPolicy::Cautious, 4, 5, 9);
  const double many = RepeatedCardShare(*SmallGame(12), SimPolicy::Cautious, 4, 5, 9);
  EXPECT_GT(few, 0.5);  // one conversation each: seen again whenever the islander speaks again
  EXPECT_LT(many, few);
  EXPECT_GE(many, 0.0);
}

TEST(SimBot, OneSidedPlayersKeepTheirSideOnSituationCardsOnly) {
  std::vector<SituationRowSpec> rows = {{0, 2, 0, 0}};
  const auto tables = MakeTables(rows);
  const SituationInformation& card =
      tables->situationDataParser->GetSituationInformation(TYPE_SITUATIONDATA_TEST, {2, 0, 0});
  PlayerDataManager p;
  UniformRandom random(5);
  // Both bots draw from the same source, one after the other.
  for (auto [policy, side] : {std::pair{SimPolicy::Left, TYPE_CHOICESSTATE_LEFT},
                              std::pair{SimPolicy::Right, TYPE_CHOICESSTATE_RIGHT}}) {
    SimBot bot(policy, random);
    int kept = 0, itemLeft = 0;
    for (int i = 0; i < 200; ++i) {
      // The comparison counts as 1 or 0, so kept must reach 200: a single card answered on the
      // other side fails the test.
      kept += bot.Choose(DealtCard{TYPE_CARD_PLAYING, &card}, p) == side;
      DealtCard item{TYPE_CARD_MAGICITEM, nullptr};
      itemLeft += bot.Choose(item, p) == TYPE_CHOICESSTATE_LEFT;
    }
    EXPECT_EQ(kept, 200) << SimPolicyName(policy);
    // A fair choice gives about 100 of 200 with a standard deviation near 7, so 60 and 140 leave
    // more than five deviations on either side. The seed is fixed, so the outcome repeats.
    EXPECT_GT(itemLeft, 60) << SimPolicyName(policy);  // special cards: either side
    EXPECT_LT(itemLeft, 140) << SimPolicyName(policy);
  }
}

TEST(SimBot, CautiousPicksTheSideWithTheBetterWorstGauge) {
  std::vector<SituationRowSpec> rows = {{0, 2, 0, 0}};
  rows[0].leftFood = "-30";
  rows[0].rightFood = "5";
  rows[0].leftFixed = true;  // left sets every gauge: food -30 clamps to 0
  const auto tables = MakeTables(rows);
  const SituationInformation& card =
      tables->situationDataParser->GetSituationInformation(TYPE_SITUATIONDATA_TEST, {2, 0, 0});
  PlayerDataManager p;
  EXPECT_EQ(SimBot::WorstGaugeAfter(card, TYPE_CHOICESSTATE_LEFT, p), 0);
  // The right answer adds 5 to food, 50 to 55, and the gauges it leaves alone stay at 50, which
  // makes 50 the worst.
  EXPECT_EQ(SimBot::WorstGaugeAfter(card, TYPE_CHOICESSTATE_RIGHT, p), 50);
  UniformRandom random(1);
  SimBot bot(SimPolicy::Cautious, random);
  DealtCard dealt{TYPE_CARD_PLAYING, &card};
  // The worst gauge is 50 on the right and 0 on the left, so the cautious bot goes right.
  EXPECT_EQ(bot.Choose(dealt, p), TYPE_CHOICESSTATE_RIGHT);
}
}  // namespace
