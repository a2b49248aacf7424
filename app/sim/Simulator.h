// Plays many runs with a bot through the real turn loop and an in-memory profile, and reports
// balance figures as one JSON object.
#pragma once

#include <map>
#include <optional>
#include <utility>
#include <vector>

#include <array>
#include <cstdint>
#include <string>

#include "app/sim/SimBot.h"

class ParseDataManager;

struct SimOptions {
  int runs = 1000;
  uint64_t seed = 1;
  SimPolicy policy = SimPolicy::Random;
  int wins = 0;               // profile win count before the runs (a larger cast)
  bool carryProfile = false;  // keep one profile across the runs instead of a fresh one each
  long long maxAnswersPerRun = 1000000;  // a run that long means the table loops
  // The bot passes on this magic item instead of using it (what the item is worth).
  std::optional<eMagicItemCardType> declineItem;
};

struct SimReport {
  SimOptions options;
  int runs = 0;
  double answersPerRunMedian = 0;
  double answersPerRunP90 = 0;
  double situationAnswersPerRunMean = 0;
  double winRate = 0;
  std::array<int, 4> deathsByCause{};  // FOOD, MENTAL, TALK, HEALTH
  double daysMedian = 0;
  double cluesPerRunMean = 0;
  double magicItemsPerRunMean = 0;
  double rebirthOffersPerRunMean = 0;
  double survivorsAtDeathMean = 0;
  int normalEndings = 0;
  int realEndings = 0;
  long long totalAnswers = 0;
  // How often each situation row (by id) and each pack (category, pack) was dealt; a pack
  // counts once each time a conversation enters it.
  std::map<int, long long> rowSeen;
  std::map<std::pair<int, int>, long long> packSeen;
  std::array<long long, 24> clueFound{};    // clue cards dealt, by clue id
  std::vector<long long> daysAtDeath;       // the day count of every run that ended in a death
  std::array<long long, 3> itemsOffered{};  // magic item cards by type (the rebirth included)
  double wallSeconds = 0;
  double answersPerSecond = 0;
};

SimReport RunSimulation(const ParseDataManager& tables, const SimOptions& options);

// What a new player sees again: `profiles` fresh profiles (no win, the tutorial seen), each
// carried through its first `runsPerProfile` runs; the share of the islanders' situation cards
// dealt (the introduction left out) whose row that profile had been dealt before.
double RepeatedCardShare(const ParseDataManager& tables, SimPolicy policy, int profiles,
                         int runsPerProfile, uint64_t seed);
// One JSON object; with includeTimings false the two timing keys are left out.
std::string SimReportToJson(const SimReport& report, bool includeTimings = true);
