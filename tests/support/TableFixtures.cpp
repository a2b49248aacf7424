/*
 * Writes situation, character and clue tables as XML text and turns such texts into a
 * ParseDataManager. Tests describe situations as row specs, take a ready set from CompleteRows or
 * adjust one row through RowAt before the text is made. ReplaceText alters finished text, for
 * instance to spoil one value, and LineOfText tells on which line a piece of it stands. Both
 * depend on the fixed layout of one element per line.
 */
#include "support/TableFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "content/ParseDataManager.h"

namespace {
// Laid out as the shipped tables are: the root on line 2, every row and element on a line.
std::string El(const std::string& name, const std::string& value) {
  // The value goes in unescaped, so a < or & in it becomes markup. El("id", "7") gives a new line,
  // four spaces and <id>7</id>.
  return "\n    <" + name + ">" + value + "</" + name + ">";
}
bool Contains(const std::vector<int>& ids, int id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}
}  // namespace

std::string SituationRowXml(const SituationRowSpec& r) {
  // A character of -1 means the row's speaker is its own category id.
  const int who = r.character == -1 ? r.cat : r.character;
  std::string s = "\n  <Situation>";
  // The answer effects and change targets are texts put in as given, so a test can also supply
  // something that is not a number. The background and the right side's fixed flag are constants
  // here.
  s += El("id", std::to_string(r.id)) + El("type", std::to_string(r.type)) +
       El("categoryId", std::to_string(r.cat)) + El("packId", std::to_string(r.pack)) +
       El("talkId", std::to_string(r.talk)) + El("backgroundId", "1") +
       El("characterId", std::to_string(who)) + El("getClueId", std::to_string(r.clue)) +
       El("questionStr", r.question) + El("leftAnswerStr", r.leftAnswer) +
       El("rightAnswerStr", r.rightAnswer) + El("isLeftStateFixedValue", r.leftFixed ? "1" : "0") +
       El("isRightStateFixedValue", "0") + El("isLeftGetClue", r.leftClue ? "1" : "0") +
       El("isRightGetClue", r.rightClue ? "1" : "0") + El("leftChangeStateFood", r.leftFood) +
       El("leftChangeStateMental", r.leftMental) + El("leftChangeStateTalk", r.leftSocial) +
       El("leftChangeStateHealth", r.leftHealth) + El("rightChangeStateFood", r.rightFood) +
       El("rightChangeStateMental", r.rightMental) + El("rightChangeStateTalk", r.rightSocial) +
       El("rightChangeStateHealth", r.rightHealth) + El("leftChangeCategoryId", r.leftCate) +
       El("leftChangePackId", r.leftPack) + El("leftChangeTalkId", r.leftTalk) +
       El("rightChangeCategoryId", r.rightCate) + El("rightChangePackId", r.rightPack) +
       El("rightChangeTalkId", r.rightTalk);
  return s + "\n  </Situation>";
}

std::string SituationTableXml(const std::vector<SituationRowSpec>& rows) {
  std::string s = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<SituationTable>";
  for (const SituationRowSpec& row : rows) s += SituationRowXml(row);
  return s + "\n</SituationTable>\n";
}

std::string CharacterTableXml(int first, int last, const std::vector<int>& specialIds) {
  std::string s = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<CharacterInfoDatas>";
  // Both ends are included, so 0 to 102 makes 103 characters; a last below first leaves an empty
  // root element.
  for (int id = first; id <= last; ++id) {
    const bool special = Contains(specialIds, id);
    // The gender alternates with the id, even ids getting 0 and odd ones 1. Ids listed as special
    // also get a key cost of 5, the others 0.
    s += "\n  <CharacterInfo>" + El("id", std::to_string(id)) + El("type", "2") +
         El("genderType", std::to_string(id % 2)) + El("name", "섬사람" + std::to_string(id)) +
         El("introduce", "소개") + El("closingTalk", "안녕") +
         El("isspecial", special ? "1" : "0") + El("keycost", special ? "5" : "0") +
         El("shoes", "1") + El("eye", "2") + El("eyebrow", "3") + El("hair", "4") +
         El("mouse", "5") + El("botclothes", "6") + El("topclothes", "7") + El("coat", "0") +
         El("wholebodyclothes", "0") + El("skincolorRGB", "254,233,228") +
         El("haircolorRGB", "052052052") + "\n  </CharacterInfo>";
  }
  return s + "\n</CharacterInfoDatas>\n";
}

std::string ClueTableXml(int count, const std::vector<int>& specialIds) {
  std::string s = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<ClueInfoDatas>";
  // Unlike the character table, this takes a count: 24 makes ids 0 to 23.
  for (int id = 0; id < count; ++id) {
    const bool special = Contains(specialIds, id);
    s += "\n  <ClueInfo>" + El("id", std::to_string(id)) +
         El("name", "실마리" + std::to_string(id)) + El("introduce", "설명") +
         El("isspecial", special ? "1" : "0") + El("keycost", special ? "4" : "0") +
         "\n  </ClueInfo>";
  }
  return s + "\n</ClueInfoDatas>\n";
}

SituationRowSpec LastTalk(int id, int cat, int pack, int talk) {
  SituationRowSpec r{.id = id, .cat = cat, .pack = pack, .talk = talk};
  // All six change targets, three for each answer, get the same value; fields not set here keep
  // the spec's defaults.
  r.leftCate = r.leftPack = r.leftTalk = "-2";
  r.rightCate = r.rightPack = r.rightTalk = "-2";
  return r;
}

// Builds 604 rows with running ids 0 to 603: three talks in category 0, one in category 1, then
// two talks in each of three packs for characters 2 to 101. Ids come from the shared counter, so
// inserting a row shifts those after it.
std::vector<SituationRowSpec> CompleteRows() {
  std::vector<SituationRowSpec> rows;
  int id = 0;
  // Gives the two answers different effects, social on the left and health on the right, so the
  // choice of side matters to the gauges.
  const auto trade = [](SituationRowSpec r) {
    r.leftSocial = "4";
    r.rightHealth = "4";
    return r;
  };
  for (int talk = 0; talk < 3; ++talk) rows.push_back({.id = id++, .cat = 0, .talk = talk});
  rows.push_back(trade(LastTalk(id++, 1, 0, 0)));
  for (int who = 2; who <= 101; ++who)
    for (int pack = 0; pack < 3; ++pack) {
      SituationRowSpec first = trade({.id = id++, .cat = who, .pack = pack, .talk = 0});
      // Numbers the packs from 0 across characters: character 2, pack 0 gives 0 and character 9,
      // pack 2 gives 23. From character 10 on the number is 24 or more and the pack carries no
      // clue, which matches the 24 clues MakeTables creates.
      const int clue = (who - 2) * 3 + pack;
      if (clue < 24) {
        first.type = 1;
        first.clue = clue;
        first.leftClue = true;
      }
      // The first talk keeps the default change targets, while the second, from LastTalk, closes
      // the pack.
      rows.push_back(first);
      rows.push_back(trade(LastTalk(id++, who, pack, 1)));
    }
  return rows;
}

// Returns the first match as a reference into the vector, so changes reach the caller's rows;
// adding rows may invalidate it. A missing row throws, so a mistyped location cannot pass
// unnoticed.
SituationRowSpec& RowAt(std::vector<SituationRowSpec>& rows, int cat, int pack, int talk) {
  for (SituationRowSpec& r : rows)
    if (r.cat == cat && r.pack == pack && r.talk == talk) return r;
  throw std::logic_error("no such row");
}

std::unique_ptr<ParseDataManager> TablesFromTexts(const std::string& situations,
                                                  const std::string& characters,
                                                  const std::string& clues) {
  return std::make_unique<ParseDataManager>(
      std::make_unique<SituationDataParser>("test.xml", situations),
      std::make_unique<CharacterInfoDataParser>("chars.xml", characters),
      std::make_unique<ClueInfoDataParser>("clues.xml", clues));
}

int LineOfText(const std::string& text, const std::string& marker, const std::string& after) {
  // The search begins at the start of after, not behind it, so a marker inside after itself is
  // found too.
  const std::size_t from = after.empty() ? 0 : text.find(after);
  if (from == std::string::npos) return 0;
  const std::size_t at = text.find(marker, from);
  if (at == std::string::npos) return 0;
  return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(at), '\n'));
}

std::string ReplaceText(std::string text, const std::string& from, const std::string& to,
                        const std::string& after) {
  const std::size_t start = after.empty() ? 0 : text.find(after);
  // A missing after is passed on as npos, so both kinds of miss end in the same failure below.
  const std::size_t at = start == std::string::npos ? start : text.find(from, start);
  if (at == std::string::npos)
    ADD_FAILURE() << "the fixture has no " << from << " after " << after;
  else
    text.replace(at, from.size(), to);
  return text;
}
