/*
 * Cross-checks the loaded situation, character and clue tables and gathers each broken rule as a
 * place and a message. Find() builds a Checker, which indexes the situation rows by location and
 * by pack, runs its checks in turn and hands over the list. The checks share that index, and
 * Answers() also leaves behind the set of clues that have a route, which Clues() reads later.
 * Require() turns a non-empty list into one exception.
 */
#include "content/TableReferenceCheck.h"

#include <algorithm>
#include <map>
#include <set>
#include <unordered_map>
#include <unordered_set>

#include "common/CommonConfig.h"
#include "content/AnswerTargets.h"
#include "content/CharacterInfoDataParser.h"
#include "content/ClueInfoDataParser.h"
#include "content/ContentError.h"
#include "content/ItemStatic.h"
#include "content/ParseDataManager.h"
#include "content/SituationDataParser.h"
#include "content/TypeStringUtill.h"

namespace {
// Openings() words its message by category: 0 is a tutorial card, anything else the introduction.
constexpr SituationLocation kOpenings[] = {{0, 0, 0}, {0, 0, 1}, {0, 0, 2}, {1, 0, 0}};
// Limits only the text of the exception in Require(); Find() returns the full list.
constexpr std::size_t kListedInError = 10;

bool IsForward(const SituationLocation& l) {
  return l == SituationLocation::Forward();
}
bool IsEnd(const SituationLocation& l) {
  return l == SituationLocation::End();
}

// The situation rows by place, and each pack's talk numbers in order.
struct Table {
  // Points at the dictionary's own records, so the dictionary must stay unchanged while the Table
  // is in use.
  std::unordered_map<SituationLocation, const SituationInformation*> byLocation;
  // An ordered map, so the gaps found by Packs() are reported by category and then pack.
  std::map<std::pair<int, int>, std::vector<int>> packTalks;  // (category, pack) -> talk ids
};

Table Index(const SituationInfoDic& rows) {
  Table t;
  t.byLocation.reserve(rows.size());
  for (const auto& row : rows) {
    const SituationInformation& r = *row.record;
    // If two rows share a location, the later one wins here, while the talk number is still added
    // twice below.
    t.byLocation[r.situationLocation] = &r;
    t.packTalks[{r.situationLocation.categoryId, r.situationLocation.packId}].push_back(
        r.situationLocation.talkId);
  }
  // Packs() compares neighbouring numbers and Reach() takes the first as the start of the pack, so
  // both depend on this sort; table order need not be ascending.
  for (auto& [pack, talks] : t.packTalks) std::sort(talks.begin(), talks.end());
  return t;
}

// The callback tells AnswerTargets which locations have a row, answered from the index.
std::vector<SituationLocation> Targets(const SituationInformation& r, bool left, const Table& t) {
  return AnswerTargets(r, left,
                       [&t](const SituationLocation& l) { return t.byLocation.count(l) > 0; });
}

// "the row of id 58 is at line 1234": where a missing id would go, for the author to find.
template <typename Record>
std::string NeighbourHint(const OrderedIdMap<Record>& rows, const TableSource& source, int id) {
  // One pass finds the closest id on each side, as the rows need not be sorted by id.
  const typename OrderedIdMap<Record>::Row* above = nullptr;
  const typename OrderedIdMap<Record>::Row* below = nullptr;
  for (const auto& row : rows) {
    if (row.id > id && (!above || row.id < above->id)) above = &row;
    if (row.id < id && (!below || row.id > below->id)) below = &row;
  }
  // The next higher id is preferred: with ids 3, 4 and 7 present and 5 missing, the hint names 7.
  // The lower one serves when the missing id lies past the end, and an empty table gives no hint.
  const auto* near = above ? above : below;
  if (!near) return "";
  // The position in the dictionary is used as the row index of the source, so both must hold their
  // rows in the same order.
  return " (the row of id " + std::to_string(near->id) + " is at line " +
         std::to_string(source.RowLine(rows.IndexOf(near->id), "id")) + ")";
}

// Holds references into the tables, so the ParseDataManager must outlive it. Run() moves the
// result out, so a Checker is meant for one run.
class Checker {
 public:
  // The three parsers are dereferenced at once, so they must exist before a check starts.
  explicit Checker(const ParseDataManager& tables)
      : situations_(*tables.situationDataParser),
        characters_(*tables.characterInfoDataParser),
        clues_(*tables.clueInfoDataParser),
        rows_(situations_.GetSiuationInfoDic(TYPE_SITUATIONDATA_TEST)),
        table_(Index(rows_)) {}

  // Answers() has to run before Clues(), which would otherwise report every clue as lacking a
  // route. The order also decides which problems make the first ten in Require().
  std::vector<TableProblem> Run() {
    Packs();
    Answers();
    Openings();
    Reach();
    Characters();
    Clues();
    return std::move(out_);
  }

 private:
  void Error(std::string where, std::string what) {
    out_.push_back({std::move(where), std::move(what)});
  }

  // Talks numbered upward without gaps: an answer that moves on deals the next number.
  void Packs() {
    // Starts at the second talk, so a pack may begin at any number and a pack of one talk passes.
    // A gap is reported once, at the row after it: talks 0, 1, 4 give "talk 2 is missing between 1
    // and 4", though 3 is absent too. The at() lookup finds its row because both indexes were
    // filled from the same rows.
    for (const auto& [pack, talks] : table_.packTalks)
      for (std::size_t i = 1; i < talks.size(); ++i)
        if (talks[i] != talks[i - 1] + 1)
          Error(situations_.Where(*table_.byLocation.at({pack.first, pack.second, talks[i]}),
                                  "talkId"),
                "talk " + std::to_string(talks[i - 1] + 1) + " is missing between " +
                    std::to_string(talks[i - 1]) + " and " + std::to_string(talks[i]));
  }

  // Every answer leads to a row that exists; the speaker, the picture and the clue exist.
  void Answers() {
    for (const auto& row : rows_) {
      const SituationInformation& r = *row.record;
      // The two answers are checked separately, so one row can add problems for each side.
      for (bool left : {true, false}) {
        const char* side = left ? "leftChange" : "rightChange";
        const SituationLocation& target = left ? r.leftChangeLocation : r.rightChangeLocation;
        const std::vector<int>& talks = left ? r.leftChangeTalkIdList : r.rightChangeTalkIdList;
        // With two or more talks, the list names talks in the row's own pack and the change
        // location is not looked at. A row at (7, 1, 4) with the list 5, 6 needs rows at (7, 1, 5)
        // and (7, 1, 6). With fewer, the change location decides, and the reserved Forward() and
        // End() values pass without a lookup because they name no row.
        if (talks.size() >= 2) {
          for (int talk : talks)
            if (!table_.byLocation.count(
                    {r.situationLocation.categoryId, r.situationLocation.packId, talk}))
              Error(situations_.Where(r, std::string(side) + "TalkId"),
                    "talk " + std::to_string(talk) + " of the list is not in this pack");
        } else if (!IsForward(target) && !IsEnd(target) && !table_.byLocation.count(target)) {
          Error(situations_.Where(r, std::string(side) + "CategoryId"),
                "target " + target.ToString() + " does not exist");
        }
      }
      if (!characters_.GetCharacterInfoDic().Find(r.chanracterId))
        Error(situations_.Where(r, "characterId"), "no character " +
                                                       std::to_string(r.chanracterId) + " in " +
                                                       characters_.source().file());
      // 0 is reported as well, so a row left with the InitData() default does not pass.
      if (r.backgroundId != -1 &&
          (r.backgroundId < 1 || r.backgroundId >= CommonConfig::MAX_BGTYPE_CNT))
        Error(situations_.Where(r, "backgroundId"),
              "no card picture " + std::to_string(r.backgroundId) + " (1.." +
                  std::to_string(CommonConfig::MAX_BGTYPE_CNT - 1) + ", or -1 for any)");
      // Rows of other kinds may carry any getClueId, as it is not checked for them. A route counts
      // only if the clue exists and at least one answer finds it; a route rejected here can
      // therefore lead to a second report from Clues() when no other row gives that clue.
      if (r.type == TYPE_SITUATION_CLUEROUTE) {
        if (r.getClueId < 0 || r.getClueId >= CommonConfig::MAX_CLUE_CNT ||
            !clues_.clueInfoDic().Find(r.getClueId))
          Error(situations_.Where(r, "getClueId"),
                "no clue " + std::to_string(r.getClueId) + " in " + clues_.source().file());
        else if (!r.isLeftGetClue && !r.isRightGetClue)
          Error(situations_.Where(r, "isLeftGetClue"),
                "a clue route where neither answer finds the clue");
        else
          routedClues_.insert(r.getClueId);
      }
    }
  }

  // The places a run opens at: the tutorial's three cards and the introduction.
  void Openings() {
    // A missing card has no row to point at, so the message gives the line of the table's root
    // element.
    for (const SituationLocation& at : kOpenings)
      if (!table_.byLocation.count(at))
        Error(situations_.source(TYPE_SITUATIONDATA_TEST).WhereTable(),
              std::string(at.categoryId == 0 ? "the tutorial card " : "the introduction ") +
                  at.ToString() + " is missing");
  }

  // Every row can be reached from the start of some pack.
  void Reach() {
    // Depth-first walk over the answers with an explicit stack. It starts from the lowest talk of
    // every pack, so a pack's first row always counts as reached, even if no answer leads to that
    // pack.
    std::unordered_set<SituationLocation> reached;
    reached.reserve(rows_.size() * 2);
    std::vector<SituationLocation> stack;
    for (const auto& [pack, talks] : table_.packTalks)
      stack.push_back({pack.first, pack.second, talks[0]});
    while (!stack.empty()) {
      const SituationLocation at = stack.back();
      stack.pop_back();
      // insert() fails for a location already visited, which ends the walk when answers loop back
      // or two paths meet.
      if (!reached.insert(at).second) continue;
      auto it = table_.byLocation.find(at);
      // A target without a row has no answers to follow; Answers() is the check that reports
      // dangling targets.
      if (it == table_.byLocation.end()) continue;
      for (bool left : {true, false})
        for (const SituationLocation& next : Targets(*it->second, left, table_))
          if (!reached.count(next)) stack.push_back(next);
    }
    for (const auto& row : rows_)
      if (!reached.count(row.record->situationLocation))
        Error(situations_.Where(*row.record),
              "no answer leads to this row from the start of its pack");
  }

  // Every character the game shows, with a name, parts in range and, for islanders, talks.
  void Characters() {
    const auto& dic = characters_.GetCharacterInfoDic();
    // Counts through the ids the game needs instead of the rows present, since a missing row could
    // not be noticed otherwise.
    for (int id = 0; id <= CommonConfig::LAST_TABLE_CHARACTER_ID; ++id) {
      const CharacterInformation* c = dic.Find(id);
      if (!c) {
        Error(characters_.Where(id),
              "missing: no row has this id" + NeighbourHint(dic, characters_.source(), id));
        // The checks below read the record, so a missing row is reported once and skipped.
        continue;
      }
      if (c->name.empty()) Error(characters_.Where(id, "name"), "empty");
      // Walks the part types by numeric value, so a new part type is checked only if its value
      // lies between these two.
      for (int p = TYPE_CHARACTERPART_SHOES; p <= TYPE_CHARACTERPART_WHOLEBODYCLOTHES; ++p) {
        const auto part = static_cast<eCharacterPartType>(p);
        const int index = c->GetPart(part);
        const int count = ItemStatic::GetCharacterPartMaxCnt(part);
        if (index < 0 || index >= count)
          Error(characters_.Where(id, TypeStringUtill::GetCharacterPartTypeStr(part)),
                std::to_string(index) + " is outside 0.." + std::to_string(count - 1));
      }
      // The key cost matters only for special characters; others may hold 0.
      if (c->isSpecial && c->keyCost < 1)
        Error(characters_.Where(id, "keycost"), "a special islander needs a key cost");
      // Characters outside the islander range may have no talks.
      if (id >= CommonConfig::FIRST_ISLANDER_ID && id <= CommonConfig::LAST_ISLANDER_ID &&
          situations_.GetCharacterTalkStartLocationList(id).empty())
        Error(characters_.Where(id), "the islander has no talks");
    }
  }

  // Every clue, and a route to each.
  void Clues() {
    const auto& dic = clues_.clueInfoDic();
    for (int id = 0; id < CommonConfig::MAX_CLUE_CNT; ++id) {
      const ClueInformation* clue = dic.Find(id);
      if (!clue) {
        Error(clues_.Where(id),
              "missing: no row has this id" + NeighbourHint(dic, clues_.source(), id));
        continue;
      }
      if (clue->isSpecial && clue->keyCost < 1)
        Error(clues_.Where(id, "keycost"), "a special clue needs a key cost");
      // Relies on the routes collected by Answers(). A clue without a row never gets here, so it
      // is not reported a second time.
      if (!routedClues_.count(id)) Error(clues_.Where(id), "no situation gives this clue");
    }
  }

  const SituationDataParser& situations_;
  const CharacterInfoDataParser& characters_;
  const ClueInfoDataParser& clues_;
  // Must stay declared after situations_ and before table_: members are initialised in declaration
  // order, and each of these is built from the one before.
  const SituationInfoDic& rows_;
  const Table table_;
  // Ids of clues with at least one accepted route; a set, since several rows may give the same
  // clue.
  std::set<int> routedClues_;
  std::vector<TableProblem> out_;
};
}  // namespace

namespace TableReferenceCheck {
std::vector<TableProblem> Find(const ParseDataManager& tables) {
  return Checker(tables).Run();
}

void Require(const ParseDataManager& tables) {
  const std::vector<TableProblem> problems = Find(tables);
  if (problems.empty()) return;
  std::string message;
  // With 13 problems this writes ten lines, and the tail below adds "(and 3 more".
  for (std::size_t i = 0; i < problems.size() && i < kListedInError; ++i) {
    if (i > 0) message += "\n  ";
    message += problems[i].where + ": " + problems[i].what;
  }
  if (problems.size() > kListedInError)
    message += "\n  (and " + std::to_string(problems.size() - kListedInError) +
               " more: content-check lists them all)";
  throw ContentError(message);
}
}  // namespace TableReferenceCheck
