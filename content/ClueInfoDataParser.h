// The clue table: the 24 clues of the story.
#pragma once

#include <pugixml.hpp>

#include <string>
#include <string_view>
#include <vector>

#include "common/OrderedIdMap.h"
#include "content/ClueInformation.h"
#include "content/TableSource.h"

class ClueInfoDataParser {
 public:
  ClueInfoDataParser();  // loads "ClueInfo/ClueInfoDatas"; throws ContentError
  ClueInfoDataParser(const std::string& fileLabel, const std::string& text);

  void InitData() { clueInfoDic_.Clear(); }
  void LoadXMLData();
  void SetClueInfoData();

  // Throws ContentError naming the id when the table does not hold it.
  const ClueInformation& GetClueInformationById(int id) const;
  std::vector<int> GetSpecialClueIdList() const;
  const OrderedIdMap<ClueInformation>& clueInfoDic() const { return clueInfoDic_; }
  // The file read, its rows in the order of clueInfoDic().
  const TableSource& source() const { return source_; }
  // For messages: "file:line: ClueInfo id 5 <element>" (no line for an id not in the table).
  std::string Where(int id, std::string_view element = {}) const;

 private:
  TableSource source_;
  OrderedIdMap<ClueInformation> clueInfoDic_;
};
