// The check across the three tables: every broken fixture gives exactly the problems expected,
// each naming the file, the line, the row and the element; the resource load refuses them.
#include "content/TableReferenceCheck.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "content/ContentError.h"
#include "content/ParseDataManager.h"
#include "content/Resources.h"
#include "support/TableFixtures.h"
#include "support/TempDir.h"

namespace {
// The expected line numbers are computed from these same texts after they are broken, so an edit
// that shifts lines shifts the expectation with it.
struct Texts {
  std::string situations, characters, clues;
};

std::vector<TableProblem> Problems(const Texts& t) {
  return TableReferenceCheck::Find(*TablesFromTexts(t.situations, t.characters, t.clues));
}

// The closing tag makes the match exact: the tag for id 5 is not found inside the one for id 57.
std::string IdTag(int id) {
  return "<id>" + std::to_string(id) + "</id>";
}

// The fixtures put a row's opening tag on the line above its <id>.
int RowLine(const std::string& text, int id) {
  return LineOfText(text, IdTag(id)) - 1;
}

// The text without the row of that id (rowTag: "CharacterInfo", "ClueInfo").
std::string EraseRow(std::string text, const std::string& rowTag, int id) {
  // Finds the id first, then goes back to the nearest opening tag and forward to the closing one.
  // The range starts at the line break before the row, so no blank line stays behind and later
  // rows move up by the row's full height. The opening tag is matched with its two-space indent,
  // which ties this to the fixtures' layout, and callers pass an id that the text holds.
  const std::size_t idAt = text.find(IdTag(id));
  const std::size_t from = text.rfind("\n  <" + rowTag + ">", idAt);
  const std::string close = "</" + rowTag + ">";
  const std::size_t to = text.find(close, idAt) + close.size();
  text.erase(from, to - from);
  return text;
}

// Builds the exact place a problem should name. With an element, the search starts at the row's id
// tag, so it finds that row's element and not the first one in the file; without one, the line is
// that of the row itself and no element is appended. The numbers in brackets are category, pack
// and talk as the row holds them now, after any edit.
std::string SituationWhere(const Texts& t, const SituationRowSpec& r, const std::string& element) {
  const int line = element.empty() ? RowLine(t.situations, r.id)
                                   : LineOfText(t.situations, "<" + element + ">", IdTag(r.id));
  return "test.xml:" + std::to_string(line) + ": Situation id " + std::to_string(r.id) + " (" +
         std::to_string(r.cat) + ", " + std::to_string(r.pack) + ", " + std::to_string(r.talk) +
         ")" + (element.empty() ? "" : " <" + element + ">");
}

// file "chars.xml" with label "CharacterInfo", or "clues.xml" with "ClueInfo".
std::string RecordWhere(const std::string& text, const std::string& file, const std::string& label,
                        int id, const std::string& element) {
  // Same choice as for situations: the row's line for an empty element, otherwise the first such
  // element after the row's id.
  const int line =
      element.empty() ? RowLine(text, id) : LineOfText(text, "<" + element + ">", IdTag(id));
  return file + ":" + std::to_string(line) + ": " + label + " id " + std::to_string(id) +
         (element.empty() ? "" : " <" + element + ">");
}
std::string CharacterWhere(const Texts& t, int id, const std::string& element = "") {
  return RecordWhere(t.characters, "chars.xml", "CharacterInfo", id, element);
}
std::string ClueWhere(const Texts& t, int id, const std::string& element = "") {
  return RecordWhere(t.clues, "clues.xml", "ClueInfo", id, element);
}

struct Expected {
  std::string where;  // the whole of it
  std::string what;   // a part of it
};

using Rows = std::vector<SituationRowSpec>;

// The steps run in member order: the rows are edited, the three texts are written, the texts are
// edited, and only then is the expectation built from the edited rows and texts. A step given as
// nullptr becomes an empty std::function and is skipped.
struct Case {
  const char* name;
  std::function<void(Rows&)> breakRows;    // before the situation table is written
  std::function<void(Texts&)> breakTexts;  // after the three are written
  std::function<std::vector<Expected>(Rows&, const Texts&)> expected;
};

const Case kCases[] = {
    {"a character table without id 57", nullptr,
     [](Texts& t) { t.characters = EraseRow(t.characters, "CharacterInfo", 57); },
     [](Rows& rows, const Texts& t) {
       // The absent row has no line of its own, so the place is only the file and id, and the
       // message points to the row of the next id, 58. That line is looked up after the erasure,
       // when row 58 has already moved up.
       std::vector<Expected> e{{"chars.xml: CharacterInfo id 57",
                                "missing: no row has this id (the row of id 58 is at line " +
                                    std::to_string(LineOfText(t.characters, IdTag(58))) + ")"}};
       // The talks of category 57 have character 57 as speaker, so each of these rows adds a
       // problem of its own to the one for the missing id.
       for (const SituationRowSpec& r : rows)
         if (r.cat == 57) e.push_back({SituationWhere(t, r, "characterId"), "no character 57"});
       return e;
     }},
    {"a clue table without id 5", nullptr,
     [](Texts& t) { t.clues = EraseRow(t.clues, "ClueInfo", 5); },
     [](Rows& rows, const Texts& t) {
       // One erased row is reported from both sides: the hole in the clue ids, and the card at (3,
       // 2, 0), which gives clue 5 in the complete rows.
       return std::vector<Expected>{
           {"clues.xml: ClueInfo id 5", "missing: no row has this id (the row of id 6 is at line " +
                                            std::to_string(LineOfText(t.clues, IdTag(6))) + ")"},
           {SituationWhere(t, RowAt(rows, 3, 2, 0), "getClueId"), "no clue 5 in clues.xml"}};
     }},
    {"answers to places that do not exist: another category, past a pack's last talk",
     [](Rows& rows) {
       // The left answer points to pack 9 of category 0, and the other row's right answer stays in
       // its own pack (7, 1) but asks for talk 9. Both are reported at the category element,
       // though the category itself exists, because the target is judged as a whole triple.
       SituationRowSpec& r = RowAt(rows, 7, 0, 0);
       r.leftCate = "0";
       r.leftPack = "9";
       r.leftTalk = "0";
       SituationRowSpec& s = RowAt(rows, 7, 1, 0);
       s.rightCate = "7";
       s.rightPack = "1";
       s.rightTalk = "9";
     },
     nullptr,
     [](Rows& rows, const Texts& t) {
       return std::vector<Expected>{
           {SituationWhere(t, RowAt(rows, 7, 0, 0), "leftChangeCategoryId"),
            "target (0, 9, 0) does not exist"},
           {SituationWhere(t, RowAt(rows, 7, 1, 0), "rightChangeCategoryId"),
            "target (7, 1, 9) does not exist"}};
     }},
    {"a gap in a pack", [](Rows& rows) { RowAt(rows, 5, 1, 1).talk = 2; }, nullptr,
     [](Rows& rows, const Texts& t) {
       // The row was moved from talk 1 to talk 2, so it must be looked up at its new place. The
       // pack now runs 0, 2: the gap is reported at the row after it, and that same row is also
       // one that no answer leads to.
       const SituationRowSpec& r = RowAt(rows, 5, 1, 2);
       return std::vector<Expected>{
           {SituationWhere(t, r, "talkId"), "talk 1 is missing between 0 and 2"},
           {SituationWhere(t, r, ""), "no answer leads to this row"}};
     }},
    {"a talk list with a talk not in the pack",
     [](Rows& rows) { RowAt(rows, 8, 2, 0).rightTalk = "1,4"; }, nullptr,
     [](Rows& rows, const Texts& t) {
       // Of the list "1,4" only talk 4 is reported; talk 1 is in the pack and passes.
       return std::vector<Expected>{{SituationWhere(t, RowAt(rows, 8, 2, 0), "rightChangeTalkId"),
                                     "talk 4 of the list is not in this pack"}};
     }},
    {"a speaker the character table does not hold",
     [](Rows& rows) { RowAt(rows, 10, 0, 1).character = 150; }, nullptr,
     [](Rows& rows, const Texts& t) {
       // The character table holds ids 0 to 102, so 150 has no row. Only the speaker of this one
       // card changes, so category 10 still has its islander and no second problem follows.
       return std::vector<Expected>{{SituationWhere(t, RowAt(rows, 10, 0, 1), "characterId"),
                                     "no character 150 in chars.xml"}};
     }},
    {"a card picture that does not exist", nullptr,
     [](Texts& t) {
       // The id tag as last argument confines the change to row 40, as many rows may hold the same
       // picture number.
       t.situations = ReplaceText(t.situations, "<backgroundId>1<", "<backgroundId>30<", IdTag(40));
     },
     [](Rows& rows, const Texts& t) {
       // The row is known by its id here, not by its place. Were id 40 gone from the fixture, the
       // empty list would stop the test at its ASSERT_FALSE instead of passing unnoticed.
       for (const SituationRowSpec& r : rows)
         if (r.id == 40)
           return std::vector<Expected>{
               {SituationWhere(t, r, "backgroundId"), "no card picture 30 (1..23, or -1"}};
       return std::vector<Expected>{};
     }},
    {"a clue route where neither answer finds the clue",
     [](Rows& rows) { RowAt(rows, 2, 0, 0).leftClue = false; }, nullptr,
     [](Rows& rows, const Texts& t) {
       // Clearing the left flag is enough because the right answer does not find the clue either.
       // Clue 0 then has no other giver, which adds the second problem.
       return std::vector<Expected>{{SituationWhere(t, RowAt(rows, 2, 0, 0), "isLeftGetClue"),
                                     "neither answer finds the clue"},
                                    {ClueWhere(t, 0), "no situation gives this clue"}};
     }},
    {"a clue the table holds but the game does not know",
     [](Rows& rows) { RowAt(rows, 2, 0, 0).clue = 30; },
     [](Texts& t) { t.clues = ClueTableXml(31); },
     [](Rows& rows, const Texts& t) {
       // The enlarged table has ids 0 to 30, so clue 30 does have a row and is refused all the
       // same. The card gave clue 0 before the edit, so that clue loses its only source. The added
       // clues 24 to 30 bring no problem of their own for having no giver.
       return std::vector<Expected>{
           {SituationWhere(t, RowAt(rows, 2, 0, 0), "getClueId"), "no clue 30"},
           {ClueWhere(t, 0), "no situation gives this clue"}};
     }},
    {"a row no answer reaches",
     [](Rows& rows) {
       // With -2 in all three parts an answer ends the talk. Both answers of the first card end
       // here, so talk 1 of the pack can't be reached although it exists and leaves no gap.
       SituationRowSpec& r = RowAt(rows, 9, 0, 0);
       r.leftCate = r.leftPack = r.leftTalk = "-2";
       r.rightCate = r.rightPack = r.rightTalk = "-2";
     },
     nullptr,
     [](Rows& rows, const Texts& t) {
       return std::vector<Expected>{{SituationWhere(t, RowAt(rows, 9, 0, 1), ""),
                                     "no answer leads to this row from the start of its pack"}};
     }},
    {"the tutorial's last card missing",
     [](Rows& rows) { std::erase_if(rows, [](auto& r) { return r.cat == 0 && r.talk == 2; }); },
     nullptr,
     [](Rows&, const Texts&) {
       return std::vector<Expected>{
           {"test.xml:2: <SituationTable>", "the tutorial card (0, 0, 2) is missing"}};
     }},
    {"the introduction missing",
     [](Rows& rows) { std::erase_if(rows, [](auto& r) { return r.cat == 1; }); }, nullptr,
     [](Rows&, const Texts&) {
       return std::vector<Expected>{
           {"test.xml:2: <SituationTable>", "the introduction (1, 0, 0) is missing"}};
     }},
    {"an islander without talks",
     [](Rows& rows) { std::erase_if(rows, [](auto& r) { return r.cat == 60; }); }, nullptr,
     [](Rows&, const Texts& t) {
       // With all rows of category 60 erased, no situation can be named; the problem is placed at
       // the islander's row in the character table.
       return std::vector<Expected>{{CharacterWhere(t, 60), "the islander has no talks"}};
     }},
    {"a part index out of range", nullptr,
     [](Texts& t) { t.characters = ReplaceText(t.characters, "<hair>4<", "<hair>99<", IdTag(9)); },
     [](Rows&, const Texts& t) {
       // The value reads as an integer, so the loader accepts it; the range 0..30 is a matter for
       // this check.
       return std::vector<Expected>{{CharacterWhere(t, 9, "hair"), "99 is outside 0..30"}};
     }},
    {"a nameless character", nullptr,
     [](Texts& t) {
       t.characters = ReplaceText(t.characters, "<name>섬사람3<", "<name><", IdTag(3));
     },
     [](Rows&, const Texts& t) {
       return std::vector<Expected>{{CharacterWhere(t, 3, "name"), "empty"}};
     }},
    {"a special islander without a key cost", nullptr,
     [](Texts& t) {
       t.characters = ReplaceText(t.characters, "<isspecial>0<", "<isspecial>1<", IdTag(12));
     },
     [](Rows&, const Texts& t) {
       // Only the special flag was changed, yet the problem is placed at the key cost, the element
       // that has to be filled in.
       return std::vector<Expected>{
           {CharacterWhere(t, 12, "keycost"), "a special islander needs a key cost"}};
     }},
    {"a special clue without a key cost", nullptr,
     [](Texts& t) { t.clues = ReplaceText(t.clues, "<isspecial>0<", "<isspecial>1<", IdTag(7)); },
     [](Rows&, const Texts& t) {
       return std::vector<Expected>{
           {ClueWhere(t, 7, "keycost"), "a special clue needs a key cost"}};
     }},
};

// The baseline for the broken cases: a problem already in the complete tables would turn up as an
// extra one in each of them. Every problem gets its own failure line.
TEST(TableReferenceCheck, CompleteTablesHaveNoProblems) {
  const Texts t{SituationTableXml(CompleteRows()), CharacterTableXml(0, 102), ClueTableXml(24)};
  for (const TableProblem& p : Problems(t)) ADD_FAILURE() << p.where << ": " << p.what;
}

TEST(TableReferenceCheck, EachBrokenFixtureGivesExactlyItsProblems) {
  for (const Case& c : kCases) {
    Rows rows = CompleteRows();
    if (c.breakRows) c.breakRows(rows);
    Texts t{SituationTableXml(rows), CharacterTableXml(0, 102), ClueTableXml(24)};
    if (c.breakTexts) c.breakTexts(t);
    const std::vector<TableProblem> found = Problems(t);
    // All problems found, joined for the failure messages, so a wrong count can be understood
    // without a second run.
    std::string listed;
    for (const TableProblem& p : found) listed += "\n  " + p.where + ": " + p.what;
    const std::vector<Expected> expected = c.expected(rows, t);
    // A case without expectations would leave the loop below with nothing to compare.
    ASSERT_FALSE(expected.empty()) << c.name;
    EXPECT_EQ(found.size(), expected.size()) << c.name << listed;
    for (const Expected& e : expected) {
      // The order of problems is left open. Equal counts plus a match for each expectation are
      // what make the comparison exact: the place must agree in full, the message only in part.
      bool seen = false;
      for (const TableProblem& p : found)
        seen = seen || (p.where == e.where && p.what.find(e.what) != std::string::npos);
      EXPECT_TRUE(seen) << c.name << ": no \"" << e.where << ": ..." << e.what << "\" in" << listed;
    }
  }
}

TEST(TableReferenceCheck, RequireListsTheFirstTenAndCountsTheRest) {
  Rows rows = CompleteRows();
  for (SituationRowSpec& r : rows) r.type = 0;  // no clue routes: 24 clues given by no row
  const auto tables =
      TablesFromTexts(SituationTableXml(rows), CharacterTableXml(0, 102), ClueTableXml(24));
  try {
    TableReferenceCheck::Require(*tables);
    FAIL() << "no error";
  } catch (const ContentError& e) {
    const std::string message = e.what();
    // Position 0 means that the message opens with the first problem, without any heading before
    // it.
    EXPECT_EQ(message.find(ClueWhere({"", "", ClueTableXml(24)}, 0)), 0u) << message;
    // Ids 0 to 9 are the ten that are listed, so id 10 must be absent, and 24 - 10 = 14 are only
    // counted.
    EXPECT_NE(message.find("ClueInfo id 9: no situation"), std::string::npos) << message;
    EXPECT_EQ(message.find("ClueInfo id 10:"), std::string::npos) << message;
    EXPECT_NE(message.find("(and 14 more: content-check lists them all)"), std::string::npos)
        << message;
  }
  // The loop above cleared the types, so the rows are built afresh before the passing case.
  rows = CompleteRows();
  EXPECT_NO_THROW(TableReferenceCheck::Require(
      *TablesFromTexts(SituationTableXml(rows), CharacterTableXml(0, 102), ClueTableXml(24))));
}

// The tables as the programs load them, from a resource folder.
class ResourceTables : public ::testing::Test {
 protected:
  // The resource root is shared by the whole program, so the old one is saved first and put back
  // in TearDown; otherwise later tests would load from this folder. The files are written before
  // the root is switched to it.
  void SetUp() override {
    previous_ = Resources::Root();
    Write("XML/Situation/test.xml", SituationTableXml(CompleteRows()));
    Write("XML/CharacterInfo/CharacterInfoDatas.xml",
          EraseRow(CharacterTableXml(0, 102), "CharacterInfo", 57));
    Write("XML/ClueInfo/ClueInfoDatas.xml", ClueTableXml(24));
    Resources::SetRoot(dir_.path());
  }
  void TearDown() override { Resources::SetRoot(previous_); }
  void Write(const std::string& rel, const std::string& text) {
    std::filesystem::create_directories((dir_.path() / rel).parent_path());
    // Binary mode keeps the line breaks as they are in the text on every platform.
    std::ofstream(dir_.path() / rel, std::ios::binary) << text;
  }
  TempDir dir_;
  std::filesystem::path previous_;
};

TEST_F(ResourceTables, TheLoadRefusesBrokenReferencesAndContentCheckCanLoadThemUnchecked) {
  try {
    // The default constructor loads the tables and checks their references, so the error must come
    // from this line. One message has to carry both sides of the missing character, each with its
    // path relative to the resource root.
    const ParseDataManager tables;
    FAIL() << "loaded without error";
  } catch (const ContentError& e) {
    const std::string message = e.what();
    EXPECT_NE(
        message.find("XML/CharacterInfo/CharacterInfoDatas.xml: CharacterInfo id 57: missing"),
        std::string::npos)
        << message;
    EXPECT_NE(message.find("XML/Situation/test.xml:"), std::string::npos) << message;
  }
  // The tag selects a load without the reference check. The same broken files then come through,
  // and Find can list their problems instead of stopping at an exception.
  const ParseDataManager unchecked{ParseDataManager::Unchecked{}};
  EXPECT_FALSE(TableReferenceCheck::Find(unchecked).empty());
}
}  // namespace
