/*
 * Plays whole runs with a bot and boils them down to averages, percentiles and counts.
 * RunSimulation sets up a profile in memory, lets SimBot answer the cards of a HeadlessTable until
 * none is left, and then reads the outcome from the shared player data and the table's log. The
 * bot and the run draw from one random source, so a change in the bot's draws also shifts what the
 * run deals. RepeatedCardShare builds on RunSimulation with carried profiles, and SimReportToJson
 * prints a finished report.
 */
#include "app/sim/Simulator.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <vector>

#include "common/CommonConfig.h"
#include "common/KeyValueStore.h"
#include "common/UniformRandom.h"
#include "content/ClueInformation.h"
#include "content/ParseDataManager.h"
#include "content/SituationDataParser.h"
#include "content/SituationInformation.h"
#include "persistence/MemoryKeyValueStore.h"
#include "persistence/PlayingDataSaveManager.h"
#include "persistence/UserDataManager.h"
#include "run/PlayerDataManager.h"

namespace {
// Sorts its own copy, so the caller's order stays. No values give 0.
double Percentile(std::vector<long long> values, double fraction) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  // Nearest-rank on the sorted values; the median of an even count is the mean of the two.
  if (fraction == 0.5) {
    // Comparing with 0.5 is exact, as 0.5 has an exact binary form. {2, 4, 6, 8} gives 5.
    const std::size_t n = values.size();
    return n % 2 ? static_cast<double>(values[n / 2])
                 : (static_cast<double>(values[n / 2 - 1]) + static_cast<double>(values[n / 2])) /
                       2.0;
  }
  // Ranks count from 1, hence the step back by one: ten values at 0.9 give rank 9, index 8. A
  // fraction of 0 would give rank 0 and is held at the smallest value.
  const auto rank =
      static_cast<std::size_t>(std::ceil(fraction * static_cast<double>(values.size())));
  return static_cast<double>(values[std::min(values.size() - 1, rank == 0 ? 0 : rank - 1)]);
}

// Six significant digits without trailing zeros: 0.123456789 becomes 0.123457 and 12 stays 12.
std::string Number(double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.6g", value);
  return buffer;
}
}  // namespace

// Throws std::runtime_error when a run does not end properly, so a report covers either all
// requested runs or none. With zero runs the averages are 0.
SimReport RunSimulation(const ParseDataManager& tables, const SimOptions& options) {
  SimReport report;
  report.options = options;
  UniformRandom random(options.seed);
  SimBot bot(options.policy, random);

  std::vector<long long> answers, days;
  long long situationAnswers = 0, clues = 0, magic = 0, rebirths = 0, survivorsAtDeath = 0;
  int wins = 0, deaths = 0;

  // The user data works on the store, so it is declared after it and destroyed before it.
  std::unique_ptr<MemoryKeyValueStore> store;
  std::unique_ptr<UserDataManager> userData;
  // One object for all runs; its figures must be read before the next run starts.
  PlayerDataManager playerData;

  const auto start = std::chrono::steady_clock::now();
  for (int run = 0; run < options.runs; ++run) {
    // True for every run without carryProfile, and only for the first one with it.
    if (!store || !options.carryProfile) {
      // Let go of the old store's user before that store is replaced. The new store is seeded
      // before the manager is built on it.
      userData.reset();
      store = std::make_unique<MemoryKeyValueStore>();
      UserDataManager::SeedProfile(*store, options.wins, true);
      userData = std::make_unique<UserDataManager>(*store, &tables);
    }
    PlayingDataSaveManager saveMng(*store);
    HeadlessTable table(RunWorld{tables, *userData, playerData, saveMng, random});
    table.StartRun();

    long long runAnswers = 0;
    // Stands for no pack yet, so that the first situation card counts as entering its pack.
    std::pair<int, int> lastPack{-99, -99};
    while (table.card()) {
      // A copy, because answering replaces the dealt card.
      const DealtCard card = *table.card();
      if (card.kind == TYPE_CARD_PLAYING && card.situation) {
        ++situationAnswers;
        ++report.rowSeen[card.situation->id];
        const SituationLocation& at = card.situation->situationLocation;
        const std::pair<int, int> pack{at.categoryId, at.packId};
        // Counts entries, not cards: packs A, A, B, A make two for A and one for B. Special cards
        // in between do not end a stay in a pack.
        if (pack != lastPack) ++report.packSeen[pack];
        lastPack = pack;
      } else if (card.kind == TYPE_CARD_CLUEITEM && card.clue) {
        // Keeps the index inside the 24 counters; other ids are not counted.
        if (card.clue->id >= 0 && card.clue->id < 24) ++report.clueFound[card.clue->id];
      } else if (card.kind == TYPE_CARD_MAGICITEM) {
        ++report.itemsOffered[static_cast<std::size_t>(card.magic)];
      }
      // Asked even for an item that will be declined, so the bot's random draws stay the same with
      // and without declineItem.
      eCardChoiceStateType side = bot.Choose(card, playerData);
      // Right passes on a magic item, left uses it.
      if (card.kind == TYPE_CARD_MAGICITEM && options.declineItem == card.magic)
        side = TYPE_CHOICESSTATE_RIGHT;
      table.Answer(side);
      // Stops a run that would never end: with a limit of 5, the sixth answer throws.
      if (++runAnswers > options.maxAnswersPerRun)
        throw std::runtime_error("a run went past " + std::to_string(options.maxAnswersPerRun) +
                                 " answers: the situation table loops");
    }
    // The table also runs out of cards when the session deals none, so an empty table alone does
    // not prove an ending.
    if (!table.resultRequested()) throw std::runtime_error("a run stopped without an ending");

    answers.push_back(runAnswers);
    days.push_back(playerData.dayCnt);
    clues += table.log().clueCards;
    magic += table.log().magicItems;
    rebirths += table.log().rebirthOffers;
    if (playerData.endingType == TYPE_ENDING_NORMAL) ++report.normalEndings;
    if (playerData.endingType == TYPE_ENDING_REAL) ++report.realEndings;
    // Victories and real endings both count as wins in the profile.
    if (playerData.rankingNum == 1 || playerData.endingType == TYPE_ENDING_REAL) {
      ++wins;
    } else if (playerData.endingType == TYPE_ENDING_NONE) {
      // The game-over type is the index, in the order FOOD, MENTAL, TALK, HEALTH. A normal ending
      // without first rank reaches neither branch and is no win and no death.
      ++report.deathsByCause[static_cast<std::size_t>(playerData.gameOverType)];
      ++deaths;
      // The player's own place is taken off: rank 4 means three others were left.
      survivorsAtDeath += playerData.rankingNum - 1;
      report.daysAtDeath.push_back(playerData.dayCnt);
    }
    // Comes after the figures are taken, since it changes the profile. It also clears the saved
    // run, so that a carried profile begins a new one next time.
    table.FinishResultScreens();
    report.totalAnswers += runAnswers;
  }
  report.wallSeconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

  // At least 1 against division by zero, and a double so that wins / runs keeps its fraction.
  const double runs = std::max(1, options.runs);
  report.runs = options.runs;
  report.answersPerRunMedian = Percentile(answers, 0.5);
  report.answersPerRunP90 = Percentile(answers, 0.9);
  report.situationAnswersPerRunMean = static_cast<double>(situationAnswers) / runs;
  report.winRate = wins / runs;
  report.daysMedian = Percentile(days, 0.5);
  report.cluesPerRunMean = static_cast<double>(clues) / runs;
  report.magicItemsPerRunMean = static_cast<double>(magic) / runs;
  report.rebirthOffersPerRunMean = static_cast<double>(rebirths) / runs;
  report.survivorsAtDeathMean = deaths ? static_cast<double>(survivorsAtDeath) / deaths : 0.0;
  report.answersPerSecond =
      report.wallSeconds > 0 ? static_cast<double>(report.totalAnswers) / report.wallSeconds : 0.0;
  return report;
}

// The share of dealt islander cards that the same profile had already met. Each profile gets its
// own seed and its own report, so meeting a card again in another profile is no repeat.
double RepeatedCardShare(const ParseDataManager& tables, SimPolicy policy, int profiles,
                         int runsPerProfile, uint64_t seed) {
  const SituationInfoDic& rows =
      tables.situationDataParser->GetSiuationInfoDic(TYPE_SITUATIONDATA_TEST);
  long long dealt = 0, repeated = 0;
  for (int k = 0; k < profiles; ++k) {
    SimOptions options;
    options.runs = runsPerProfile;
    options.seed = seed + static_cast<uint64_t>(k);
    options.policy = policy;
    options.carryProfile = true;
    const SimReport r = RunSimulation(tables, options);
    for (const auto& [id, n] : r.rowSeen) {
      const SituationInformation* row = rows.Find(id);
      // Skips ids missing from the table and the categories before the first islander.
      if (!row || row->situationLocation.categoryId < CommonConfig::FIRST_ISLANDER_ID) continue;
      dealt += n;
      // Every deal after the first is a repeat: one row dealt three times and another once make 2
      // repeats in 4 deals, or 0.5.
      repeated += n - 1;
    }
  }
  return dealt ? static_cast<double>(repeated) / static_cast<double>(dealt) : 0.0;
}

// Values arrive as finished JSON, so text needs its own quotes and the deaths come as a nested
// object.
std::string SimReportToJson(const SimReport& r, bool includeTimings) {
  std::string json = "{";
  const auto add = [&json](const std::string& key, const std::string& value) {
    // More than the opening brace means a pair is already there and a comma is due.
    if (json.size() > 1) json += ", ";
    json += "\"" + key + "\": " + value;
  };
  add("runs", std::to_string(r.runs));
  add("seed", std::to_string(r.options.seed));
  add("policy", std::string("\"") + SimPolicyName(r.options.policy) + "\"");
  add("wins", std::to_string(r.options.wins));
  add("answers_per_run_median", Number(r.answersPerRunMedian));
  add("answers_per_run_p90", Number(r.answersPerRunP90));
  add("situation_answers_per_run_mean", Number(r.situationAnswersPerRunMean));
  add("win_rate", Number(r.winRate));
  add("deaths_by_cause", "{\"FOOD\": " + std::to_string(r.deathsByCause[0]) +
                             ", \"MENTAL\": " + std::to_string(r.deathsByCause[1]) +
                             ", \"TALK\": " + std::to_string(r.deathsByCause[2]) +
                             ", \"HEALTH\": " + std::to_string(r.deathsByCause[3]) + "}");
  add("survivors_at_death_mean", Number(r.survivorsAtDeathMean));
  add("days_median", Number(r.daysMedian));
  add("clues_per_run_mean", Number(r.cluesPerRunMean));
  add("magic_items_per_run_mean", Number(r.magicItemsPerRunMean));
  add("rebirth_offers_per_run_mean", Number(r.rebirthOffersPerRunMean));
  add("normal_endings", std::to_string(r.normalEndings));
  add("real_endings", std::to_string(r.realEndings));
  add("total_answers", std::to_string(r.totalAnswers));
  // Timings differ from one execution to the next; without them, outputs can be compared as text.
  if (includeTimings) {
    add("wall_seconds", Number(r.wallSeconds));
    add("answers_per_second", Number(r.answersPerSecond));
  }
  return json + "}";
}
