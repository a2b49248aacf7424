/*
 * Checks how situation rows are read, indexed, looked up and refused. Tests describe rows as
 * SituationRowSpec values or as edited XML text, the fixtures turn them into a table, and the
 * parser's constructor reads it and builds its indexes at once. Lookups then go by location,
 * meaning category, pack and talk, or by speaker. Table errors surface during construction, while
 * a missing location shows only when it is asked for.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/ContentError.h"
#include "content/SituationDataParser.h"
#include "support/TableFixtures.h"

namespace {
// The file name only labels the table, since the XML text is passed in directly. A braced row
// lists id, category, pack and talk in that order, and the remaining fields keep the fixture's
// defaults.
SituationDataParser Load(const std::vector<SituationRowSpec>& rows) {
  return SituationDataParser("test.xml", SituationTableXml(rows));
}

// One text for a talk target, with the list and the location's talk number it must produce.
struct TalkListCase {
  std::string text;
  std::vector<int> list;
  int talkId;
};

class TalkIdListTest : public ::testing::TestWithParam<TalkListCase> {};

TEST_P(TalkIdListTest, ReadsListAndChangeLocation) {
  const TalkListCase& c = GetParam();
  SituationRowSpec row;
  // Both sides get the same text, so the left and right readers are held to the same rules.
  row.leftTalk = c.text;
  row.rightTalk = c.text;
  const auto parser = Load({row});
  const SituationInformation& s =
      parser.GetSituationInformation(TYPE_SITUATIONDATA_TEST, {0, 0, 0});
  EXPECT_EQ(s.leftChangeTalkIdList, c.list);
  EXPECT_EQ(s.leftChangeLocation.talkId, c.talkId);
  EXPECT_EQ(s.rightChangeTalkIdList, c.list);
  EXPECT_EQ(s.rightChangeLocation.talkId, c.talkId);
}

// Two or more numbers fill the list and leave the location's talk at 0, so "4,6" gives {4, 6} and
// 0. A single number goes into both places: "7" gives {7} and 7. Empty text counts as -1, and
// blanks or a plus sign around a number do no harm.
INSTANTIATE_TEST_SUITE_P(Texts, TalkIdListTest,
                         ::testing::Values(TalkListCase{"4,6", {4, 6}, 0},
                                           TalkListCase{"3,5,8", {3, 5, 8}, 0},
                                           TalkListCase{" 2 , 9 ", {2, 9}, 0},
                                           TalkListCase{"7", {7}, 7}, TalkListCase{" +7 ", {7}, 7},
                                           TalkListCase{"", {-1}, -1},
                                           TalkListCase{"-2", {-2}, -2}));

TEST(SituationRow, EmptyTargetsAndGaugesReadAsForwardAndZero) {
  SituationRowSpec row;
  // Gauge numbers may carry blanks and a sign, and gauges left empty read as 0.
  row.leftFood = " -3 ";
  row.rightFood = "+12";
  const auto parser = Load({row});
  const SituationInformation& s =
      parser.GetSituationInformation(TYPE_SITUATIONDATA_TEST, {0, 0, 0});
  EXPECT_EQ(s.leftChangeLocation, (SituationLocation{-1, -1, -1}));
  EXPECT_EQ(s.leftChangeStateDic.Get(TYPE_STATE_FOOD), -3);
  EXPECT_EQ(s.rightChangeStateDic.Get(TYPE_STATE_FOOD), 12);
  EXPECT_EQ(s.leftChangeStateDic.Get(TYPE_STATE_HEALTH), 0);
  // Read rows hold the gauges in gauge order.
  std::vector<eStateType> order;
  // The container is walked in insertion order, so code that loops over the gauges sees this
  // order. It differs from the order in a default record, which the next test checks.
  for (const auto& [type, value] : s.leftChangeStateDic) order.push_back(type);
  EXPECT_EQ(order, (std::vector<eStateType>{TYPE_STATE_FOOD, TYPE_STATE_MENTAL, TYPE_STATE_TALK,
                                            TYPE_STATE_HEALTH}));
}

// A record that was never read from a table starts with food, health, mental, talk, each at 10 on
// the right side. Reading a row gives food, mental, talk, health instead, so nothing should rely
// on a gauge's position across both kinds.
TEST(SituationRow, DefaultsKeepTheirOwnInsertionOrder) {
  SituationInformation s;
  std::vector<eStateType> order;
  for (const auto& [type, value] : s.rightChangeStateDic) {
    order.push_back(type);
    EXPECT_EQ(value, 10);
  }
  EXPECT_EQ(order, (std::vector<eStateType>{TYPE_STATE_FOOD, TYPE_STATE_HEALTH, TYPE_STATE_MENTAL,
                                            TYPE_STATE_TALK}));
  EXPECT_EQ(s.questionStr, "테스트 질문입니다.");
  EXPECT_EQ(s.leftChangeTalkIdList, std::vector<int>{0});
  EXPECT_EQ(s.backgroundAssetManagerPath, "CardBackGround/img_0");
}

TEST(SituationRow, FlagsAreTrueOnlyForTheTextOne) {
  const std::string base = SituationRowXml(SituationRowSpec{});
  struct Case {
    const char* text;
    bool expected;
  };
  // The text is compared as it stands, with no trimming: " 1" is false here although the number
  // fields accept blanks. An empty flag is simply false, not an error.
  for (const Case& c : {Case{"1", true}, Case{"true", false}, Case{"", false}, Case{" 1", false},
                        Case{"0", false}}) {
    std::string row = base;
    const std::string from = "<isLeftGetClue>0</isLeftGetClue>";
    // If the fixture's text ever changes and the element isn't found, replace throws
    // std::out_of_range, so the test can't pass on an unedited row.
    row.replace(row.find(from), from.size(),
                std::string("<isLeftGetClue>") + c.text + "</isLeftGetClue>");
    SituationDataParser parser("t.xml", "<SituationTable>" + row + "</SituationTable>");
    EXPECT_EQ(parser.GetSituationInformation(TYPE_SITUATIONDATA_TEST, {0, 0, 0}).isLeftGetClue,
              c.expected)
        << "text \"" << c.text << "\"";
  }
}

TEST(SituationRow, BackgroundPathFollowsTheId) {
  std::string row = SituationRowXml(SituationRowSpec{});
  // 16 is the length of "<backgroundId>1<"; the closing "<" makes sure that the whole number is
  // matched, not just a leading digit.
  row.replace(row.find("<backgroundId>1<"), 16, "<backgroundId>7<");
  SituationDataParser parser("t.xml", "<SituationTable>" + row + "</SituationTable>");
  EXPECT_EQ(
      parser.GetSituationInformation(TYPE_SITUATIONDATA_TEST, {0, 0, 0}).backgroundAssetManagerPath,
      "CardBackGround/img_7");
}

TEST(SituationIndexes, StartListTakesFirstTalkOfEachPackInOrderOfAppearance) {
  std::vector<SituationRowSpec> rows;
  int id = 0;
  // Pack (3,1) is met first at talk 3, then its talk 2 replaces that start in place.
  for (int talk : {3, 4, 5}) rows.push_back({id++, 3, 1, talk});
  // Pack (3,0) comes second in the table, so its start stays second in the list although its
  // number is lower. The start itself is the lowest talk met, here 0.
  for (int talk = 0; talk <= 4; ++talk) rows.push_back({id++, 3, 0, talk});
  rows.push_back({id++, 3, 1, 2});
  const auto parser = Load(rows);
  EXPECT_EQ(parser.GetCharacterTalkStartLocationList(3),
            (std::vector<SituationLocation>{{3, 1, 2}, {3, 0, 0}}));
  EXPECT_EQ(parser.GetCharacterTalkList(3).size(), rows.size());
  EXPECT_TRUE(parser.GetIsHaveCharacterTalkData(3));
  EXPECT_FALSE(parser.GetIsHaveCharacterTalkData(4));
  // A speaker without rows gives an empty list, not an error.
  EXPECT_TRUE(parser.GetCharacterTalkStartLocationList(4).empty());
}

// The index by speaker stops at 102, yet a row for 103 still loads and can be found by its
// location. Only the questions asked by speaker come back empty.
TEST(SituationIndexes, SpeakersBeyond102AreInTheTableButNotInTheTalkIndexes) {
  SituationRowSpec row;
  row.cat = 103;
  row.character = 103;
  row.type = 1;
  const auto parser = Load({row});
  EXPECT_FALSE(parser.GetIsHaveCharacterTalkData(103));
  EXPECT_EQ(parser.GetSituationTypeByLocation({103, 0, 0}), TYPE_SITUATION_CLUEROUTE);
  EXPECT_EQ(parser.GetSituaionDataId(TYPE_SITUATIONDATA_TEST, {103, 0, 0}), 0);
}

TEST(SituationIndexes, EndLocationIsTheLastTalkNumberOfThePack) {
  // The talk in the query plays no part: asking with 99 still gives 2 for pack 0. Pack 1 has a
  // single row at talk 4 and gives 4, so the result is the highest talk number and not a row
  // count. A pack that doesn't exist gives 0, the same answer as a pack whose only talk is 0.
  const auto parser = Load({{0, 5, 0, 0}, {1, 5, 0, 1}, {2, 5, 0, 2}, {3, 5, 1, 4}});
  EXPECT_EQ(parser.GetEndLocationCnt(TYPE_SITUATIONDATA_TEST, {5, 0, 99}), 2);
  EXPECT_EQ(parser.GetEndLocationCnt(TYPE_SITUATIONDATA_TEST, {5, 1, 0}), 4);
  EXPECT_EQ(parser.GetEndLocationCnt(TYPE_SITUATIONDATA_TEST, {5, 2, 0}), 0);
  EXPECT_EQ(parser.GetSituaionDataId(TYPE_SITUATIONDATA_TEST, {5, 0, 3}), -1);
}

TEST(SituationLookups, MissingLocationsFailNamingTheLocation) {
  // The one row sits at (2, 0, 0), and the three lookups miss it at different depths: an unknown
  // category, an unknown talk in a known pack, and an unknown pack. All must throw ContentError.
  const auto parser = Load({{0, 2, 0, 0}});
  try {
    parser.GetSituationInformation(TYPE_SITUATIONDATA_TEST, {7, 1, 9});
    FAIL() << "no error";
  } catch (const ContentError& e) {
    EXPECT_NE(std::string(e.what()).find("(7, 1, 9)"), std::string::npos) << e.what();
  }
  EXPECT_THROW(parser.GetGetClueIdNum(TYPE_SITUATIONDATA_TEST, {2, 0, 1}), ContentError);
  EXPECT_THROW(parser.GetSituationTypeByLocation({2, 1, 0}), ContentError);
}

// A broken table and what its error must say. The name becomes part of the test's name, so it has
// to be unique and made of letters, digits and underscores.
struct MalformedCase {
  const char* name;
  std::string xml;
  std::vector<std::string> mentions;  // each must appear in the message
};

class MalformedSituationTable : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(MalformedSituationTable, FailsNamingFileRowAndElement) {
  const MalformedCase& c = GetParam();
  // The parser is built inside the try because the constructor is what throws. An exception of
  // another type isn't caught here and fails the test.
  try {
    SituationDataParser parser("XML/Situation/test.xml", c.xml);
    FAIL() << "loaded without error";
  } catch (const ContentError& e) {
    const std::string message = e.what();
    for (const std::string& part : c.mentions)
      EXPECT_NE(message.find(part), std::string::npos) << "\"" << part << "\" not in: " << message;
  }
}

// Puts the row under test second, after a valid row with id 0 at (0, 0, 0). Errors in it are
// therefore reported as #1, and it can clash with the first row by id or by location.
std::string TwoRows(const std::string& secondRow) {
  return "<SituationTable>" + SituationRowXml({0, 0, 0, 0}) + secondRow + "</SituationTable>";
}

// Messages name the row by position and also by id when the id could be read; with the id "five"
// only the position and the bad text are expected. A clash of locations must mention both ids. The
// broken XML has its wrong closing tag on the third line, which is why the file name is followed
// by :3.
INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedSituationTable,
    ::testing::Values(
        MalformedCase{"missing_element",
                      TwoRows(ReplaceText(SituationRowXml({5, 0, 0, 1}), "<talkId>1</talkId>", "")),
                      {"XML/Situation/test.xml", "#1", "id 5", "<talkId>", "missing"}},
        MalformedCase{
            "not_an_integer",
            TwoRows(ReplaceText(SituationRowXml({5, 0, 0, 1}), "<packId>0<", "<packId>x1<")),
            {"#1", "id 5", "<packId>", "x1"}},
        MalformedCase{"empty_piece_in_talk_list",
                      [] {
                        // The talk text has to be set by name after the row is created, so a small
                        // lambda builds this case in place. The gap between the commas must be
                        // refused, not skipped or read as -1 the way a wholly empty text is.
                        SituationRowSpec r{5, 0, 0, 1};
                        r.rightTalk = "3,,5";
                        return TwoRows(SituationRowXml(r));
                      }(),
                      {"id 5", "<rightChangeTalkId>", "3,,5"}},
        MalformedCase{"bad_id",
                      TwoRows(ReplaceText(SituationRowXml({5, 0, 0, 1}), "<id>5<", "<id>five<")),
                      {"#1", "<id>", "five"}},
        MalformedCase{
            "duplicate_id", TwoRows(SituationRowXml({0, 0, 0, 1})), {"#1", "id 0", "duplicate"}},
        MalformedCase{"same_location",
                      TwoRows(SituationRowXml({1, 0, 0, 0})),
                      {"#1", "id 1", "(0, 0, 0)", "id 0"}},
        MalformedCase{"malformed_xml",
                      "<SituationTable>\n<Situation>\n<id>1</idd>\n</SituationTable>",
                      {"XML/Situation/test.xml:3", "malformed XML"}}),
    [](const ::testing::TestParamInfo<MalformedCase>& param) {
      // Without this, the cases would be numbered, and a failure wouldn't show which kind of
      // broken table it came from.
      return std::string(param.param.name);
    });

}  // namespace
