/*
 * Checks the content rules and the text fitting on small tables built in memory. Fixture rows are
 * turned into XML texts and parsed into a ParseDataManager, from which ContentRules::Check or
 * TextFit::Check makes a list of findings. CompleteRows is the baseline that must give no errors;
 * the failure cases damage a copy of it and look for fragments of the messages. Errors and
 * warnings share the list and differ only by their error flag.
 */
#include "tools/contentcheck/ContentRules.h"

#include <gtest/gtest.h>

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
ParseDataManager Tables(const std::vector<SituationRowSpec>& rows, int lastCharacter = 102,
                        int clues = 24) {
  // The texts have to parse, since the result is dereferenced at once and the tables are moved out
  // of it.
  return std::move(*TablesFromTexts(SituationTableXml(rows), CharacterTableXml(0, lastCharacter),
                                    ClueTableXml(clues)));
}

// Leaves warnings out, so a table that only has warnings still compares equal to the empty string.
std::string Errors(const std::vector<ContentFinding>& findings) {
  std::string all;
  for (const ContentFinding& f : findings)
    if (f.error) all += f.where + ": " + f.what + "\n";
  return all;
}

TEST(ContentRules, ACompleteTableHasNoErrors) {
  const std::vector<ContentFinding> findings = ContentRules::Check(Tables(CompleteRows()));
  EXPECT_EQ(Errors(findings), "");
}

TEST(ContentRules, MissingRecordsAndFewConversations) {
  std::vector<SituationRowSpec> rows = CompleteRows();
  // Taking pack 2 away leaves islander 40 with two conversations.
  std::erase_if(rows, [](const SituationRowSpec& r) { return r.cat == 40 && r.pack == 2; });
  // One record short in each table: the last character is 101, so 102 is absent, and 23 clues
  // leave id 23 out.
  const std::vector<ContentFinding> findings = ContentRules::Check(Tables(rows, 101, 23));
  const std::string errors = Errors(findings);
  // The errors are the check the game makes (TableReferenceCheck).
  EXPECT_NE(errors.find("chars.xml: CharacterInfo id 102: missing"), std::string::npos) << errors;
  EXPECT_NE(errors.find("clues.xml: ClueInfo id 23: missing"), std::string::npos) << errors;
  // Two conversations is a warning, not an error; so are look-alike islanders (the fixture's
  // islanders all dress alike).
  bool fewTalks = false, lookAlike = false;
  for (const ContentFinding& f : findings) {
    fewTalks |= !f.error && f.where.find("CharacterInfo id 40") != std::string::npos &&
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
  // The untouched rows must fit first; otherwise the errors below could come from the fixture.
  EXPECT_EQ(Errors(TextFit::Check(Tables(rows), measure)), "");
  std::string longQuestion;
  for (int i = 0; i < 12; ++i) longQuestion += "파도 소리가 오늘따라 ";
  RowAt(rows, 3, 0, 0).question = longQuestion;
  const std::string errors = Errors(TextFit::Check(Tables(rows), measure));
  EXPECT_NE(errors.find("<questionStr>"), std::string::npos) << errors;
  EXPECT_NE(errors.find("lines in the question line"), std::string::npos) << errors;
}
}  // namespace
