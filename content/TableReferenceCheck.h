// What the three tables must hold together for a run to work, beyond what each loader checks on
// its own rows: packs numbered without gaps, answers that lead to rows that exist, speakers and
// clues that exist, every record the game asks for (the tutorial and the introduction, the
// characters 0..102, the clues 0..23), part indices and card pictures in range, talks for every
// islander, a route to every clue and no row that no answer reaches. The game refuses tables
// that break any of them before it opens its window; content-check lists them all.
#pragma once

#include <string>
#include <vector>

class ParseDataManager;

struct TableProblem {
  std::string where;  // "file:line: row <element>"
  std::string what;
};

namespace TableReferenceCheck {
std::vector<TableProblem> Find(const ParseDataManager& tables);
// Throws ContentError listing the problems (the first ten, and how many more) when there is any.
void Require(const ParseDataManager& tables);
}  // namespace TableReferenceCheck
