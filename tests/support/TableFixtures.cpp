#include "support/TableFixtures.h"

#include <algorithm>

namespace {
std::string El(const std::string& name, const std::string& value) {
  return "<" + name + ">" + value + "</" + name + ">";
}
bool Contains(const std::vector<int>& ids, int id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}
}  // namespace

std::string SituationRowXml(const SituationRowSpec& r) {
  const int who = r.character == -1 ? r.cat : r.character;
  std::string s = "<Situation>";
  s += El("id", std::to_string(r.id)) + El("type", std::to_string(r.type)) +
       El("categoryId", std::to_string(r.cat)) + El("packId", std::to_string(r.pack)) +
       El("talkId", std::to_string(r.talk)) + El("backgroundId", "1") +
       El("characterId", std::to_string(who)) + El("getClueId", std::to_string(r.clue)) +
       El("questionStr", r.question) + El("leftAnswerStr", "왼쪽") +
       El("rightAnswerStr", "오른쪽") + El("isLeftStateFixedValue", r.leftFixed ? "1" : "0") +
       El("isRightStateFixedValue", "0") + El("isLeftGetClue", r.leftClue ? "1" : "0") +
       El("isRightGetClue", r.rightClue ? "1" : "0") + El("leftChangeStateFood", r.leftFood) +
       El("leftChangeStateMental", "") + El("leftChangeStateTalk", "") +
       El("leftChangeStateHealth", "") + El("rightChangeStateFood", r.rightFood) +
       El("rightChangeStateMental", "") + El("rightChangeStateTalk", "") +
       El("rightChangeStateHealth", "") + El("leftChangeCategoryId", r.leftCate) +
       El("leftChangePackId", r.leftPack) + El("leftChangeTalkId", r.leftTalk) +
       El("rightChangeCategoryId", r.rightCate) + El("rightChangePackId", r.rightPack) +
       El("rightChangeTalkId", r.rightTalk);
  return s + "</Situation>";
}

std::string SituationTableXml(const std::vector<SituationRowSpec>& rows) {
  std::string s = "<?xml version=\"1.0\" encoding=\"utf-8\"?><SituationTable>";
  for (const SituationRowSpec& row : rows) s += SituationRowXml(row);
  return s + "</SituationTable>";
}

std::string CharacterTableXml(int first, int last, const std::vector<int>& specialIds) {
  std::string s = "<?xml version=\"1.0\" encoding=\"utf-8\"?><CharacterInfoDatas>";
  for (int id = first; id <= last; ++id) {
    const bool special = Contains(specialIds, id);
    s += "<CharacterInfo>" + El("id", std::to_string(id)) + El("type", "2") +
         El("genderType", std::to_string(id % 2)) + El("name", "섬사람" + std::to_string(id)) +
         El("introduce", "소개") + El("closingTalk", "안녕") +
         El("isspecial", special ? "1" : "0") + El("keycost", special ? "5" : "0") +
         El("shoes", "1") + El("eye", "2") + El("eyebrow", "3") + El("hair", "4") +
         El("mouse", "5") + El("botclothes", "6") + El("topclothes", "7") + El("coat", "0") +
         El("wholebodyclothes", "0") + El("skincolorRGB", "254,233,228") +
         El("haircolorRGB", "052052052") + "</CharacterInfo>";
  }
  return s + "</CharacterInfoDatas>";
}

std::string ClueTableXml(int count, const std::vector<int>& specialIds) {
  std::string s = "<?xml version=\"1.0\" encoding=\"utf-8\"?><ClueInfoDatas>";
  for (int id = 0; id < count; ++id) {
    const bool special = Contains(specialIds, id);
    s += "<ClueInfo>" + El("id", std::to_string(id)) + El("name", "실마리" + std::to_string(id)) +
         El("introduce", "설명") + El("isspecial", special ? "1" : "0") +
         El("keycost", special ? "4" : "0") + "</ClueInfo>";
  }
  return s + "</ClueInfoDatas>";
}
