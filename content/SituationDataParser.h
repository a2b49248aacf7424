// The situation table: every row as a SituationInformation record, the talk indexes, and the
// content editor's load and save of the editable copy.
#pragma once

#include <pugixml.hpp>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "common/Enums.h"
#include "common/OrderedIdMap.h"
#include "content/SituationDivideData.h"
#include "content/SituationInformation.h"

using SituationInfoDic = OrderedIdMap<SituationInformation>;

class SituationDataParser {
 public:
  // Loads the "test" table and builds every index; throws ContentError on a malformed table.
  SituationDataParser();
  // Builds from a table's text instead of the resource (tools and tests).
  SituationDataParser(const std::string& fileLabel, const std::string& text);

  void InitData();
  void LoadXMLDatas();
  static std::unique_ptr<pugi::xml_document> GetXMLDocument(const std::string& fileName);
  void SetSituationDic(eSituationTableType dataType, const char* nodeString);
  SituationInformation XmlNodeDataToSituationInformation(pugi::xml_node node) const;
  void SetCharacterTalkDic(eSituationTableType dataType);
  void SetSituationDataTypeDic();

  // Queries. Lookups of a location that no row holds throw ContentError naming it.
  int GetSituaionDataId(eSituationTableType type, const SituationLocation& location) const;
  const SituationInformation& GetSituationInformation(eSituationTableType type,
                                                      const SituationLocation& findLocation) const;
  int GetGetClueIdNum(eSituationTableType type, const SituationLocation& loc) const;
  eSituationType GetSituationTypeByLocation(const SituationLocation& location) const;
  const SituationInfoDic& GetSiuationInfoDic(eSituationTableType dataType) const;
  bool GetIsHaveCharacterTalkData(int characterId) const;
  const std::vector<SituationLocation>& GetCharacterTalkStartLocationList(int characterId) const;
  const std::vector<SituationLocation>& GetCharacterTalkList(int characterId) const;
  // The last talk number of the location's pack (its talkId is ignored); 0 for no such pack.
  int GetEndLocationCnt(eSituationTableType type, const SituationLocation& location) const;

  // Editor: the editable copy "Edit/EditSituationInfos", written back to editSavePath.
  void EditAwake();
  SituationInformation LoadEditData(int id) const;
  bool SaveEditData(const SituationInformation& info);
  static void XmlNodeDataChange(pugi::xml_node node, const SituationInformation& info);
  std::filesystem::path editSavePath = "./Assets/Resources/XML/Edit/EditSituationInfos.xml";

  const SituationDivideData& divide() const { return divideData; }

 private:
  struct TableIndex {
    std::unordered_map<SituationLocation, const SituationInformation*> byLocation;
    std::unordered_map<uint64_t, int> lastTalkByPack;
  };

  void LoadTable(eSituationTableType type, const std::string& fileLabel,
                 std::unique_ptr<pugi::xml_document> doc);
  SituationInformation ReadRow(pugi::xml_node node, const std::string& fileLabel, int index) const;
  const TableIndex& IndexOf(eSituationTableType type) const;

  std::map<eSituationTableType, std::unique_ptr<pugi::xml_document>> XMLDocumentDic;
  std::map<eSituationTableType, SituationInfoDic> situationInfoDics;
  std::map<eSituationTableType, TableIndex> indexes_;
  std::map<eSituationTableType, std::string> fileLabels_;
  SituationDivideData divideData;
  std::unique_ptr<pugi::xml_document> editSaveDoc;
};
