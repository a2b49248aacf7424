// Small hand-made tables for tests: rows are built from a few fields, everything else empty.
#pragma once

#include <memory>
#include <string>
#include <vector>

class ParseDataManager;

struct SituationRowSpec {
  int id = 0;
  int cat = 0, pack = 0, talk = 0;
  int character = -1;  // -1: same as cat
  int type = 0;
  int clue = -1;
  std::string leftTalk = "";  // leftChangeTalkId text
  std::string rightTalk = "";
  std::string leftCate = "", leftPack = "";
  std::string rightCate = "", rightPack = "";
  std::string leftFood = "", rightFood = "";
  std::string leftMental = "", leftSocial = "", leftHealth = "";
  std::string rightMental = "", rightSocial = "", rightHealth = "";
  bool leftClue = false, rightClue = false;
  bool leftFixed = false;
  std::string question = "질문";
  std::string leftAnswer = "왼쪽", rightAnswer = "오른쪽";
};

// A SituationTable document with one row per spec.
std::string SituationTableXml(const std::vector<SituationRowSpec>& rows);
// One <Situation> element.
std::string SituationRowXml(const SituationRowSpec& row);

// A CharacterInfoDatas document with ids first..last, plain islanders; ids in specialIds are
// special.
std::string CharacterTableXml(int first, int last, const std::vector<int>& specialIds = {});
// A ClueInfoDatas document with ids 0..count-1; ids in specialIds are special.
std::string ClueTableXml(int count, const std::vector<int>& specialIds = {});

// A talk whose answers both end the conversation.
SituationRowSpec LastTalk(int id, int cat, int pack, int talk);
// A small but complete situation table: the tutorial, the introduction, three two-talk packs
// for every islander 2..101, and a route to every clue. Every card outside the tutorial trades
// company (left) against health (right). With CharacterTableXml(0, 102) and
// ClueTableXml(24) the tables hold together.
std::vector<SituationRowSpec> CompleteRows();
// The row at that place; throws std::logic_error when there is none.
SituationRowSpec& RowAt(std::vector<SituationRowSpec>& rows, int cat, int pack, int talk);

// The three tables from texts, labelled test.xml, chars.xml and clues.xml.
std::unique_ptr<ParseDataManager> TablesFromTexts(const std::string& situations,
                                                  const std::string& characters,
                                                  const std::string& clues);

// The 1-based line of the first `marker` in text after the first `after` (from the start when
// empty); 0 when either is missing.
int LineOfText(const std::string& text, const std::string& marker, const std::string& after = "");
// The text with the first `from` after the first `after` replaced; fails the test when missing.
std::string ReplaceText(std::string text, const std::string& from, const std::string& to,
                        const std::string& after = "");
