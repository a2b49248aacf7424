// The character table (ids 0..102): identity, texts, key cost and appearance of every
// character, and the editor's load and save of the editable copy.
#pragma once

#include <pugixml.hpp>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/OrderedIdMap.h"
#include "content/CharacterInformation.h"

class CharacterInfoDataParser {
 public:
  CharacterInfoDataParser();  // loads "CharacterInfo/CharacterInfoDatas"; throws ContentError
  CharacterInfoDataParser(const std::string& fileLabel, const std::string& text);

  void InitData() { characterInfoDic.Clear(); }
  void LoadtXMLData();
  static std::unique_ptr<pugi::xml_document> GetXMLDocument(const std::string& fileName);
  void SetCharacterInfoData();
  CharacterInformation XmlNodeDataToCharacterInfo(pugi::xml_node node) const;

  // Throws ContentError naming the id when the table does not hold it.
  const CharacterInformation& GetCharacterInformation(int id) const;
  std::vector<int> GetSpecialCharacterIdList() const;
  const OrderedIdMap<CharacterInformation>& GetCharacterInfoDic() const { return characterInfoDic; }

  // Editor: the editable copy "Edit/EditCharaterInfos", written back to editSavePath.
  void EditAwake();
  CharacterInformation LoadEditData(int id) const;
  bool SaveEditData(const CharacterInformation& info, int id);
  std::filesystem::path editSavePath = "./Assets/Resources/XML/Edit/EditCharaterInfos.xml";

  // Colour text: nine digits "064128255", or "R,G,B[,...]"; false when malformed.
  static bool TryParseColor(std::string_view text, Color& out);

 private:
  CharacterInformation ReadRow(pugi::xml_node node, const std::string& fileLabel, int index) const;

  std::string fileLabel_ = "XML/CharacterInfo/CharacterInfoDatas.xml";
  std::unique_ptr<pugi::xml_document> XMLDoc;
  OrderedIdMap<CharacterInformation> characterInfoDic;
  std::unique_ptr<pugi::xml_document> editSaveDoc;
};
