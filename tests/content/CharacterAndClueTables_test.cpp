/*
 * Checks that character and clue tables turn into records field by field, and that bad input is
 * reported in a way that helps find it. The XML is built in memory by the fixtures and handed to a
 * parser's constructor, which does the whole load, so a malformed row throws there and not at a
 * later lookup. After a good load, records are fetched by id and the special ones are listed
 * separately.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/CharacterInfoDataParser.h"
#include "content/ClueInfoDataParser.h"
#include "content/ContentError.h"
#include "content/Statics.h"
#include "support/TableFixtures.h"

namespace {
TEST(CharacterTable, ReadsEveryFieldOfARow) {
  // The first two arguments are the first and last id, both included, and the list marks the
  // special ones: ids 0 to 3, with 2 special.
  CharacterInfoDataParser parser("chars.xml", CharacterTableXml(0, 3, {2}));
  const CharacterInformation& c = parser.GetCharacterInformation(2);
  EXPECT_EQ(c.id, 2);
  EXPECT_EQ(c.type, TYPE_CHARACTER_NPC);
  EXPECT_EQ(c.genderType, TYPE_GENDER_UNNIE);
  EXPECT_EQ(c.name, "섬사람2");
  EXPECT_EQ(c.introduceStr, "소개");
  EXPECT_EQ(c.closingTalk, "안녕");
  EXPECT_TRUE(c.isSpecial);
  EXPECT_EQ(c.keyCost, 5);
  EXPECT_EQ(c.GetPart(TYPE_CHARACTERPART_SHOES), 1);
  EXPECT_EQ(c.GetPart(TYPE_CHARACTERPART_TOPCLOTHES), 7);
  // Body and head are not in the table and keep index 0.
  EXPECT_EQ(c.GetPart(TYPE_CHARACTERPART_BODY), 0);
  EXPECT_EQ(c.GetPart(TYPE_CHARACTERPART_HEAD), 0);
  EXPECT_EQ(c.partInfoDic.size(), 11u);
  EXPECT_EQ(c.skinColor, Statics::TransFloatRGB(254, 233, 228, 1));
  EXPECT_EQ(c.hairColor, Statics::TransFloatRGB(52, 52, 52, 1));
  EXPECT_EQ(parser.GetSpecialCharacterIdList(), std::vector<int>{2});
}

TEST(CharacterTable, ColourTextForms) {
  struct Case {
    const char* text;
    bool ok;
    int r, g, b;
  };
  // Two forms are accepted: nine digits cut into threes, or numbers split by commas with blanks
  // around them allowed. "25,226,20" is also nine characters long, so length alone can't tell the
  // forms apart. A fourth number is ignored, while fewer than three, or a value such as 300, is
  // refused.
  const Case cases[] = {
      {"064128255", true, 64, 128, 255},
      {"64,128,255", true, 64, 128, 255},
      {"25,226,20", true, 25, 226, 20},
      {"254,226,220,7", true, 254, 226, 220},
      {" 1, 2 ,3", true, 1, 2, 3},
      {"64,128", false, 0, 0, 0},
      {"", false, 0, 0, 0},
      {"06412825x", false, 0, 0, 0},
      {"300,0,0", false, 0, 0, 0},
      {"a,b,c", false, 0, 0, 0},
  };
  for (const Case& c : cases) {
    Color color;
    EXPECT_EQ(CharacterInfoDataParser::TryParseColor(c.text, color), c.ok) << c.text;
    // The zeros in the refused cases are only fillers, so the colour is compared on success alone.
    if (c.ok) {
      EXPECT_EQ(color, Statics::TransFloatRGB(c.r, c.g, c.b, 0)) << c.text;
    }
  }
}

TEST(CharacterTable, EmptySpecialListWhenNoneIsSpecial) {
  CharacterInfoDataParser parser("chars.xml", CharacterTableXml(0, 5));
  EXPECT_TRUE(parser.GetSpecialCharacterIdList().empty());
}

TEST(CharacterTable, MalformedRowsFailNamingRowAndElement) {
  struct Case {
    std::string xml;
    std::vector<std::string> mentions;
  };
  const std::string good = CharacterTableXml(0, 1);
  // Each case breaks one spot in a valid two-row table. Row numbers in the messages count from 0,
  // so the repeated id is reported at #1, the second row, where the clash shows up.
  const Case cases[] = {
      {ReplaceText(good, "<skincolorRGB>254,233,228</skincolorRGB>",
                   "<skincolorRGB>254,233</skincolorRGB>"),
       {"chars.xml", "CharacterInfo #0", "id 0", "<skincolorRGB>", "254,233"}},
      {ReplaceText(good, "<keycost>0</keycost>", ""), {"#0", "<keycost>", "missing"}},
      {ReplaceText(good, "<eye>2</eye>", "<eye>two</eye>"), {"#0", "<eye>", "two"}},
      {ReplaceText(good, "<id>1</id>", "<id>0</id>"), {"#1", "duplicate"}},
  };
  for (const Case& c : cases) {
    try {
      CharacterInfoDataParser parser("chars.xml", c.xml);
      // ADD_FAILURE lets the loop go on to the remaining cases, where FAIL would leave the test.
      ADD_FAILURE() << "loaded without error";
    } catch (const ContentError& e) {
      for (const std::string& part : c.mentions)
        EXPECT_NE(std::string(e.what()).find(part), std::string::npos)
            << part << " not in: " << e.what();
    }
  }
}

TEST(CharacterTable, MissingIdFailsNamingIt) {
  CharacterInfoDataParser parser("chars.xml", CharacterTableXml(0, 102));
  EXPECT_NO_THROW(parser.GetCharacterInformation(102));
  try {
    parser.GetCharacterInformation(205);
    FAIL();
  } catch (const ContentError& e) {
    EXPECT_NE(std::string(e.what()).find("character 205"), std::string::npos);
  }
}

TEST(ClueTable, ReadsRowsLooksUpAndListsSpecials) {
  // 24 clues have ids 0 to 23, so 24 is the first id that must throw below.
  ClueInfoDataParser parser("clues.xml", ClueTableXml(24, {3, 10}));
  EXPECT_EQ(parser.clueInfoDic().size(), 24u);
  const ClueInformation& clue = parser.GetClueInformationById(3);
  EXPECT_EQ(clue.name, "실마리3");
  EXPECT_TRUE(clue.isSpecial);
  EXPECT_EQ(clue.keyCost, 4);
  EXPECT_EQ(clue.GetImgPath(), "CardBackGround/img_clue_card_3");
  EXPECT_EQ(parser.GetSpecialClueIdList(), (std::vector<int>{3, 10}));
  EXPECT_THROW(parser.GetClueInformationById(24), ContentError);
  // With two clues the ids are 0 and 1. Removing the name of clue 1 makes the constructor itself
  // throw.
  EXPECT_THROW(
      ClueInfoDataParser("clues.xml", ReplaceText(ClueTableXml(2), "<name>실마리1</name>", "")),
      ContentError);
}

TEST(ClueInformation, DefaultsAreNull) {
  ClueInformation clue;
  EXPECT_EQ(clue.name, "null");
  EXPECT_EQ(clue.introduce, "null");
  EXPECT_EQ(clue.id, 0);
  EXPECT_FALSE(clue.isSpecial);
}
}  // namespace
