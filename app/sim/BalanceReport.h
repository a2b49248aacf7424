// The balance report: runs of both policies with three cast sizes, what each magic item is
// worth, how often each row, pack and clue turns up, and the balance goals met or missed; as
// Markdown with SVG charts beside it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

class ParseDataManager;

struct BalanceGoal {
  std::string name;
  std::string value;
  bool met = false;
};

struct BalanceOutcome {
  std::vector<BalanceGoal> goals;
  bool written = false;
};

// Plays `runs` runs for each policy and cast, writes the report to file (charts beside it).
BalanceOutcome WriteBalanceReport(const ParseDataManager& tables, int runs, uint64_t seed,
                                  const std::filesystem::path& file);
