/*
 * Reads the character table into records keyed by id, and loads and saves single rows of a
 * separate editable copy. Both ways share the field names in kFields and the row reader ReadRow,
 * which turns the text of one XML row into a record or fails with the row's position. The game's
 * table is read by the constructors, while the editor's copy is there only after EditAwake; saving
 * to it leaves the records in characterInfoDic as they were.
 */
#include "content/CharacterInfoDataParser.h"

#include <array>
#include <string_view>

#include "common/Log.h"
#include "content/ContentError.h"
#include "content/Statics.h"
#include "content/XmlTableReader.h"

using namespace XmlTableReader;

namespace {
// Indexes into kFields, so both must keep the same order. F_SHOES to F_WHOLEBODY must also follow
// the order of the part enumeration, since the part loops step through the two together.
enum Field : std::size_t {
  F_ID,
  F_TYPE,
  F_GENDER,
  F_NAME,
  F_INTRODUCE,
  F_CLOSING,
  F_SPECIAL,
  F_KEYCOST,
  F_SHOES,
  F_EYE,
  F_EYEBROW,
  F_HAIR,
  F_MOUSE,
  F_BOTCLOTHES,
  F_TOPCLOTHES,
  F_COAT,
  F_WHOLEBODY,
  F_SKIN,
  F_HAIRCOLOR,
  F_COUNT
};

// The element names as the table spells them, used for reading and for writing; a changed spelling
// here no longer matches existing files.
constexpr std::array<std::string_view, F_COUNT> kFields = {
    "id",          "type",       "genderType", "name", "introduce",        "closingTalk",
    "isspecial",   "keycost",    "shoes",      "eye",  "eyebrow",          "hair",
    "mouse",       "botclothes", "topclothes", "coat", "wholebodyclothes", "skincolorRGB",
    "haircolorRGB"};

constexpr TableShape kShape{"CharacterInfoDatas", "CharacterInfo"};
constexpr const char* kTableName = "CharacterInfo/CharacterInfoDatas";
constexpr const char* kEditName = "Edit/EditCharaterInfos";

// Writes the "R,G,B" form that TryParseColor reads back. Alpha is not stored; reading sets it to
// 1.
std::string ColorText(const Color& color) {
  const Color c = Statics::TransIntRGB(color);
  return std::to_string(static_cast<int>(c.r)) + "," + std::to_string(static_cast<int>(c.g)) + "," +
         std::to_string(static_cast<int>(c.b));
}

void SetText(pugi::xml_node node, std::string_view name, const std::string& value) {
  SetChildText(node, name, value);
}
}  // namespace

CharacterInfoDataParser::CharacterInfoDataParser() {
  InitData();
  LoadtXMLData();
}

CharacterInfoDataParser::CharacterInfoDataParser(const std::string& fileLabel,
                                                 const std::string& text)
    : source_(fileLabel, text) {
  InitData();
  SetCharacterInfoData();
}

void CharacterInfoDataParser::LoadtXMLData() {
  source_ = TableSource::Load(kTableName);
  SetCharacterInfoData();
}

void CharacterInfoDataParser::SetCharacterInfoData() {
  // Emptied first, or a second load would report every id as a duplicate.
  characterInfoDic.Clear();
  source_.SelectRows(kShape);
  const std::vector<pugi::xml_node>& rows = source_.rows();
  for (std::size_t index = 0; index < rows.size(); ++index) {
    // The index passed here is also the record's position in characterInfoDic, as rows are
    // inserted in file order. Where depends on that match to find the row of an id.
    auto info = std::make_shared<CharacterInformation>(ReadRow(rows[index], &source_, index));
    // Copied out because info is moved from in the Insert call, yet the id is still needed for the
    // message.
    const int id = info->id;
    if (!characterInfoDic.Insert(id, std::move(info)))
      FailDuplicateId(RowContext{&source_, kShape.row, index, true, id, rows[index]},
                      characterInfoDic.IndexOf(id));
  }
}

CharacterInformation CharacterInfoDataParser::XmlNodeDataToCharacterInfo(
    pugi::xml_node node) const {
  // A lone node has no table behind it, so errors in it are reported without a source.
  return ReadRow(node, nullptr, 0);
}

// Tries the nine-digit form when the text has nine characters and no comma, otherwise splits at
// commas. "064128255" gives 64, 128, 255, while "12,34,567" also has nine characters but is split,
// and fails because 567 is above 255. The out colour is written only on success.
bool CharacterInfoDataParser::TryParseColor(std::string_view text, Color& out) {
  int rgb[3] = {};
  if (text.size() == 9 && text.find(',') == std::string_view::npos) {
    for (int i = 0; i < 3; ++i) {
      const std::string_view digits = text.substr(static_cast<std::size_t>(i) * 3, 3);
      // Each character must be a digit, so a sign or a space cannot take up one of the three
      // places.
      for (char c : digits)
        if (c < '0' || c > '9') return false;
      if (!TryParseInt(digits, rgb[i])) return false;
    }
  } else {
    std::size_t start = 0;
    // Stops after three pieces, which is why text after a third comma is ignored.
    for (int i = 0; i < 3; ++i) {
      if (start > text.size()) return false;
      const std::size_t comma = text.find(',', start);
      const std::string_view piece = text.substr(
          start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
      if (!TryParseInt(piece, rgb[i])) return false;
      // Without a further comma, start goes one past the end, so a missing piece fails the check
      // above. For "1,2" it becomes 4 after the second piece, beyond the size of 3.
      start = comma == std::string_view::npos ? text.size() + 1 : comma + 1;
    }
  }
  for (int c : rgb)
    if (c < 0 || c > 255) return false;
  out = Statics::TransFloatRGB(static_cast<float>(rgb[0]), static_cast<float>(rgb[1]),
                               static_cast<float>(rgb[2]), 1.0f);
  return true;
}

CharacterInformation CharacterInfoDataParser::ReadRow(pugi::xml_node node,
                                                      const TableSource* source,
                                                      std::size_t index) const {
  RowContext row{source, kShape.row, index, false, 0, node};
  const RowFields<F_COUNT> f(kFields, node);
  // The id is read before the other fields are required, so that a message about a missing one can
  // name the row's id.
  if (f.Has(F_ID)) row.id = ReadInt(row, "id", f[F_ID]), row.hasId = true;
  f.RequireAll(row);

  CharacterInformation info;
  info.id = row.id;
  info.type = static_cast<eCharacterType>(ReadInt(row, kFields[F_TYPE], f[F_TYPE]));
  info.genderType = static_cast<eGenderType>(ReadInt(row, kFields[F_GENDER], f[F_GENDER]));
  info.name = f[F_NAME];
  info.introduceStr = f[F_INTRODUCE];
  info.closingTalk = f[F_CLOSING];
  info.isSpecial = ReadFlag(f[F_SPECIAL]);
  info.keyCost = ReadInt(row, kFields[F_KEYCOST], f[F_KEYCOST]);
  for (std::size_t i = F_SHOES; i <= F_WHOLEBODY; ++i) {
    // Maps a column to its part by distance from the shoes: F_HAIR lies three after F_SHOES, so it
    // gives TYPE_CHARACTERPART_SHOES + 3.
    const auto part = static_cast<eCharacterPartType>(TYPE_CHARACTERPART_SHOES + (i - F_SHOES));
    info.partInfoDic[part] = ReadInt(row, kFields[i], f[i]);
  }
  if (!TryParseColor(f[F_SKIN], info.skinColor))
    Fail(row, kFields[F_SKIN],
         "\"" + std::string(f[F_SKIN]) + "\" is not a colour (R,G,B or nine digits)");
  if (!TryParseColor(f[F_HAIRCOLOR], info.hairColor))
    Fail(row, kFields[F_HAIRCOLOR],
         "\"" + std::string(f[F_HAIRCOLOR]) + "\" is not a colour (R,G,B or nine digits)");
  return info;
}

// The reference points into the record held by characterInfoDic, so do not keep it across InitData
// or a reload, which clear that map.
const CharacterInformation& CharacterInfoDataParser::GetCharacterInformation(int id) const {
  const CharacterInformation* info = characterInfoDic.Find(id);
  if (!info) throw ContentError("character " + std::to_string(id) + " is not in " + source_.file());
  return *info;
}

std::string CharacterInfoDataParser::Where(int id, std::string_view element) const {
  // For an unknown id, IndexOf gives the number of records, a position past the last row.
  return source_.Where(characterInfoDic.IndexOf(id),
                       std::string(kShape.row) + " id " + std::to_string(id), element);
}

// The ids come in table order, not sorted by number.
std::vector<int> CharacterInfoDataParser::GetSpecialCharacterIdList() const {
  std::vector<int> ids;
  for (const auto& row : characterInfoDic)
    if (row.record->isSpecial) ids.push_back(row.id);
  return ids;
}

// Must run before LoadEditData or SaveEditData can do anything. Calling it again replaces the
// document in memory, including changes that were not written to disk.
void CharacterInfoDataParser::EditAwake() {
  editSource_ = TableSource::Load(kEditName);
}

// Gives a default record both when the copy is not loaded and when it lacks the id, so the caller
// cannot tell these apart. A row that is found but malformed fails in ReadRow as in the main
// table.
CharacterInformation CharacterInfoDataParser::LoadEditData(int id) const {
  if (!editSource_.loaded()) return CharacterInformation();
  std::size_t index = 0;
  const pugi::xml_node row = FindRowById(editSource_.doc(), kShape, id, &index);
  if (!row) return CharacterInformation();
  return ReadRow(row, &editSource_, index);
}

// Updates the row in the loaded document, adding one if the id is new, then writes the whole
// document to editSavePath. The row is changed before the write, so LoadEditData sees the new
// values even if the write fails.
bool CharacterInfoDataParser::SaveEditData(const CharacterInformation& info, int id) {
  if (!editSource_.loaded()) {
    Log::Error("SaveEditData: the editable character table is not loaded (EditAwake first)");
    return false;
  }
  pugi::xml_document& doc = editSource_.doc();
  const pugi::xml_node target = FindOrAppendRow(doc, kShape, kFields, id);
  // The id argument decides the row and its stored id; info.id is not used, so a record can be
  // saved under another id.
  SetText(target, kFields[F_ID], std::to_string(id));
  SetText(target, kFields[F_TYPE], std::to_string(info.type));
  SetText(target, kFields[F_GENDER], std::to_string(info.genderType));
  SetText(target, kFields[F_NAME], info.name);
  SetText(target, kFields[F_INTRODUCE], info.introduceStr);
  SetText(target, kFields[F_CLOSING], info.closingTalk);
  SetText(target, kFields[F_SPECIAL], info.isSpecial ? "1" : "0");
  SetText(target, kFields[F_KEYCOST], std::to_string(info.keyCost));
  for (std::size_t i = F_SHOES; i <= F_WHOLEBODY; ++i) {
    const auto part = static_cast<eCharacterPartType>(TYPE_CHARACTERPART_SHOES + (i - F_SHOES));
    SetText(target, kFields[i], std::to_string(info.GetPart(part)));
  }
  SetText(target, kFields[F_SKIN], ColorText(info.skinColor));
  SetText(target, kFields[F_HAIRCOLOR], ColorText(info.hairColor));
  return SaveDocument(doc, editSavePath);
}
