// content-check's findings on the tables' rules: the errors the game itself refuses to start with
// (TableReferenceCheck), the answers' rules (AnswerRules), and the warnings of goals the content
// misses though it works: fewer than three conversations for an islander (ten for the first ten
// islanders, whom every new player meets), a key cost outside its aim, two islanders who look
// alike.
#pragma once

#include <string>
#include <vector>

class ParseDataManager;
struct AnswerStats;

struct ContentFinding {
  bool error = true;  // false: a warning (the content works, but misses a goal)
  std::string where;  // file, line, row id and element
  std::string what;
};

namespace ContentRules {
std::vector<ContentFinding> Check(const ParseDataManager& tables, AnswerStats* answers = nullptr);
}  // namespace ContentRules
