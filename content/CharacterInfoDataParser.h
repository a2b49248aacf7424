// The character table (ids 0..102): identity, texts, key cost and appearance of every
// character, and the editor's load and save of the editable copy.
#pragma once

#include <pugixml.hpp>

#include <filesystem>
#include <string>
#include <vector>

#include "common/OrderedIdMap.h"
#include "content/CharacterInformation.h"
#include "content/TableSource.h"

class CharacterInfoDataParser {
 public:
  CharacterInfoDataParser();  // loads "CharacterInfo/CharacterInfoDatas"; throws ContentError
  CharacterInfoDataParser(const std::string& fileLabel, const std::string& text);

  void InitData() { characterInfoDic.Clear(); }
  void LoadtXMLData();
  void SetCharacterInfoData();
  CharacterInformation XmlNodeDataToCharacterInfo(pugi::xml_node node) const;

  // Throws ContentError naming the id when the table does not hold it.
  const CharacterInformation& GetCharacterInformation(int id) const;
  std::vector<int> GetSpecialCharacterIdList() const;
  const OrderedIdMap<CharacterInformation>& GetCharacterInfoDic() const { return characterInfoDic; }
  // The file read, its rows in the order of GetCharacterInfoDic().
  const TableSource& source() const { return source_; }
  // For messages: "file:line: CharacterInfo id 7 <element>" (no line for an id not in the table).
  std::string Where(int id, std::string_view element = {}) const;

  // Editor: the editable copy "Edit/EditCharaterInfos", written back to editSavePath.
  void EditAwake();
  CharacterInformation LoadEditData(int id) const;
  bool SaveEditData(const CharacterInformation& info, int id);
  std::filesystem::path editSavePath = "./Assets/Resources/XML/Edit/EditCharaterInfos.xml";

  // Colour text: nine digits "064128255", or "R,G,B[,...]"; false when malformed.
  static bool TryParseColor(std::string_view text, Color& out);

 private:
  CharacterInformation ReadRow(pugi::xml_node node, const TableSource* source,
                               std::size_t index) const;

  TableSource source_;
  OrderedIdMap<CharacterInformation> characterInfoDic;
  TableSource editSource_;
};
