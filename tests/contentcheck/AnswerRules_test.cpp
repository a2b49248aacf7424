/*
 * Tests the rules for the two answers of a card, the counts gathered along the way, and the
 * reading of an answer's speech level. For the rules, one card replaces a row in an otherwise
 * complete set of tables, the whole set is checked, and the findings are filtered down to that
 * row. The counts come back through an optional AnswerStats pointer. The speech level test needs
 * no tables and calls the reader directly.
 */
#include "tools/contentcheck/AnswerRules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/ParseDataManager.h"
#include "support/TableFixtures.h"
#include "tools/contentcheck/SpeechLevel.h"

namespace {
// The card is placed by its own category, pack and talk, so a row must already exist there. It
// replaces that row completely, id included; a card with another row's id would be refused as a
// duplicate when the tables load.
std::vector<ContentFinding> CheckWith(const SituationRowSpec& card, AnswerStats* stats = nullptr) {
  std::vector<SituationRowSpec> rows = CompleteRows();
  RowAt(rows, card.cat, card.pack, card.talk) = card;
  return AnswerRules::Check(
      *TablesFromTexts(SituationTableXml(rows), CharacterTableXml(0, 102), ClueTableXml(24)),
      stats);
}

// The findings about one row (every other row of the fixture is a clean trade-off).
std::string About(const std::vector<ContentFinding>& findings, int id) {
  // The space after the number keeps id 5 from matching id 50. The severity is put before each
  // message, so a test can tell an error from a warning.
  std::string all;
  const std::string tag = "Situation id " + std::to_string(id) + " ";
  for (const ContentFinding& f : findings)
    if (f.where.find(tag) != std::string::npos)
      all += std::string(f.error ? "error " : "warning ") + f.what + "\n";
  return all;
}

// Both answers are in casual speech and the gauges are left at 0, so a case only has to set what
// its rule looks at.
SituationRowSpec Card(int id) {
  // Islander 5's second pack, first talk, as CompleteRows numbers it.
  SituationRowSpec r{.id = id, .cat = 5, .pack = 1, .talk = 0};
  r.leftAnswer = "같이 가자";
  r.rightAnswer = "나는 쉴래";
  return r;
}

TEST(AnswerRules, EachAnswerMustMeanSomethingOfItsOwn) {
  std::vector<SituationRowSpec> rows = CompleteRows();
  const int rowId = RowAt(rows, 5, 1, 0).id;
  struct Case {
    const char* name;
    SituationRowSpec card;
    const char* expected;  // a piece of the findings about the row, "" for none
  };
  // Every case edits a fresh copy of the base card, so nothing carries over from one to the next.
  auto make = [&](auto edit) {
    SituationRowSpec c = Card(rowId);
    edit(c);
    return c;
  };
  const std::vector<Case> cases = {
      {"a trade-off", make([](SituationRowSpec& c) { c.leftSocial = "4", c.rightHealth = "4"; }),
       ""},
      {"identical sides", make([](SituationRowSpec& c) {
         // The message lists the gauges in a fixed order: food is first, social third and health
         // fourth, hence (-5, 0, 3, 0).
         c.leftFood = c.rightFood = "-5", c.leftSocial = c.rightSocial = "3";
       }),
       "error both answers move the gauges alike (-5, 0, 3, 0)"},
      {"the same large loss on both sides", make([](SituationRowSpec& c) {
         // The +4 on different gauges keeps the sides from being alike and neither is better
         // throughout, so the shared loss of 28 is what remains to report.
         c.leftFood = "-28", c.rightFood = "-28", c.leftSocial = "4", c.rightHealth = "4";
       }),
       "warning both answers cost FOOD (-28, -28)"},
      {"a loss just short of large", make([](SituationRowSpec& c) {
         // Right still loses 28, but 9 on the left does not count as large, so there is no shared
         // large loss.
         c.leftFood = "-9", c.rightFood = "-28", c.leftSocial = "4", c.rightHealth = "4";
       }),
       ""},
      {"one answer as good on every gauge", make([](SituationRowSpec& c) {
         // Health is 2 on both sides and social is 4 against 0, so left is nowhere worse and once
         // better.
         c.leftSocial = "4", c.leftHealth = "2", c.rightHealth = "2";
       }),
       "warning \"같이 가자\" is at least as good on every gauge: (0, 0, 4, 2) against (0, 0, 0, "
       "2)"},
      {"a friendly answer that costs company", make([](SituationRowSpec& c) {
         c.leftAnswer = "다 같이 먹자", c.rightAnswer = "우리 몫부터";
         c.leftSocial = "-13", c.leftFood = "-4", c.rightFood = "5";
       }),
       "error the friendly answer \"다 같이 먹자\" costs TALK -13"},
      {"a friendly word in a refusal", make([](SituationRowSpec& c) {
         // The loss of 13 on social is the same as in the case before, but the answer puts the
         // help off until later, so it does not count as friendly.
         c.leftAnswer = "다음에 도울게", c.rightAnswer = "지금 갈게";
         c.leftSocial = "-13", c.leftHealth = "4", c.rightHealth = "-4";
       }),
       ""},
      {"two speech levels", make([](SituationRowSpec& c) {
         c.leftAnswer = "내 시계도 볼게", c.rightAnswer = "시계 없는데요";
         c.leftSocial = "4", c.rightHealth = "4";
       }),
       "warning the answers are in two speech levels: \"내 시계도 볼게\" (반말) and \"시계 "
       "없는데요\" (해요체)"},
      {"a fixed-value answer is left alone",
       make([](SituationRowSpec& c) { c.leftFixed = true, c.leftFood = c.rightFood = "50"; }), ""},
  };
  for (const Case& c : cases) {
    const std::string found = About(CheckWith(c.card), rowId);
    // An empty expectation demands no finding at all about the row; otherwise a piece is enough,
    // and further findings may stand beside it.
    if (std::string(c.expected).empty())
      EXPECT_EQ(found, "") << c.name;
    else
      EXPECT_NE(found.find(c.expected), std::string::npos) << c.name << "\n" << found;
  }
}

TEST(AnswerRules, TheTutorialIsLeftOutAndBranchesAreCounted) {
  std::vector<SituationRowSpec> rows = CompleteRows();
  AnswerStats clean;
  EXPECT_TRUE(AnswerRules::Check(*TablesFromTexts(SituationTableXml(rows),
                                                  CharacterTableXml(0, 102), ClueTableXml(24)),
                                 &clean)
                  .empty());  // the tutorial's cards move nothing on either side
  EXPECT_EQ(clean.branching, 0);
  // The three tutorial cards are left out of the count as well as out of the findings.
  EXPECT_EQ(clean.cards, static_cast<int>(rows.size()) - 3);

  // Islander 5's first pack grows a third talk; its first card sends left to talk 1 and right to
  // talk 2: one branch. A card whose answers go on to the same talk is none, nor is one that ends.
  SituationRowSpec first = RowAt(rows, 5, 0, 0);
  first.leftCate = "5", first.leftPack = "0", first.leftTalk = "1";
  first.rightCate = "5", first.rightPack = "0", first.rightTalk = "2";
  RowAt(rows, 5, 0, 0) = first;
  // The new row has an id of its own because ids must be unique in the table, and it must exist
  // before right can lead to talk 2.
  SituationRowSpec third = LastTalk(5000, 5, 0, 2);
  third.leftSocial = "4", third.rightHealth = "4";
  rows.push_back(third);
  AnswerStats stats;
  AnswerRules::Check(
      *TablesFromTexts(SituationTableXml(rows), CharacterTableXml(0, 102), ClueTableXml(24)),
      &stats);
  EXPECT_EQ(stats.branching, 1);

  // Left still goes to talk 1 while right goes nowhere, so there is only one way on and no branch.
  first.rightCate = first.rightPack = first.rightTalk = "-2";  // right ends the talk
  RowAt(rows, 5, 0, 0) = first;
  AnswerRules::Check(
      *TablesFromTexts(SituationTableXml(rows), CharacterTableXml(0, 102), ClueTableXml(24)),
      &stats);
  // The same stats object held 1 from the check before, so a 0 here also shows that the count
  // starts anew on each call.
  EXPECT_EQ(stats.branching, 0);
}

TEST(SpeechLevel, ReadsTheEndingOfAnAnswer) {
  // Known names let the reader pass over an address at the end: "같이 가자, 나루야" is judged by "가자" and
  // is casual, while "나루..." is nothing but a name and has no level.
  const std::set<std::string> names = {"나루", "민재"};
  const struct {
    const char* answer;
    SpeechLevel level;
  } cases[] = {
      {"시계 없는데요", SpeechLevel::Polite},
      {"고마워요, 할머니", SpeechLevel::Polite},  // a form of address at the end is skipped
      {"네, 할매", SpeechLevel::Polite},
      {"감사합니다!", SpeechLevel::Polite},
      {"갑니까?", SpeechLevel::Polite},
      {"그렇죠...", SpeechLevel::Polite},
      {"내 시계도 볼게", SpeechLevel::Casual},
      {"왼쪽이라니까!", SpeechLevel::Casual},
      {"응", SpeechLevel::Casual},
      {"같이 가자, 나루야", SpeechLevel::Casual},
      {"같이 간다", SpeechLevel::None},  // a plain action label
      {"나루...", SpeechLevel::None},
      {"바우 할아버지?", SpeechLevel::None},
      {"...", SpeechLevel::None},
      {"셰프", SpeechLevel::None},
  };
  for (const auto& c : cases) EXPECT_EQ(ReadSpeechLevel(c.answer, names), c.level) << c.answer;
}
}  // namespace
