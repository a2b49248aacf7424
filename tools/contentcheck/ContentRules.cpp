#include "tools/contentcheck/ContentRules.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "common/CommonConfig.h"
#include "content/CharacterInfoDataParser.h"
#include "content/CharacterUtils.h"
#include "content/ClueInfoDataParser.h"
#include "content/ContentError.h"
#include "content/ItemStatic.h"
#include "content/ParseDataManager.h"
#include "content/SituationDataParser.h"
#include "content/SituationInformation.h"
#include "content/TypeStringUtill.h"

namespace {
constexpr const char* kSituations = "XML/Situation/test.xml";
constexpr const char* kCharacters = "XML/CharacterInfo/CharacterInfoDatas.xml";
constexpr const char* kClues = "XML/ClueInfo/ClueInfoDatas.xml";
constexpr int kLastCharacterId = 102;
constexpr int kMinPacksPerIslander = 3;
constexpr int kMinKeyCost = 3, kMaxKeyCost = 15;

std::string LocationText(const SituationLocation& l) {
  return "(" + std::to_string(l.categoryId) + ", " + std::to_string(l.packId) + ", " +
         std::to_string(l.talkId) + ")";
}

std::string RowWhere(const SituationInformation& r, const std::string& element) {
  return std::string(kSituations) + ": Situation #" + std::to_string(r.id) + " " +
         LocationText(r.situationLocation) + (element.empty() ? "" : " <" + element + ">");
}

bool IsForward(const SituationLocation& l) {
  return l.categoryId == -1 && l.packId == -1 && l.talkId == -1;
}
bool IsEnd(const SituationLocation& l) {
  return l.categoryId == -2 && l.packId == -2 && l.talkId == -2;
}

struct Table {
  std::unordered_map<SituationLocation, const SituationInformation*> byLocation;
  std::map<std::pair<int, int>, std::vector<int>> packTalks;  // (category, pack) -> talk ids
};

Table Index(const SituationInfoDic& rows) {
  Table t;
  for (const auto& row : rows) {
    const SituationInformation& r = *row.record;
    t.byLocation[r.situationLocation] = &r;
    t.packTalks[{r.situationLocation.categoryId, r.situationLocation.packId}].push_back(
        r.situationLocation.talkId);
  }
  for (auto& [pack, talks] : t.packTalks) std::sort(talks.begin(), talks.end());
  return t;
}

// Where an answer can lead inside the table: the rows it may deal next in this conversation.
std::vector<SituationLocation> Targets(const SituationInformation& r, bool left, const Table& t) {
  const SituationLocation& target = left ? r.leftChangeLocation : r.rightChangeLocation;
  const std::vector<int>& talks = left ? r.leftChangeTalkIdList : r.rightChangeTalkIdList;
  const SituationLocation& at = r.situationLocation;
  if (IsEnd(target)) return {};
  if (talks.size() >= 2) {
    std::vector<SituationLocation> out;
    for (int talk : talks) out.push_back({at.categoryId, at.packId, talk});
    return out;
  }
  if (IsForward(target)) {
    const SituationLocation next{at.categoryId, at.packId, at.talkId + 1};
    if (t.byLocation.count(next)) return {next};
    return {};  // past the pack's last talk: the conversation ends
  }
  return {target};
}
}  // namespace

namespace ContentRules {
std::vector<ContentFinding> Check(const ParseDataManager& tables) {
  std::vector<ContentFinding> out;
  const auto error = [&out](std::string where, std::string what) {
    out.push_back({true, std::move(where), std::move(what)});
  };
  const auto warning = [&out](std::string where, std::string what) {
    out.push_back({false, std::move(where), std::move(what)});
  };
  const SituationDataParser& situations = *tables.situationDataParser;
  const SituationInfoDic& rows = situations.GetSiuationInfoDic(TYPE_SITUATIONDATA_TEST);
  const Table t = Index(rows);

  // Packs: talks numbered upward without gaps.
  for (const auto& [pack, talks] : t.packTalks)
    for (std::size_t i = 1; i < talks.size(); ++i)
      if (talks[i] != talks[i - 1] + 1)
        error(std::string(kSituations) + ": pack (" + std::to_string(pack.first) + ", " +
                  std::to_string(pack.second) + ")",
              "talk " + std::to_string(talks[i - 1] + 1) + " is missing between " +
                  std::to_string(talks[i - 1]) + " and " + std::to_string(talks[i]));

  // Targets exist; the speaker and the clue exist.
  const CharacterInfoDataParser& characters = *tables.characterInfoDataParser;
  const auto& characterRows = characters.GetCharacterInfoDic();
  const auto& clueRows = tables.clueInfoDataParser->clueInfoDic();
  std::set<int> routedClues;
  for (const auto& row : rows) {
    const SituationInformation& r = *row.record;
    for (bool left : {true, false}) {
      const char* side = left ? "leftChange" : "rightChange";
      const SituationLocation& target = left ? r.leftChangeLocation : r.rightChangeLocation;
      const std::vector<int>& talks = left ? r.leftChangeTalkIdList : r.rightChangeTalkIdList;
      if (talks.size() >= 2) {
        for (int talk : talks)
          if (!t.byLocation.count(
                  {r.situationLocation.categoryId, r.situationLocation.packId, talk}))
            error(RowWhere(r, std::string(side) + "TalkId"),
                  "talk " + std::to_string(talk) + " of the list is not in this pack");
      } else if (!IsForward(target) && !IsEnd(target) && !t.byLocation.count(target)) {
        error(RowWhere(r, std::string(side) + "CategoryId"),
              "target " + LocationText(target) + " does not exist");
      }
    }
    if (!characterRows.Find(r.chanracterId))
      error(RowWhere(r, "characterId"), "no character " + std::to_string(r.chanracterId));
    if (r.type == TYPE_SITUATION_CLUEROUTE) {
      if (r.getClueId < 0 || !clueRows.Find(r.getClueId))
        error(RowWhere(r, "getClueId"), "no clue " + std::to_string(r.getClueId));
      else if (!r.isLeftGetClue && !r.isRightGetClue)
        error(RowWhere(r, "isLeftGetClue"), "a clue route where neither answer finds the clue");
      else
        routedClues.insert(r.getClueId);
    }
  }

  // Fixed places the run opens at.
  for (int talk = 0; talk < 3; ++talk)
    if (!t.byLocation.count({0, 0, talk}))
      error(kSituations, "the tutorial card (0, 0, " + std::to_string(talk) + ") is missing");
  if (!t.byLocation.count({1, 0, 0})) error(kSituations, "the introduction (1, 0, 0) is missing");

  // Every row can be reached from the start of some pack.
  std::unordered_set<SituationLocation> reached;
  std::vector<SituationLocation> stack;
  for (const auto& [pack, talks] : t.packTalks)
    stack.push_back({pack.first, pack.second, talks[0]});
  while (!stack.empty()) {
    const SituationLocation at = stack.back();
    stack.pop_back();
    if (!reached.insert(at).second) continue;
    auto it = t.byLocation.find(at);
    if (it == t.byLocation.end()) continue;
    for (bool left : {true, false})
      for (const SituationLocation& next : Targets(*it->second, left, t))
        if (!reached.count(next)) stack.push_back(next);
  }
  for (const auto& row : rows)
    if (!reached.count(row.record->situationLocation))
      error(RowWhere(*row.record, ""), "no answer leads to this row from the start of its pack");

  // Characters: every id, parts in range, every islander with talks.
  for (int id = 0; id <= kLastCharacterId; ++id) {
    const CharacterInformation* c = characterRows.Find(id);
    const std::string where = std::string(kCharacters) + ": CharacterInfo #" + std::to_string(id);
    if (!c) {
      error(where, "missing");
      continue;
    }
    if (c->name.empty()) error(where + " <name>", "empty");
    for (int p = TYPE_CHARACTERPART_SHOES; p <= TYPE_CHARACTERPART_WHOLEBODYCLOTHES; ++p) {
      const auto part = static_cast<eCharacterPartType>(p);
      const int index = c->GetPart(part);
      const int count = ItemStatic::GetCharacterPartMaxCnt(part);
      if (index < 0 || index >= count)
        error(where + " <" + TypeStringUtill::GetCharacterPartTypeStr(part) + ">",
              std::to_string(index) + " is outside 0.." + std::to_string(count - 1));
    }
    if (c->isSpecial && (c->keyCost < 1))
      error(where + " <keycost>", "a special islander needs a key cost");
    else if (c->isSpecial && (c->keyCost < kMinKeyCost || c->keyCost > kMaxKeyCost))
      warning(where + " <keycost>", std::to_string(c->keyCost) +
                                        " keys (aim: " + std::to_string(kMinKeyCost) + " to " +
                                        std::to_string(kMaxKeyCost) + ")");
    if (id >= 2 && id <= 101) {
      const auto& starts = situations.GetCharacterTalkStartLocationList(id);
      if (starts.empty())
        error(where, "the islander has no talks");
      else if (static_cast<int>(starts.size()) < kMinPacksPerIslander)
        warning(where, "only " + std::to_string(starts.size()) +
                           " conversations (aim: " + std::to_string(kMinPacksPerIslander) + ")");
    }
  }

  // Islanders told apart at a glance: no two with the same hair, hair colour and outfit.
  std::map<std::string, int> looks;
  for (int id = 2; id <= 101; ++id) {
    const CharacterInformation* c = characterRows.Find(id);
    if (!c) continue;
    std::string look = std::to_string(c->hairColor.r) + "," + std::to_string(c->hairColor.g) + "," +
                       std::to_string(c->hairColor.b);
    for (eCharacterPartType part :
         {TYPE_CHARACTERPART_HAIR, TYPE_CHARACTERPART_TOPCLOTHES, TYPE_CHARACTERPART_BOTCLOTHES,
          TYPE_CHARACTERPART_COAT, TYPE_CHARACTERPART_WHOLEBODYCLOTHES})
      look += "/" + std::to_string(c->GetPart(part));
    if (auto [it, added] = looks.emplace(look, id); !added)
      warning(std::string(kCharacters) + ": CharacterInfo #" + std::to_string(id),
              "looks like #" + std::to_string(it->second) + " (same hair, colour and outfit)");
  }

  // Clues: every id, and a route to each.
  for (int id = 0; id < CommonConfig::MAX_CLUE_CNT; ++id) {
    const std::string where = std::string(kClues) + ": ClueInfo #" + std::to_string(id);
    const ClueInformation* clue = clueRows.Find(id);
    if (!clue) {
      error(where, "missing");
      continue;
    }
    if (clue->isSpecial && clue->keyCost < 1)
      error(where + " <keycost>", "a special clue needs a key cost");
    if (!routedClues.count(id)) error(where, "no situation gives this clue");
  }
  return out;
}
}  // namespace ContentRules
