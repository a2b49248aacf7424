#include <gtest/gtest.h>

#include "app/sim/Simulator.h"
#include "support/RunFixture.h"

namespace {
std::unique_ptr<ParseDataManager> SmallGame() {
  std::vector<int> islanders;
  for (int id = 2; id <= 101; ++id) islanders.push_back(id);
  auto rows = PlainPacks(islanders, 2, 3, 100);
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
  options.carryProfile = false;
  const SimReport fresh = RunSimulation(*tables, options);
  // Fresh profiles find clues every run; a carried one runs out of clues to find.
  EXPECT_LT(carried.cluesPerRunMean, fresh.cluesPerRunMean);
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
  EXPECT_EQ(SimBot::WorstGaugeAfter(card, TYPE_CHOICESSTATE_RIGHT, p), 50);
  UniformRandom random(1);
  SimBot bot(SimPolicy::Cautious, random);
  DealtCard dealt{TYPE_CARD_PLAYING, &card};
  EXPECT_EQ(bot.Choose(dealt, p), TYPE_CHOICESSTATE_RIGHT);
}
}  // namespace
