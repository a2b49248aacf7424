#include "tools/contentcheck/ContentRules.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/CharacterInfoDataParser.h"
#include "content/ClueInfoDataParser.h"
#include "content/ParseDataManager.h"
#include "content/SituationDataParser.h"
#include "engine/sdl/TextMeasure.h"
#include "support/TableFixtures.h"
#include "tools/contentcheck/TextFit.h"

namespace {
// A small but complete table: the tutorial, the introduction, three two-talk packs for every
// islander, and a route to every clue.
// A talk whose answers both end the conversation.
SituationRowSpec LastTalk(int id, int cat, int pack, int talk) {
  SituationRowSpec r{.id = id, .cat = cat, .pack = pack, .talk = talk};
  r.leftCate = r.leftPack = r.leftTalk = "-2";
  r.rightCate = r.rightPack = r.rightTalk = "-2";
  return r;
}

std::vector<SituationRowSpec> CompleteRows() {
  std::vector<SituationRowSpec> rows;
  int id = 0;
  for (int talk = 0; talk < 3; ++talk) rows.push_back({.id = id++, .cat = 0, .talk = talk});
  rows.push_back(LastTalk(id++, 1, 0, 0));
  for (int who = 2; who <= 101; ++who)
    for (int pack = 0; pack < 3; ++pack) {
      SituationRowSpec first{.id = id++, .cat = who, .pack = pack, .talk = 0};
      const int clue = (who - 2) * 3 + pack;
      if (clue < 24) {
        first.type = 1;
        first.clue = clue;
        first.leftClue = true;
      }
      rows.push_back(first);
      rows.push_back(LastTalk(id++, who, pack, 1));
    }
  return rows;
}

ParseDataManager Tables(const std::vector<SituationRowSpec>& rows, int lastCharacter = 102,
                        int clues = 24) {
  return ParseDataManager(
      std::make_unique<SituationDataParser>("test.xml", SituationTableXml(rows)),
      std::make_unique<CharacterInfoDataParser>("chars.xml", CharacterTableXml(0, lastCharacter)),
      std::make_unique<ClueInfoDataParser>("clues.xml", ClueTableXml(clues)));
}

std::string Errors(const std::vector<ContentFinding>& findings) {
  std::string all;
  for (const ContentFinding& f : findings)
    if (f.error) all += f.where + ": " + f.what + "\n";
  return all;
}

SituationRowSpec& At(std::vector<SituationRowSpec>& rows, int cat, int pack, int talk) {
  for (SituationRowSpec& r : rows)
    if (r.cat == cat && r.pack == pack && r.talk == talk) return r;
  throw std::logic_error("no such row");
}

TEST(ContentRules, ACompleteTableHasNoErrors) {
  const std::vector<ContentFinding> findings = ContentRules::Check(Tables(CompleteRows()));
  EXPECT_EQ(Errors(findings), "");
}

TEST(ContentRules, EachBrokenRuleIsNamedWithItsRow) {
  struct Case {
    const char* name;
    std::function<void(std::vector<SituationRowSpec>&)> mutate;
    const char* expected;  // part of the error line
  } cases[] = {
      {"a gap in a pack", [](auto& rows) { At(rows, 5, 1, 1).talk = 2; },
       "talk 1 is missing between 0 and 2"},
      {"a jump to nowhere",
       [](auto& rows) {
         SituationRowSpec& r = At(rows, 7, 0, 0);
         r.leftCate = "7";
         r.leftPack = "0";
         r.leftTalk = "9";
       },
       "target (7, 0, 9) does not exist"},
      {"a talk list with a missing talk", [](auto& rows) { At(rows, 8, 2, 0).rightTalk = "1,4"; },
       "talk 4 of the list is not in this pack"},
      {"a row no answer reaches",
       [](auto& rows) {
         SituationRowSpec& r = At(rows, 9, 0, 0);
         r.leftCate = r.leftPack = r.leftTalk = "-2";
         r.rightCate = r.rightPack = r.rightTalk = "-2";
       },
       "(9, 0, 1): no answer leads to this row"},
      {"a clue route where no answer finds the clue",
       [](auto& rows) { At(rows, 2, 0, 0).leftClue = false; }, "neither answer finds the clue"},
      {"a clue nobody gives",
       [](auto& rows) {
         SituationRowSpec& r = At(rows, 2, 1, 0);
         r.type = 0;
         r.clue = -1;
       },
       "ClueInfo #1: no situation gives this clue"},
      {"an islander without talks",
       [](auto& rows) {
         std::erase_if(rows, [](const SituationRowSpec& r) { return r.cat == 60; });
       },
       "CharacterInfo #60: the islander has no talks"},
      {"the tutorial's last card missing",
       [](auto& rows) {
         std::erase_if(rows, [](const SituationRowSpec& r) { return r.cat == 0 && r.talk == 2; });
       },
       "the tutorial card (0, 0, 2) is missing"},
  };
  for (const Case& c : cases) {
    std::vector<SituationRowSpec> rows = CompleteRows();
    c.mutate(rows);
    const std::string errors = Errors(ContentRules::Check(Tables(rows)));
    EXPECT_NE(errors.find(c.expected), std::string::npos) << c.name << ":\n" << errors;
  }
}

TEST(ContentRules, MissingRecordsAndFewConversations) {
  std::vector<SituationRowSpec> rows = CompleteRows();
  std::erase_if(rows, [](const SituationRowSpec& r) { return r.cat == 40 && r.pack == 2; });
  const std::vector<ContentFinding> findings = ContentRules::Check(Tables(rows, 101, 23));
  const std::string errors = Errors(findings);
  EXPECT_NE(errors.find("CharacterInfo #102: missing"), std::string::npos) << errors;
  EXPECT_NE(errors.find("ClueInfo #23: missing"), std::string::npos) << errors;
  // Two conversations is a warning, not an error; so are look-alike islanders (the fixture's
  // islanders all dress alike).
  bool fewTalks = false, lookAlike = false;
  for (const ContentFinding& f : findings) {
    fewTalks |= !f.error && f.where.find("CharacterInfo #40") != std::string::npos &&
                f.what.find("conversations") != std::string::npos;
    lookAlike |= !f.error && f.what.find("looks like #2") != std::string::npos;
  }
  EXPECT_TRUE(fewTalks);
  EXPECT_TRUE(lookAlike);
}

TEST(TextFit, TextsLongerOrWiderThanTheirWidgetAreErrors) {
  TextMeasure measure(LI_TEST_FONT);
  ASSERT_TRUE(measure.ok());
  std::vector<SituationRowSpec> rows = CompleteRows();
  EXPECT_EQ(Errors(TextFit::Check(Tables(rows), measure)), "");
  std::string longQuestion;
  for (int i = 0; i < 12; ++i) longQuestion += "파도 소리가 오늘따라 ";
  At(rows, 3, 0, 0).question = longQuestion;
  const std::string errors = Errors(TextFit::Check(Tables(rows), measure));
  EXPECT_NE(errors.find("<questionStr>"), std::string::npos) << errors;
  EXPECT_NE(errors.find("lines in the question line"), std::string::npos) << errors;
}
}  // namespace
