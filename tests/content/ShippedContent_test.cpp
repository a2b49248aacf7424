// The tables the game ships with load and hold together: every location an answer can reach
// exists, so a run never fails on a missing card.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "content/ParseDataManager.h"

namespace {
const ParseDataManager& Shipped() {
  // The tables are loaded on the first call and shared by all tests in this file, which is fine
  // because they are only read.
  static const ParseDataManager tables;  // from the repository's Assets/Resources
  return tables;
}

TEST(ShippedContent, EveryCharacterAndClueTheGameAsksFor) {
  const auto& characters = *Shipped().characterInfoDataParser;
  // Both ends are included, so this covers 103 characters. The checks don't stop the test, so one
  // run lists every missing id.
  for (int id = 0; id <= 102; ++id) EXPECT_NO_THROW(characters.GetCharacterInformation(id)) << id;
  for (int id = 0; id <= 23; ++id)
    EXPECT_NO_THROW(Shipped().clueInfoDataParser->GetClueInformationById(id)) << id;
}

TEST(ShippedContent, OpeningsExist) {
  const auto& s = *Shipped().situationDataParser;
  for (int talk = 0; talk < 3; ++talk)
    EXPECT_EQ(s.GetSituationInformation(TYPE_SITUATIONDATA_TEST, {0, 0, talk}).chanracterId, 0);
  EXPECT_EQ(s.GetSituationInformation(TYPE_SITUATIONDATA_TEST, {1, 0, 0}).chanracterId, 1);
  for (int id = 2; id <= 101; ++id)
    EXPECT_FALSE(s.GetCharacterTalkStartLocationList(id).empty()) << id;
}

TEST(ShippedContent, EveryAnswerLeadsSomewhere) {
  const auto& s = *Shipped().situationDataParser;
  // GetSituaionDataId answers -1 for an unknown location instead of throwing, which lets the loop
  // below report every broken row in one run.
  const auto exists = [&s](SituationLocation l) {
    return s.GetSituaionDataId(TYPE_SITUATIONDATA_TEST, l) != -1;
  };
  std::map<std::pair<int, int>, std::set<int>> packs;
  for (const auto& row : s.GetSiuationInfoDic(TYPE_SITUATIONDATA_TEST)) {
    const SituationInformation& r = *row.record;
    packs[{r.situationLocation.categoryId, r.situationLocation.packId}].insert(
        r.situationLocation.talkId);
    EXPECT_EQ(r.situationLocation.categoryId, r.chanracterId)
        << "row " << r.id << ": a category is its speaker's";
    // Clue ids run from 0 to 23. A clue row also needs at least one side that hands the clue over,
    // or the player could never get it.
    if (r.type == TYPE_SITUATION_CLUEROUTE) {
      EXPECT_TRUE(r.getClueId >= 0 && r.getClueId < 24) << "row " << r.id;
      EXPECT_TRUE(r.isLeftGetClue || r.isRightGetClue) << "row " << r.id;
    }
    for (bool left : {true, false}) {
      const SituationLocation& target = left ? r.leftChangeLocation : r.rightChangeLocation;
      const std::vector<int>& list = left ? r.leftChangeTalkIdList : r.rightChangeTalkIdList;
      const SituationLocation& at = r.situationLocation;
      // With two or more talks in the list, the targets are talks in the row's own category and
      // pack, and the change location is not looked at. A single number also gives a list, of size
      // one, so it falls through to the location. Forward and End name no particular card and need
      // no lookup.
      if (list.size() >= 2) {
        for (int talk : list)
          EXPECT_TRUE(exists({at.categoryId, at.packId, talk})) << "row " << r.id << " list";
      } else if (!(target == SituationLocation::Forward()) &&
                 !(target == SituationLocation::End())) {
        EXPECT_TRUE(exists(target)) << "row " << r.id << " jumps to " << target.ToString();
      }
    }
  }
  // Talk numbers in a pack must be consecutive: {0, 1, 3} has three members but spans 3 - 0 + 1 =
  // 4, so it fails. A pack enters the map only together with a talk, so its set is never empty.
  for (const auto& [pack, talks] : packs)
    EXPECT_EQ(static_cast<int>(talks.size()), *talks.rbegin() - *talks.begin() + 1)
        << "pack (" << pack.first << ", " << pack.second << ") has a gap";
}
}  // namespace
