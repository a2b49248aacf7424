// The rules the three content tables must keep beyond what their loaders check: packs
// numbered without gaps, targets that exist, every record the game asks for, part indices in
// range, talks for every islander, a route to every clue, no row that cannot be reached.
#pragma once

#include <string>
#include <vector>

class ParseDataManager;

struct ContentFinding {
  bool error = true;  // false: a warning (the content works, but misses a goal)
  std::string where;  // file, row id and element
  std::string what;
};

namespace ContentRules {
std::vector<ContentFinding> Check(const ParseDataManager& tables);
}  // namespace ContentRules
