/*
 * Reads each non-tutorial card of one situation table and turns doubtful answer pairs into
 * findings, while tallying card statistics. For each row, Check first compares where the two
 * answers lead and how they are worded, then copies both sides' state changes into Gauges arrays
 * and compares those number by number. The early exits make the order matter: a card with fixed
 * values or identical gauges still gets the earlier checks but none of the later ones.
 */
#include "tools/contentcheck/AnswerRules.h"

#include <array>
#include <set>
#include <string>
#include <unordered_set>

#include "content/AnswerTargets.h"
#include "content/CharacterInfoDataParser.h"
#include "content/ParseDataManager.h"
#include "content/SituationDataParser.h"
#include "tools/contentcheck/SpeechLevel.h"

namespace {
constexpr eSituationTableType kTable = TYPE_SITUATIONDATA_TEST;
constexpr std::array<const char*, 4> kGaugeNames = {"FOOD", "MENTAL", "TALK", "HEALTH"};
constexpr std::array<const char*, 4> kElements = {"Food", "Mental", "Talk", "Health"};

using Gauges = std::array<int, 4>;
// Casts the index straight to eStateType, so kGaugeNames and kElements must keep that enum's order
// or findings will name the wrong gauge.
Gauges Read(const StateChangeMap& map) {
  Gauges g{};
  for (int i = 0; i < 4; ++i) g[i] = map.Get(static_cast<eStateType>(i));
  return g;
}
std::string Show(const Gauges& g) {
  std::string s = "(";
  for (int i = 0; i < 4; ++i) s += (i ? ", " : "") + std::to_string(g[i]);
  return s + ")";
}

// Friendly words: an answer holding one of these and no refusal is never a rebuff.
bool IsFriendly(const std::string& answer) {
  static const std::array<const char*, 16> words = {
      "고마워", "고맙",   "감사", "예쁘", "같이 먹", "나눠", "나누",   "도와줄",
      "도울게", "괜찮아", "힘내", "응원", "곁에",    "안아", "반가워", "반갑"};
  // The trailing space in "안 " matters: without it the friendly word "안아" would count as a
  // refusal.
  static const std::array<const char*, 7> refusals = {"안 ",  "싫",   "못 ",   "말고",
                                                      "그만", "됐어", "다음에"};
  // Refusals are searched first, so one of them outweighs any number of friendly words.
  for (const char* no : refusals)
    if (answer.find(no) != std::string::npos) return false;
  for (const char* w : words)
    if (answer.find(w) != std::string::npos) return true;
  return false;
}

}  // namespace

namespace AnswerRules {
std::vector<ContentFinding> Check(const ParseDataManager& tables, AnswerStats* stats) {
  std::vector<ContentFinding> out;
  AnswerStats counts;
  const SituationDataParser& table = *tables.situationDataParser;
  std::set<std::string> names;
  for (const auto& c : tables.characterInfoDataParser->GetCharacterInfoDic())
    names.insert(c.record->name);
  for (const auto& entry : table.GetSiuationInfoDic(kTable)) {
    const SituationInformation& row = *entry.record;
    if (row.situationLocation.categoryId == 0) continue;  // the tutorial teaches the swipe
    ++counts.cards;
    const auto exists = [&table](const SituationLocation& l) {
      return table.GetSituaionDataId(kTable, l) != -1;
    };
    // Collecting into a set makes the comparison below ignore the order and repetition of targets.
    const auto talksOf = [&](bool left) {
      std::unordered_set<SituationLocation> out;
      for (const SituationLocation& l : AnswerTargets(row, left, exists)) out.insert(l);
      return out;
    };
    const auto left = talksOf(true), right = talksOf(false);
    // Partly overlapping sets count too: {A, B} against {A} is branching.
    if (!left.empty() && !right.empty() && left != right) ++counts.branching;

    const SpeechLevel l = ReadSpeechLevel(row.leftAnswerStr, names);
    const SpeechLevel r = ReadSpeechLevel(row.rightAnswerStr, names);
    // An answer whose level reads as None can't conflict with the other. The leading false marks a
    // warning, true an error.
    if (l != SpeechLevel::None && r != SpeechLevel::None && l != r)
      out.push_back({false, table.Where(row, "rightAnswerStr"),
                     std::string("the answers are in two speech levels: \"") + row.leftAnswerStr +
                         "\" (" + SpeechLevelName(l) + ") and \"" + row.rightAnswerStr + "\" (" +
                         SpeechLevelName(r) + ")"});

    if (row.isLeftStateFixedValue || row.isRightStateFixedValue) continue;
    const Gauges a = Read(row.leftChangeStateDic), b = Read(row.rightChangeStateDic);
    if (a == b) {
      out.push_back({true, table.Where(row, "rightChangeStateFood"),
                     "both answers move the gauges alike " + Show(a)});
      continue;
    }
    // The limit is inclusive: -10 and -12 are reported, -10 and -9 are not.
    for (int g = 0; g < 4; ++g)
      if (a[g] <= kLargeLoss && b[g] <= kLargeLoss)
        out.push_back({false, table.Where(row, std::string("leftChangeState") + kElements[g]),
                       std::string("both answers cost ") + kGaugeNames[g] + " (" +
                           std::to_string(a[g]) + ", " + std::to_string(b[g]) + ")"});
    // With (5, 0, -3, 0) against (2, 0, -3, 0) only leftAtLeast survives; with (5, 0, 0, 0)
    // against (0, 5, 0, 0) neither does.
    bool leftAtLeast = true, rightAtLeast = true;
    for (int g = 0; g < 4; ++g) {
      leftAtLeast &= a[g] >= b[g];
      rightAtLeast &= b[g] >= a[g];
    }
    // Equal gauges have already left the loop, so at most one flag is true here and the choice of
    // side is unambiguous.
    if (leftAtLeast || rightAtLeast) {
      ++counts.dominated;
      out.push_back({false, table.Where(row, leftAtLeast ? "leftAnswerStr" : "rightAnswerStr"),
                     "\"" + (leftAtLeast ? row.leftAnswerStr : row.rightAnswerStr) +
                         "\" is at least as good on every gauge: " + Show(a) + " against " +
                         Show(b)});
    }
    for (const auto& [answer, gauges, element] :
         {std::tuple{&row.leftAnswerStr, &a, "leftChangeStateTalk"},
          std::tuple{&row.rightAnswerStr, &b, "rightChangeStateTalk"}})
      if ((*gauges)[TYPE_STATE_TALK] <= kLargeLoss && IsFriendly(*answer))
        out.push_back({true, table.Where(row, element),
                       "the friendly answer \"" + *answer + "\" costs TALK " +
                           std::to_string((*gauges)[TYPE_STATE_TALK])});
  }
  // Replaces the caller's counts rather than adding to them; a null pointer skips this.
  if (stats) *stats = counts;
  return out;
}
}  // namespace AnswerRules
