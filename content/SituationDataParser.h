// The situation table: every row as a SituationInformation record, the talk indexes, and the
// content editor's load and save of the editable copy.
#pragma once

#include <pugixml.hpp>

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "common/Enums.h"
#include "common/OrderedIdMap.h"
#include "content/SituationDivideData.h"
#include "content/SituationInformation.h"
#include "content/TableSource.h"

using SituationInfoDic = OrderedIdMap<SituationInformation>;

class SituationDataParser {
 public:
  // Loads the "test" table and builds every index; throws ContentError on a malformed table.
  SituationDataParser();
  // Builds from a table's text instead of the resource (tools and tests).
  SituationDataParser(const std::string& fileLabel, const std::string& text);

  void InitData();
  void LoadXMLDatas();
  void SetSituationDic(eSituationTableType dataType);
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
  // The file a table was read from, its rows in the order of GetSiuationInfoDic().
  const TableSource& source(eSituationTableType dataType) const;
  // For messages: "file:line: Situation id 12 (0, 1, 2) <element>", a row of the "test" table.
  std::string Where(const SituationInformation& row, std::string_view element = {}) const;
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

  void LoadTable(eSituationTableType type, TableSource source);
  SituationInformation ReadRow(pugi::xml_node node, const TableSource* source,
                               std::size_t index) const;
  const TableIndex& IndexOf(eSituationTableType type) const;

  std::map<eSituationTableType, TableSource> sources_;
  std::map<eSituationTableType, SituationInfoDic> situationInfoDics;
  std::map<eSituationTableType, TableIndex> indexes_;
  SituationDivideData divideData;
  TableSource editSource_;
};
