// What every loader refuses on its own, with the line in the file: a table without rows (its root
// element misspelt), a second row with an id already used (both rows named, with their lines),
// and an element that does not read.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "content/CharacterInfoDataParser.h"
#include "content/ClueInfoDataParser.h"
#include "content/ContentError.h"
#include "content/SituationDataParser.h"
#include "support/TableFixtures.h"

namespace {
// With a second marker the search begins there, which is how the later of two equal tags is
// reached.
std::string Line(const std::string& text, const std::string& marker,
                 const std::string& after = "") {
  return std::to_string(LineOfText(text, marker, after));
}

// Each case joins a loader with a text and the complete message, so a change in wording, row
// number or line shows up.
struct Case {
  const char* name;
  std::function<void(const std::string&)> load;
  std::string xml;
  std::string expected;  // the whole message
};

// Parsing happens in the constructor, so an unnamed object is enough to bring out the error.
void LoadSituations(const std::string& xml) {
  SituationDataParser("test.xml", xml);
}
void LoadCharacters(const std::string& xml) {
  CharacterInfoDataParser("chars.xml", xml);
}
void LoadClues(const std::string& xml) {
  ClueInfoDataParser("clues.xml", xml);
}

std::vector<Case> Cases() {
  std::vector<Case> cases;
  {
    // Both the opening and the closing tag are changed, so the text stays well-formed XML and the
    // wrong root name is its only fault.
    const std::string xml = ReplaceText(
        ReplaceText(SituationTableXml({{0, 0, 0, 0}}), "<SituationTable>", "<SituationTabel>"),
        "</SituationTable>", "</SituationTabel>");
    cases.push_back({"situations under a misspelt root", LoadSituations, xml,
                     "test.xml: no <Situation> rows under the root element <SituationTable> (the "
                     "root element is <SituationTabel> at line 2)"});
  }
  {
    // The root is right, its one row is not.
    const std::string xml =
        ReplaceText(ReplaceText(CharacterTableXml(0, 0), "<CharacterInfo>", "<Characterinfo>"),
                    "</CharacterInfo>", "</Characterinfo>");
    // No hint about the root element follows here, because the root has the expected name.
    cases.push_back({"characters in misnamed rows", LoadCharacters, xml,
                     "chars.xml: no <CharacterInfo> rows under the root element "
                     "<CharacterInfoDatas>"});
  }
  {
    const std::string xml = "<?xml version=\"1.0\"?>\n<ClueInfoData>\n</ClueInfoData>\n";
    cases.push_back({"clues under a misspelt root", LoadClues, xml,
                     "clues.xml: no <ClueInfo> rows under the root element <ClueInfoDatas> (the "
                     "root element is <ClueInfoData> at line 2)"});
  }
  {
    // The numbers are id, category, pack and talk. The talks 0, 1, 2 differ, so only the id 3
    // clashes. Rows are counted from 0 in the message: the third is Situation #2, and it names #0
    // as the first holder.
    const std::string xml = SituationTableXml({{3, 0, 0, 0}, {4, 0, 0, 1}, {3, 0, 0, 2}});
    cases.push_back({"a situation id used twice", LoadSituations, xml,
                     "test.xml:" + Line(xml, "<id>3<", "<id>4<") +
                         ": Situation #2 (id 3): <id>: duplicate id: Situation #0 at line " +
                         Line(xml, "<id>3<") + " has id 3 too"});
  }
  {
    // Rows 0 to 3 become 0, 1, 2, 1. The search after the tag of id 2 therefore lands on the last
    // row, while the plain search gives the first row with id 1.
    const std::string xml = ReplaceText(CharacterTableXml(0, 3), "<id>3<", "<id>1<");
    cases.push_back({"a character id used twice", LoadCharacters, xml,
                     "chars.xml:" + Line(xml, "<id>1<", "<id>2<") +
                         ": CharacterInfo #3 (id 1): <id>: duplicate id: CharacterInfo #1 at "
                         "line " +
                         Line(xml, "<id>1<") + " has id 1 too"});
  }
  {
    // Both ids are now 0, so no id tag tells the rows apart; the end of the first row serves as
    // the starting point for the second.
    const std::string xml = ReplaceText(ClueTableXml(2), "<id>1<", "<id>0<");
    cases.push_back({"a clue id used twice", LoadClues, xml,
                     "clues.xml:" + Line(xml, "<id>0<", "</ClueInfo>") +
                         ": ClueInfo #1 (id 0): <id>: duplicate id: ClueInfo #0 at line " +
                         Line(xml, "<id>0<") + " has id 0 too"});
  }
  {
    // Ids 0 and 1 differ but share the place (0, 0, 0). A place is made of several elements, so
    // both lines in the message are those of the rows, not of an element.
    const std::string xml = SituationTableXml({{0, 0, 0, 0}, {1, 0, 0, 0}});
    cases.push_back({"two situations at one place", LoadSituations, xml,
                     "test.xml:" + Line(xml, "<Situation>", "</Situation>") +
                         ": Situation #1 (id 1): location (0, 0, 0) is already held by Situation "
                         "#0 (id 0) at line " +
                         Line(xml, "<Situation>")});
  }
  {
    // The change is limited to the row with id 1, and the message gives the line of the element
    // itself.
    const std::string xml = ReplaceText(CharacterTableXml(0, 1), "<eye>2<", "<eye>two<", "<id>1<");
    cases.push_back({"an element that does not read", LoadCharacters, xml,
                     "chars.xml:" + Line(xml, "<eye>", "<id>1<") +
                         ": CharacterInfo #1 (id 1): <eye>: \"two\" is not an integer"});
  }
  {
    // The removed element has no line left to report, so the line is that of the row's opening
    // tag.
    const std::string xml = ReplaceText(ClueTableXml(2), "<keycost>0</keycost>", "", "<id>1<");
    cases.push_back({"a missing element names its row's line", LoadClues, xml,
                     "clues.xml:" + Line(xml, "<ClueInfo>", "</ClueInfo>") +
                         ": ClueInfo #1 (id 1): <keycost>: missing element"});
  }
  return cases;
}

// ADD_FAILURE records a case that loads without error and lets the rest go on, where FAIL would
// end the test. Only ContentError is caught, so another kind of exception fails the test.
TEST(TableRows, EachLoaderNamesTheFileTheLineAndTheRow) {
  for (const Case& c : Cases()) {
    try {
      c.load(c.xml);
      ADD_FAILURE() << c.name << ": loaded without error";
    } catch (const ContentError& e) {
      EXPECT_EQ(std::string(e.what()), c.expected) << c.name;
    }
  }
}
}  // namespace
