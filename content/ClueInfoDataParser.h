// The clue table: the 24 clues of the story.
#pragma once

#include <pugixml.hpp>

#include <memory>
#include <string>
#include <vector>

#include "common/OrderedIdMap.h"
#include "content/ClueInformation.h"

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

 private:
  std::string fileLabel_ = "XML/ClueInfo/ClueInfoDatas.xml";
  std::unique_ptr<pugi::xml_document> XMLDoc;
  OrderedIdMap<ClueInformation> clueInfoDic_;
};
