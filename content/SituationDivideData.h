// The indexes of the situation table by which the run finds a character's talks, the start of
// each of their packs, and the kind of a location.
#pragma once

#include <map>
#include <unordered_map>
#include <vector>

#include "common/Enums.h"
#include "content/SituationLocation.h"

class SituationDivideData {
 public:
  void init() {
    characterTalkLocationListDic.clear();
    characterTalkStartLocationListDic.clear();
    situTypeByLocationDic.clear();
  }

  // Character id (0..102) -> locations of every row it speaks, in table order.
  std::map<int, std::vector<SituationLocation>> characterTalkLocationListDic;
  // Character id -> the first talk of each of its packs, in the order the packs first appear.
  std::map<int, std::vector<SituationLocation>> characterTalkStartLocationListDic;
  // Every row's location -> its kind, over all loaded tables.
  std::unordered_map<SituationLocation, eSituationType> situTypeByLocationDic;
};
