/*
 * Plays the simulator over a grid of bot policies and cast sizes and turns the results into goals
 * met or missed, SVG charts and one Markdown text. WriteBalanceReport first collects the
 * simulations it needs, then judges the goals, then builds the text from top to bottom, with a
 * chart written to disk at the moment its image link is made. The finished runs stay in one vector
 * that the later steps read through references, so it must not grow after the first lookup. The
 * small helpers format numbers and reduce a SimReport to death counts and shares.
 */
#include "app/sim/BalanceReport.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <system_error>

#include "app/sim/Simulator.h"
#include "app/sim/SvgChart.h"
#include "content/ParseDataManager.h"
#include "content/SituationDataParser.h"
#include "content/SituationInformation.h"

namespace fs = std::filesystem;

namespace {
// Profile wins that give casts of 10, 40 and 100 through Islanders(). The lookups further down ask
// for 0, 3 and 9 by value, so a change here has to be carried through to them.
constexpr int kWins[] = {0, 3, 9};
constexpr int kFirstRuns = 5;  // the runs of a new profile whose repeated cards are counted
// In the index order of SimReport::deathsByCause; the chart labels rely on it.
constexpr const char* kGauges[] = {"FOOD", "MENTAL", "TALK", "HEALTH"};
// Indexed by the numeric value of eMagicItemCardType, because the item loop casts its counter to
// that enum.
constexpr const char* kItems[] = {"golden magnifier", "rebirth stone", "healing magic"};

// Each win adds ten islanders to the first ten, up to 100: 3 wins give 40, and 9 wins or more give
// 100.
int Islanders(int wins) {
  return std::min(100, 10 + 10 * wins);
}

// Takes a fraction, not a percentage: 0.123 becomes "12.3%".
std::string Pct(double fraction) {
  char b[32];
  std::snprintf(b, sizeof b, "%.1f%%", fraction * 100);
  return b;
}

// The pattern must hold exactly one conversion for a double, since v is passed straight to
// snprintf.
std::string Num(double v, const char* pattern = "%.1f") {
  char b[32];
  std::snprintf(b, sizeof b, pattern, v);
  return b;
}

// Takes its argument by value because it sorts it. An even count yields the upper of the two
// middle values, so {3, 6, 9, 12} gives 9; no values give 0.
double Median(std::vector<long long> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return static_cast<double>(v[v.size() / 2]);
}

// One simulated combination; policy and wins together are the key by which the report is looked up
// again.
struct Cell {
  SimPolicy policy;
  int wins;
  SimReport report;
};

int Deaths(const SimReport& r) {
  int n = 0;
  for (int d : r.deathsByCause) n += d;
  return n;
}

// The share of the deadliest gauge among all deaths: causes of 10, 20, 30 and 40 give 0.4. Without
// deaths it is 0, so the goals built on it count as met.
double MaxDeathShare(const SimReport& r) {
  const int deaths = Deaths(r);
  int most = 0;
  for (int d : r.deathsByCause) most = std::max(most, d);
  return deaths ? static_cast<double>(most) / deaths : 0;
}

// Binary mode keeps the line ends as "\n" on every platform. An existing file is replaced.
bool WriteFile(const fs::path& file, const std::string& text) {
  std::ofstream out(file, std::ios::binary);
  out << text;
  return static_cast<bool>(out);
}
}  // namespace

// The cost grows with runs: 1000 means eight grid cells and three item passes of 1000 runs each,
// plus 20 profiles of five runs, 11100 runs in all.
BalanceOutcome WriteBalanceReport(const ParseDataManager& tables, int runs, uint64_t seed,
                                  const fs::path& file) {
  BalanceOutcome outcome;
  std::vector<Cell> cells;
  for (SimPolicy policy :
       {SimPolicy::Random, SimPolicy::Left, SimPolicy::Right, SimPolicy::Cautious})
    for (int wins : kWins) {
      // The one-sided players say whether a side wins by itself: ten islanders are enough.
      if ((policy == SimPolicy::Left || policy == SimPolicy::Right) && wins != 0) continue;
      SimOptions o;
      o.runs = runs;
      // Every cell starts from the same seed, so a repeated report can be compared cell by cell
      // with an earlier one.
      o.seed = seed;
      o.policy = policy;
      o.wins = wins;
      cells.push_back({policy, wins, RunSimulation(tables, o)});
    }
  // Returns a reference into cells, which is complete by now. A pair that was not simulated, such
  // as Left with 3 wins, falls back to the first cell, the random player with ten islanders.
  const auto cell = [&cells](SimPolicy p, int wins) -> const SimReport& {
    for (const Cell& c : cells)
      if (c.policy == p && c.wins == wins) return c.report;
    return cells.front().report;
  };

  // What each item is worth: the same runs with the bot passing on that item.
  struct ItemWorth {
    double usedWin, declinedWin;
    long long offered;
  };
  std::vector<ItemWorth> worth;
  // Each pass repeats the cautious ten-islander cell with one item declined. Seed and policy
  // match, and the cautious bot draws no random number for a magic item, so both series run in
  // step until the first offer of that item; after it they may part.
  for (int item = 0; item < 3; ++item) {
    SimOptions o;
    o.runs = runs;
    o.seed = seed;
    o.policy = SimPolicy::Cautious;
    o.declineItem = static_cast<eMagicItemCardType>(item);
    const SimReport& used = cell(SimPolicy::Cautious, 0);
    // The offers are counted in the series that uses the item, not in the one that declines it.
    worth.push_back({used.winRate, RunSimulation(tables, o).winRate,
                     used.itemsOffered[static_cast<std::size_t>(item)]});
  }

  // Rows of the table and which never turned up with the full cast.
  const SituationInfoDic& rows =
      tables.situationDataParser->GetSiuationInfoDic(TYPE_SITUATIONDATA_TEST);
  // The largest cast is the yardstick for coverage.
  const SimReport& full = cell(SimPolicy::Cautious, 9);
  // Points at records owned by the tables, which outlive this call.
  std::vector<const SituationInformation*> unseen;
  int playable = 0;
  for (const auto& row : rows) {
    const SituationInformation& r = *row.record;
    if (r.situationLocation.categoryId < 2) continue;  // the tutorial and the introduction
    // Counted before the seen check, so it is the total against which the unseen rows are
    // reported.
    ++playable;
    if (!full.rowSeen.count(r.id)) unseen.push_back(&r);
  }
  const SimReport& ten = cell(SimPolicy::Cautious, 0);
  // Starts at 1 and moves only on a strictly smaller share, so the lowest id wins a tie. If no
  // clue falls below 1, the report names clue 0 at 100%. For example, 12 finds in 1000 runs are
  // 0.012, which passes the 1% goal.
  double rarestClue = 1;
  int rarestClueId = 0;
  for (int c = 0; c < 24; ++c) {
    const double f = static_cast<double>(ten.clueFound[c]) / std::max(1, ten.runs);
    if (f < rarestClue) {
      rarestClue = f;
      rarestClueId = c;
    }
  }

  // What a new player sees again in the first five runs of a profile, playing carefully.
  const int profiles = std::max(1, runs / 50);
  const double repeats = RepeatedCardShare(tables, SimPolicy::Cautious, profiles, kFirstRuns, seed);

  // Goals.
  const SimReport& random = cell(SimPolicy::Random, 0);
  const double randomWin = random.winRate;
  const double cautiousWin = ten.winRate;
  // Compares a one-sided player with the random one at the same cast. The 1e-9 absorbs rounding,
  // as a difference such as 0.07 - 0.05 may come out a hair above 0.02 and would otherwise miss
  // the goal.
  const auto nearRandom = [&](SimPolicy p) {
    const double w = cell(p, 0).winRate;
    return BalanceGoal{std::string("always ") + SimPolicyName(p) +
                           ", ten islanders, wins within 2 points of the random player",
                       Pct(w) + " (random " + Pct(randomWin) + ")",
                       std::abs(w - randomWin) <= 0.02 + 1e-9};
  };
  const double forty = cell(SimPolicy::Cautious, 3).winRate;
  const double hundred = cell(SimPolicy::Cautious, 9).winRate;
  // The tests use the unrounded fractions while the value text shows one decimal. A random win
  // rate of 0.1004 therefore prints as 10.0% and still misses the 10% limit.
  outcome.goals = {
      {"random player, ten islanders, wins 2% to 10%", Pct(randomWin),
       randomWin >= 0.02 && randomWin <= 0.10},
      nearRandom(SimPolicy::Left),
      nearRandom(SimPolicy::Right),
      {"cautious player, ten islanders, wins 50% to 85%", Pct(cautiousWin),
       cautiousWin >= 0.50 && cautiousWin <= 0.85},
      {"no gauge causes more than 40% of the random player's deaths (ten islanders)",
       Pct(MaxDeathShare(random)), MaxDeathShare(random) <= 0.40},
      {"no gauge causes more than 40% of the cautious player's deaths (ten islanders)",
       Pct(MaxDeathShare(ten)), MaxDeathShare(ten) <= 0.40},
      {"cautious player, forty islanders, wins 20% or more", Pct(forty), forty >= 0.20},
      {"cautious player, a hundred islanders, wins 10% or more", Pct(hundred), hundred >= 0.10},
      {"first five runs of a new profile (cautious): 25% or fewer of the situation cards seen "
       "before",
       Pct(repeats) + " (" + std::to_string(profiles) + " profiles)", repeats <= 0.25},
      {"every row seen in the cautious runs with 100 islanders",
       std::to_string(unseen.size()) + " of " + std::to_string(playable) + " unseen",
       unseen.empty()},
      {"every clue found in at least 1% of the cautious runs with ten islanders",
       "rarest: clue " + std::to_string(rarestClueId) + " in " + Pct(rarestClue),
       rarestClue >= 0.01},
  };

  // Charts.
  const fs::path dir = file.parent_path().empty() ? fs::path(".") : file.parent_path();
  // Prefix of the chart names, so that reports with different names can share a folder: balance.md
  // gets balance_win_rate.svg.
  const std::string stem = file.stem().string();
  // With an error code create_directories does not throw; a folder that could not be made shows up
  // when the report itself is written.
  std::error_code ec;
  fs::create_directories(dir, ec);
  // Writes the chart as a side effect and returns the Markdown line that shows it. The link holds
  // only the leaf name, so it keeps working when the report and its charts are moved together.
  const auto chart = [&](const std::string& name, const SvgBars& bars) {
    const std::string leaf = stem + "_" + name + ".svg";
    WriteFile(dir / leaf, SvgBarChart(bars));
    return "![" + bars.title + "](" + leaf + ")\n";
  };
  SvgBars winBars{"Win rate by policy and cast", "%", {}, {}, 0};
  for (const Cell& c : cells) {
    winBars.labels.push_back(
        std::string(1, static_cast<char>(
                           std::toupper(static_cast<unsigned char>(SimPolicyName(c.policy)[0])))) +
        std::to_string(Islanders(c.wins)));
    winBars.values.push_back(c.report.winRate * 100);
  }
  // Turns the four death counts into percentages of all deaths in the ten-islander cell. With no
  // deaths all four bars are 0 instead of a division by zero.
  const auto deathBars = [&](SimPolicy p, const char* who) {
    const SimReport& r = cell(p, 0);
    SvgBars b{std::string("Deaths by gauge, ") + who + ", ten islanders", "%", {}, {}, 100};
    for (int g = 0; g < 4; ++g) {
      b.labels.push_back(kGauges[g]);
      b.values.push_back(Deaths(r) ? 100.0 * r.deathsByCause[g] / Deaths(r) : 0);
    }
    return b;
  };
  SvgBars dayBars{"Day of the player's death, cautious, ten islanders", "", {}, {}, 0};
  {
    // Groups the days in threes by integer division: days 6, 7 and 8 all land in bucket 6,
    // labelled "6-8". The map keeps the buckets in day order, and a span without deaths gets no
    // bar.
    std::map<int, long long> buckets;
    for (long long d : ten.daysAtDeath) ++buckets[static_cast<int>(d / 3) * 3];
    for (const auto& [from, n] : buckets) {
      dayBars.labels.push_back(std::to_string(from) + "-" + std::to_string(from + 2));
      dayBars.values.push_back(static_cast<double>(n));
    }
  }
  SvgBars clueBars{"Runs finding each clue, cautious, ten islanders", "%", {}, {}, 0};
  for (int c = 0; c < 24; ++c) {
    clueBars.labels.push_back(std::to_string(c));
    clueBars.values.push_back(100.0 * static_cast<double>(ten.clueFound[c]) /
                              std::max(1, ten.runs));
  }

  // The document.
  std::string md = "# Balance report\n\n";
  md += std::to_string(runs) + " runs per row below, seed " + std::to_string(seed) +
        ". The random player picks either side; the left and right players take that side of "
        "every situation card (special cards either side); the cautious one takes the side whose "
        "lowest gauge after the answer is highest and always uses items. A cast of N islanders "
        "is a profile with (N - 10) / 10 wins; every run starts from a fresh profile, except for "
        "the repeated cards, counted over the first five runs of fresh profiles carried from "
        "run to run.\n\n";
  md += "## Goals\n\n| goal | value | |\n|---|---|---|\n";
  for (const BalanceGoal& g : outcome.goals)
    md += "| " + g.name + " | " + g.value + " | " + (g.met ? "met" : "**missed**") + " |\n";
  md +=
      "\n## Runs\n\n| policy | islanders | win rate | answers (median / p90) | days (median) | "
      "deaths FOOD / MENTAL / TALK / HEALTH | clues per run | items per run |\n"
      "|---|---|---|---|---|---|---|---|\n";
  for (const Cell& c : cells) {
    const SimReport& r = c.report;
    // At least 1, so that a cell without deaths prints 0.0% four times.
    const int d = std::max(1, Deaths(r));
    md += std::string("| ") + SimPolicyName(c.policy) + " | " + std::to_string(Islanders(c.wins)) +
          " | " + Pct(r.winRate) + " | " + Num(r.answersPerRunMedian, "%.0f") + " / " +
          Num(r.answersPerRunP90, "%.0f") + " | " + Num(r.daysMedian, "%.0f") + " | " +
          Pct(1.0 * r.deathsByCause[0] / d) + " / " + Pct(1.0 * r.deathsByCause[1] / d) + " / " +
          Pct(1.0 * r.deathsByCause[2] / d) + " / " + Pct(1.0 * r.deathsByCause[3] / d) + " | " +
          Num(r.cluesPerRunMean, "%.2f") + " | " + Num(r.magicItemsPerRunMean, "%.2f") + " |\n";
  }
  md += "\n" + chart("win_rate", winBars) + "\n";
  md += "## Deaths\n\n" + chart("deaths_cautious", deathBars(SimPolicy::Cautious, "cautious")) +
        chart("deaths_random", deathBars(SimPolicy::Random, "random")) + "\n";
  md += "Median day of the player's death: cautious " + Num(Median(ten.daysAtDeath), "%.0f") +
        ", random " + Num(Median(cell(SimPolicy::Random, 0).daysAtDeath), "%.0f") +
        " (ten islanders; an islander dies on days 3, 6, 9, ...).\n\n" +
        chart("death_days", dayBars) + "\n";
  md +=
      "## Magic items\n\nCautious player, ten islanders: the win rate when the item is "
      "always used against the same runs when it is always passed.\n\n"
      "| item | offered per run | win rate used | win rate passed | difference |\n"
      "|---|---|---|---|---|\n";
  // The difference is in percentage points with its sign: 0.62 used against 0.55 passed prints as
  // +7.0, meaning the item helps.
  for (int i = 0; i < 3; ++i)
    md += std::string("| ") + kItems[i] + " | " +
          Num(static_cast<double>(worth[i].offered) / std::max(1, runs), "%.2f") + " | " +
          Pct(worth[i].usedWin) + " | " + Pct(worth[i].declinedWin) + " | " +
          Num((worth[i].usedWin - worth[i].declinedWin) * 100, "%+.1f") + " points |\n";
  md += "\n## Clues\n\n" + chart("clues", clueBars) + "\nClues per run: cautious " +
        Num(ten.cluesPerRunMean, "%.2f") + ", random " +
        Num(cell(SimPolicy::Random, 0).cluesPerRunMean, "%.2f") + " (ten islanders).\n\n";
  md += "## Coverage\n\nCautious player, 100 islanders: " + std::to_string(full.rowSeen.size()) +
        " distinct rows dealt; " + std::to_string(unseen.size()) + " of " +
        std::to_string(playable) +
        " playable rows never (the tutorial and the introduction are left out: they open only "
        "a first run).\n\n";
  if (!unseen.empty()) {
    md += "| row id | category, pack, talk |\n|---|---|\n";
    for (const SituationInformation* r : unseen)
      md += "| " + std::to_string(r->id) + " | " + std::to_string(r->situationLocation.categoryId) +
            ", " + std::to_string(r->situationLocation.packId) + ", " +
            std::to_string(r->situationLocation.talkId) + " |\n";
    md += "\n";
  }
  // Pairs of count and row id, count first, so that plain sorting puts the rarest rows at the
  // front and orders equal counts by id.
  std::vector<std::pair<long long, int>> rowCounts;
  for (const auto& row : rows)
    if (row.record->situationLocation.categoryId >= 2) {
      auto it = full.rowSeen.find(row.record->id);
      // A row that was never dealt has no entry in rowSeen and is added with 0; it must not be
      // dropped, or the least and median figures would ignore it.
      rowCounts.push_back({it == full.rowSeen.end() ? 0 : it->second, row.record->id});
    }
  std::sort(rowCounts.begin(), rowCounts.end());
  if (!rowCounts.empty()) {
    md += "Times each row was dealt: least " + std::to_string(rowCounts.front().first) +
          ", median " + std::to_string(rowCounts[rowCounts.size() / 2].first) + ", most " +
          std::to_string(rowCounts.back().first) +
          ".\n\n| least seen rows (id) | times |\n|---|---|\n";
    for (std::size_t i = 0; i < std::min<std::size_t>(10, rowCounts.size()); ++i)
      md += "| " + std::to_string(rowCounts[i].second) + " | " +
            std::to_string(rowCounts[i].first) + " |\n";
    md += "\n";
  }
  // Only packs entered at least once are in packSeen, so the least figure here is never 0, unlike
  // the one for rows.
  std::vector<std::pair<long long, std::pair<int, int>>> packs;
  for (const auto& [pack, n] : full.packSeen) packs.push_back({n, pack});
  std::sort(packs.begin(), packs.end());
  md += "Conversations entered per pack: " + std::to_string(packs.size()) + " packs";
  if (!packs.empty())
    md += ", least " + std::to_string(packs.front().first) + ", median " +
          std::to_string(packs[packs.size() / 2].first) + ", most " +
          std::to_string(packs.back().first);
  md += ".\n\n| least seen packs (category, pack) | times |\n|---|---|\n";
  // Ten lines at most, fewer when there are fewer packs.
  for (std::size_t i = 0; i < std::min<std::size_t>(10, packs.size()); ++i)
    md += "| " + std::to_string(packs[i].second.first) + ", " +
          std::to_string(packs[i].second.second) + " | " + std::to_string(packs[i].first) + " |\n";
  // The text is written last, after the charts it links to.
  outcome.written = WriteFile(file, md);
  return outcome;
}
