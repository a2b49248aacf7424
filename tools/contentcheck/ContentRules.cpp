/*
 * Gathers what is wrong or below aim in the loaded tables into one list. The reference problems go
 * in first as errors, then the findings on the answers, then one pass over the characters adds
 * warnings for key costs, conversation counts and look-alikes. That pass only warns, so going
 * below an aim there does not change the exit status of content-check.
 */
#include "tools/contentcheck/ContentRules.h"

#include <map>
#include <string>

#include "common/CommonConfig.h"
#include "content/CharacterInfoDataParser.h"
#include "content/ParseDataManager.h"
#include "content/SituationDataParser.h"
#include "content/TableReferenceCheck.h"
#include "tools/contentcheck/AnswerRules.h"

namespace {
constexpr int kMinPacksPerIslander = 3;
constexpr int kMinPacksFirstIslanders = 10;  // the islanders of a profile without a win
constexpr int kMinKeyCost = 3, kMaxKeyCost = 15;
}  // namespace

namespace ContentRules {
// answers may be null, as in the default argument; the pointer is handed on to AnswerRules::Check
// as it is.
std::vector<ContentFinding> Check(const ParseDataManager& tables, AnswerStats* answers) {
  std::vector<ContentFinding> out;
  for (TableProblem& p : TableReferenceCheck::Find(tables))
    out.push_back({true, std::move(p.where), std::move(p.what)});
  for (ContentFinding& f : AnswerRules::Check(tables, answers)) out.push_back(std::move(f));
  const auto warning = [&out](std::string where, std::string what) {
    out.push_back({false, std::move(where), std::move(what)});
  };
  const SituationDataParser& situations = *tables.situationDataParser;
  const CharacterInfoDataParser& characters = *tables.characterInfoDataParser;

  // Maps each look to the first islander who has it. emplace leaves an existing entry alone, so a
  // third islander with the same look is also reported against the first.
  std::map<std::string, int> looks;
  for (const auto& row : characters.GetCharacterInfoDic()) {
    const CharacterInformation* c = row.record.get();
    const int id = row.id;
    // A key cost below 1 is an error of the check above.
    if (c->isSpecial && c->keyCost >= 1 && (c->keyCost < kMinKeyCost || c->keyCost > kMaxKeyCost))
      warning(characters.Where(id, "keycost"), std::to_string(c->keyCost) +
                                                   " keys (aim: " + std::to_string(kMinKeyCost) +
                                                   " to " + std::to_string(kMaxKeyCost) + ")");
    // The key cost test stands above this line so that it also covers special characters outside
    // the islander ids. Everything below is for islanders.
    if (id < CommonConfig::FIRST_ISLANDER_ID || id > CommonConfig::LAST_ISLANDER_ID) continue;
    const int packs = static_cast<int>(situations.GetCharacterTalkStartLocationList(id).size());
    const int aim = id < CommonConfig::FIRST_ISLANDER_ID + CommonConfig::BASIC_UNLOCKCHARACTER_NUM
                        ? kMinPacksFirstIslanders
                        : kMinPacksPerIslander;
    // An islander with no conversations at all gets no warning here. With an aim of 10, counts of
    // 1 to 9 warn and 10 passes.
    if (packs > 0 && packs < aim)
      warning(characters.Where(id), "only " + std::to_string(packs) +
                                        " conversations (aim: " + std::to_string(aim) + ")");
    // Islanders told apart at a glance: no two with the same hair, hair colour and outfit.
    std::string look = std::to_string(c->hairColor.r) + "," + std::to_string(c->hairColor.g) + "," +
                       std::to_string(c->hairColor.b);
    // The separators keep neighbouring numbers apart: parts 1 and 12 give "/1/12", parts 11 and 2
    // give "/11/2".
    for (eCharacterPartType part :
         {TYPE_CHARACTERPART_HAIR, TYPE_CHARACTERPART_TOPCLOTHES, TYPE_CHARACTERPART_BOTCLOTHES,
          TYPE_CHARACTERPART_COAT, TYPE_CHARACTERPART_WHOLEBODYCLOTHES})
      look += "/" + std::to_string(c->GetPart(part));
    if (auto [it, added] = looks.emplace(look, id); !added)
      warning(characters.Where(id),
              "looks like #" + std::to_string(it->second) + " (same hair, colour and outfit)");
  }
  return out;
}
}  // namespace ContentRules
