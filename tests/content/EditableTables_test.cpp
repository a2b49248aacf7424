/*
 * Exercises loading and saving of the editable tables against real files in a temporary folder.
 * Each test builds a parser from a small in-memory main table, calls EditAwake to read the
 * editable copy, points editSavePath at that same copy, and then saves records and inspects the
 * file with pugixml. Resources::Root is shared by the whole process, so the fixture swaps it for
 * the test and puts it back afterwards.
 */
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <filesystem>
#include <fstream>
#include <string>

#include "content/CharacterInfoDataParser.h"
#include "content/Resources.h"
#include "content/SituationDataParser.h"
#include "content/Statics.h"
#include "support/TableFixtures.h"

namespace fs = std::filesystem;

namespace {
// A resource folder with the editable copies, and the parsers pointed at it.
class EditableTables : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and test name keep runs side by side out of each other's folder. Anything
    // left behind by an earlier run with the same name is removed before the tables are written.
    root_ = fs::temp_directory_path() /
            ("li-edit-" + std::to_string(::getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root_);
    fs::create_directories(root_ / "XML" / "Edit");
    Write("XML/Edit/EditSituationInfos.xml", SituationTableXml({{4, 2, 0, 0}, {9, 2, 0, 1}}));
    Write("XML/Edit/EditCharaterInfos.xml", CharacterTableXml(2, 4));
    // The old root must be read before SetRoot replaces it, or TearDown would have nothing to
    // restore and later tests would look in a deleted folder.
    previousRoot_ = Resources::Root();
    Resources::SetRoot(root_);
  }
  void TearDown() override {
    Resources::SetRoot(previousRoot_);
    fs::remove_all(root_);
  }
  void Write(const std::string& rel, const std::string& text) {
    // The stream is a temporary, so it is flushed and closed at the end of this statement and the
    // file is complete before a parser opens it.
    std::ofstream(root_ / rel, std::ios::binary) << text;
  }
  pugi::xml_document ReadBack(const std::string& rel) {
    pugi::xml_document doc;
    // ASSERT can't be used in a function that returns a value. If the load fails, the test goes on
    // with an empty document and its later checks fail too.
    EXPECT_TRUE(doc.load_file((root_ / rel).c_str()));
    return doc;
  }
  fs::path root_;
  fs::path previousRoot_;
};

SituationDataParser MainTable() {
  // The main table holds only id 0, so a record found under 4, 9 or 30 must have come from the
  // editable copy.
  return SituationDataParser("test.xml", SituationTableXml({{0, 0, 0, 0}}));
}

TEST_F(EditableTables, SituationLoadOfAMissingIdGivesDefaults) {
  SituationDataParser parser = MainTable();
  parser.EditAwake();
  EXPECT_EQ(parser.LoadEditData(9).situationLocation, (SituationLocation{2, 0, 1}));
  // An unknown id gives a default record here, not a ContentError as the lookups in the main table
  // do.
  const SituationInformation missing = parser.LoadEditData(77);
  EXPECT_EQ(missing.id, 0);
  EXPECT_EQ(missing.questionStr, "테스트 질문입니다.");
}

TEST_F(EditableTables, SavingANewSituationAppendsThenReplacesTheSameElement) {
  SituationDataParser parser = MainTable();
  parser.EditAwake();
  parser.editSavePath = root_ / "XML/Edit/EditSituationInfos.xml";
  SituationInformation info;
  info.id = 30;
  info.situationLocation = {5, 1, 2};
  info.questionStr = "새 질문 <&>";
  info.isRightGetClue = true;
  info.leftChangeStateDic[TYPE_STATE_TALK] = -7;
  info.leftChangeLocation = {-2, -2, -2};
  // The file starts with ids 4 and 9. The first save finds no 30 and appends it, and the second
  // finds it and replaces it, which leaves three rows and not four.
  ASSERT_TRUE(parser.SaveEditData(info));
  info.questionStr = "고친 질문";
  ASSERT_TRUE(parser.SaveEditData(info));

  pugi::xml_document doc = ReadBack("XML/Edit/EditSituationInfos.xml");
  auto rows = doc.select_nodes("SituationTable/Situation");
  ASSERT_EQ(rows.size(), 3u);
  pugi::xml_node last = rows[2].node();
  EXPECT_STREQ(last.child("id").text().get(), "30");
  EXPECT_STREQ(last.child("questionStr").text().get(), "고친 질문");
  EXPECT_STREQ(last.child("isRightGetClue").text().get(), "1");
  EXPECT_STREQ(last.child("isLeftGetClue").text().get(), "0");
  EXPECT_STREQ(last.child("leftChangeStateTalk").text().get(), "-7");
  // The talk list was never set and still holds its default {0}, so the -2 shows that the text is
  // taken from the location.
  EXPECT_STREQ(last.child("leftChangeTalkId").text().get(), "-2");
  // Written in the element order of the format.
  EXPECT_STREQ(last.first_child().name(), "id");
  EXPECT_STREQ(last.last_child().name(), "rightChangeTalkId");
  EXPECT_EQ(std::distance(last.children().begin(), last.children().end()), 29);

  // The written file reads back as a table.
  parser.EditAwake();
  EXPECT_EQ(parser.LoadEditData(30).questionStr, "고친 질문");
}

TEST_F(EditableTables, SavingASituationWithATalkListWritesItsLocationTalk) {
  SituationDataParser parser = MainTable();
  parser.EditAwake();
  parser.editSavePath = root_ / "XML/Edit/EditSituationInfos.xml";
  SituationInformation info = parser.LoadEditData(4);
  // Here the list and the location disagree on purpose: the list says 3 and 5, the location says
  // talk 0, and 0 is what the element holds after saving.
  info.rightChangeTalkIdList = {3, 5};
  info.rightChangeLocation = {-1, -1, 0};
  ASSERT_TRUE(parser.SaveEditData(info));
  pugi::xml_document doc = ReadBack("XML/Edit/EditSituationInfos.xml");
  EXPECT_STREQ(
      doc.select_node("SituationTable/Situation[id='4']/rightChangeTalkId").node().text().get(),
      "0");
  // Id 4 was already in the file, so its row is replaced and the count stays at two.
  EXPECT_EQ(doc.select_nodes("SituationTable/Situation").size(), 2u);
}

TEST_F(EditableTables, CharacterSavedUnderTheIdArgument) {
  CharacterInfoDataParser parser("chars.xml", CharacterTableXml(0, 1));
  parser.EditAwake();
  parser.editSavePath = root_ / "XML/Edit/EditCharaterInfos.xml";
  CharacterInformation info = parser.LoadEditData(3);
  ASSERT_EQ(info.id, 3);
  info.name = "새 이름";
  info.skinColor = Statics::TransFloatRGB(254, 226, 220, 1);
  // The id argument wins over info.id, which is still 3. The file held ids 2 to 4, so writing
  // under 50 adds a fourth row.
  ASSERT_TRUE(parser.SaveEditData(info, 50));

  pugi::xml_document doc = ReadBack("XML/Edit/EditCharaterInfos.xml");
  ASSERT_EQ(doc.select_nodes("CharacterInfoDatas/CharacterInfo").size(), 4u);
  pugi::xml_node row = doc.select_node("CharacterInfoDatas/CharacterInfo[id='50']").node();
  ASSERT_TRUE(row);
  EXPECT_STREQ(row.child("name").text().get(), "새 이름");
  // The colour is held as fractions of 255 and must come back as the same whole numbers, with none
  // of them off by one.
  EXPECT_STREQ(row.child("skincolorRGB").text().get(), "254,226,220");
  EXPECT_STREQ(row.child("haircolorRGB").text().get(), "52,52,52");
  // The row with id 3 is untouched.
  EXPECT_STREQ(doc.select_node("CharacterInfoDatas/CharacterInfo[id='3']/name").node().text().get(),
               "섬사람3");
  EXPECT_EQ(parser.LoadEditData(99).id, 0);
}
}  // namespace
