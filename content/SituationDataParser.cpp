/*
 * Reads the situation table into records and answers lookups by id, location, character and pack.
 * Loading runs in a fixed order: the source is stored, its rows become a dictionary plus a
 * location index, and then the per-character talk lists and the type-by-location map are derived
 * from the dictionaries. The location index points into the records that the dictionary owns, so
 * the two must be replaced together. A separate editable document is loaded on request, and its
 * rows are read by the same row reader but do not enter the lookups.
 */
#include "content/SituationDataParser.h"

#include <array>
#include <string_view>

#include "common/CommonConfig.h"
#include "common/Log.h"
#include "content/ContentError.h"
#include "content/TypeStringUtill.h"
#include "content/XmlTableReader.h"

using namespace XmlTableReader;

namespace {
// Positions in kFields, so both must keep the same order. The four gauges of each side must also
// stay adjacent, because they are reached by adding 0 to 3 to the FOOD member. F_COUNT stays last,
// as it sizes the arrays.
enum Field : std::size_t {
  F_ID,
  F_TYPE,
  F_CATEGORY,
  F_PACK,
  F_TALK,
  F_BACKGROUND,
  F_CHARACTER,
  F_CLUE,
  F_QUESTION,
  F_LEFT_ANSWER,
  F_RIGHT_ANSWER,
  F_LEFT_FIXED,
  F_RIGHT_FIXED,
  F_LEFT_CLUE,
  F_RIGHT_CLUE,
  F_LEFT_FOOD,
  F_LEFT_MENTAL,
  F_LEFT_TALK,
  F_LEFT_HEALTH,
  F_RIGHT_FOOD,
  F_RIGHT_MENTAL,
  F_RIGHT_TALK,
  F_RIGHT_HEALTH,
  F_LEFT_CATE,
  F_LEFT_PACK,
  F_LEFT_TALKID,
  F_RIGHT_CATE,
  F_RIGHT_PACK,
  F_RIGHT_TALKID,
  F_COUNT
};

// The elements of a row, in the order the editor writes them.
constexpr std::array<std::string_view, F_COUNT> kFields = {"id",
                                                           "type",
                                                           "categoryId",
                                                           "packId",
                                                           "talkId",
                                                           "backgroundId",
                                                           "characterId",
                                                           "getClueId",
                                                           "questionStr",
                                                           "leftAnswerStr",
                                                           "rightAnswerStr",
                                                           "isLeftStateFixedValue",
                                                           "isRightStateFixedValue",
                                                           "isLeftGetClue",
                                                           "isRightGetClue",
                                                           "leftChangeStateFood",
                                                           "leftChangeStateMental",
                                                           "leftChangeStateTalk",
                                                           "leftChangeStateHealth",
                                                           "rightChangeStateFood",
                                                           "rightChangeStateMental",
                                                           "rightChangeStateTalk",
                                                           "rightChangeStateHealth",
                                                           "leftChangeCategoryId",
                                                           "leftChangePackId",
                                                           "leftChangeTalkId",
                                                           "rightChangeCategoryId",
                                                           "rightChangePackId",
                                                           "rightChangeTalkId"};

constexpr TableShape kShape{"SituationTable", "Situation"};
constexpr const char* kEditName = "Edit/EditSituationInfos";

// Packs both ids into one map key, with the category in the upper 32 bits: category 1 and pack 2
// give 4294967298. Going through uint32_t keeps a negative pack id from spreading its sign bits
// over the category half.
uint64_t PackKey(int categoryId, int packId) {
  return (static_cast<uint64_t>(static_cast<uint32_t>(categoryId)) << 32) |
         static_cast<uint32_t>(packId);
}

// A talk-id element: several comma-separated ids, or one id (empty text is -1).
// Returns the talk of the change location.
int ReadTalkIdList(const RowContext& row, std::string_view element, std::string_view text,
                   std::vector<int>& list) {
  list.clear();
  // Without a comma the list still gets its one entry: "7" gives {7} and returns 7, and empty text
  // gives {-1} and returns -1.
  if (text.find(',') == std::string_view::npos) {
    const int value = ReadIntOr(row, element, text, -1);
    list.push_back(value);
    return value;
  }
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = text.find(',', start);
    // Cuts out the text up to the next comma, or to the end. For "3,5,9" start moves from 0 to 2
    // to 4, and the pieces are "3", "5" and "9".
    const std::string_view piece = text.substr(
        start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
    // Catches doubled commas as well as a leading or trailing one: "3," leaves an empty last
    // piece.
    if (Trim(piece).empty())
      Fail(row, element, "empty entry in the talk list \"" + std::string(text) + "\"");
    list.push_back(ReadInt(row, element, piece));
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  // With several ids the result is 0 whatever they are; the ids themselves are only in the list.
  return 0;
}

void SetText(pugi::xml_node node, std::string_view name, const std::string& value) {
  SetChildText(node, name, value);
}
void SetText(pugi::xml_node node, std::string_view name, int value) {
  SetText(node, name, std::to_string(value));
}
// Writes the flag as 1 or 0, the form that the row reader takes back through ReadFlag.
void SetFlag(pugi::xml_node node, std::string_view name, bool value) {
  SetText(node, name, std::string(value ? "1" : "0"));
}
}  // namespace

// The two derived steps come last because they read the dictionaries that loading fills.
SituationDataParser::SituationDataParser() {
  InitData();
  LoadXMLDatas();
  SetCharacterTalkDic(TYPE_SITUATIONDATA_TEST);
  SetSituationDataTypeDic();
}

SituationDataParser::SituationDataParser(const std::string& fileLabel, const std::string& text) {
  InitData();
  LoadTable(TYPE_SITUATIONDATA_TEST, TableSource(fileLabel, text));
  SetCharacterTalkDic(TYPE_SITUATIONDATA_TEST);
  SetSituationDataTypeDic();
}

// Drops the sources, dictionaries, indexes and derived maps together, since they describe the same
// rows.
void SituationDataParser::InitData() {
  sources_.clear();
  situationInfoDics.clear();
  indexes_.clear();
  divideData.init();
}

void SituationDataParser::LoadXMLDatas() {
  LoadTable(TYPE_SITUATIONDATA_TEST,
            TableSource::Load("Situation/" +
                              TypeStringUtill::GetSituationDataTypeStr(TYPE_SITUATIONDATA_TEST)));
}

void SituationDataParser::LoadTable(eSituationTableType type, TableSource source) {
  // The source is stored before its rows are selected, so the parsing below works on the copy that
  // is kept for later messages.
  sources_[type] = std::move(source);
  SetSituationDic(type);
}

// Turns the rows of a stored source into a dictionary and an index, checking that ids and
// locations are unique. Both are built in locals and stored only after the last row, so a failing
// row leaves the earlier pair in place.
void SituationDataParser::SetSituationDic(eSituationTableType dataType) {
  TableSource& source = sources_.at(dataType);
  source.SelectRows(kShape);
  const std::vector<pugi::xml_node>& rows = source.rows();
  SituationInfoDic dic;
  TableIndex index;
  for (std::size_t rowIndex = 0; rowIndex < rows.size(); ++rowIndex) {
    auto info = std::make_shared<SituationInformation>(ReadRow(rows[rowIndex], &source, rowIndex));
    RowContext row{&source, kShape.row, rowIndex, true, info->id, rows[rowIndex]};
    // Taken before info is moved into the dictionary. The index keeps this bare pointer, so it is
    // good only while the dictionary holds the record.
    const SituationInformation* record = info.get();
    if (!dic.Insert(row.id, std::move(info))) FailDuplicateId(row, dic.IndexOf(row.id));
    // emplace does not overwrite: when the location is taken, at refers to the earlier record,
    // whose id and line go into the message.
    auto [at, fresh] = index.byLocation.emplace(record->situationLocation, record);
    if (!fresh) {
      // Each row read so far was inserted in turn, so a position in the dictionary is also the
      // row's number in the table.
      const std::size_t other = dic.IndexOf(at->second->id);
      Fail(row, "",
           "location " + record->situationLocation.ToString() + " is already held by " +
               kShape.row + " #" + std::to_string(other) + " (id " +
               std::to_string(at->second->id) + ") at line " +
               std::to_string(source.RowLine(other)));
    }
    const SituationLocation& loc = record->situationLocation;
    // The flag first is true when this row opens its pack, and its talk id is then already stored.
    auto [last, first] =
        index.lastTalkByPack.emplace(PackKey(loc.categoryId, loc.packId), loc.talkId);
    // Keeps the highest talk id of the pack whatever the row order: talks 3, 1 and 7 leave 3, then
    // 3, then 7.
    if (!first && loc.talkId > last->second) last->second = loc.talkId;
  }
  situationInfoDics[dataType] = std::move(dic);
  indexes_[dataType] = std::move(index);
}

// Reads a node that belongs to no loaded table, so an error raised here has no source to take a
// file from.
SituationInformation SituationDataParser::XmlNodeDataToSituationInformation(
    pugi::xml_node node) const {
  return ReadRow(node, nullptr, 0);
}

// Converts one row into a record and fails on the first element that is missing or malformed. The
// source is used only for messages and may be null.
SituationInformation SituationDataParser::ReadRow(pugi::xml_node node, const TableSource* source,
                                                  std::size_t index) const {
  RowContext row{source, kShape.row, index, false, 0, node};
  const RowFields<F_COUNT> f(kFields, node);
  if (f.Has(F_ID)) {
    // The context learns the id first, so that later errors can name it. TryParseInt is used
    // because the row has no valid id to report until this succeeds.
    row.hasId = TryParseInt(f[F_ID], row.id);
    if (!row.hasId) Fail(row, "id", "\"" + std::string(f[F_ID]) + "\" is not an integer");
  }
  // Must come before the reads below, which take every element as present.
  f.RequireAll(row);

  SituationInformation info;  // starts from the defaults
  info.id = row.id;
  info.type = static_cast<eSituationType>(ReadInt(row, kFields[F_TYPE], f[F_TYPE]));
  info.situationLocation = {ReadInt(row, kFields[F_CATEGORY], f[F_CATEGORY]),
                            ReadInt(row, kFields[F_PACK], f[F_PACK]),
                            ReadInt(row, kFields[F_TALK], f[F_TALK])};
  info.backgroundId = ReadInt(row, kFields[F_BACKGROUND], f[F_BACKGROUND]);
  info.chanracterId = ReadInt(row, kFields[F_CHARACTER], f[F_CHARACTER]);
  info.getClueId = ReadInt(row, kFields[F_CLUE], f[F_CLUE]);
  info.questionStr = f[F_QUESTION];
  info.leftAnswerStr = f[F_LEFT_ANSWER];
  info.rightAnswerStr = f[F_RIGHT_ANSWER];
  info.isLeftStateFixedValue = ReadFlag(f[F_LEFT_FIXED]);
  info.isRightStateFixedValue = ReadFlag(f[F_RIGHT_FIXED]);
  info.isLeftGetClue = ReadFlag(f[F_LEFT_CLUE]);
  info.isRightGetClue = ReadFlag(f[F_RIGHT_CLUE]);

  // Rows read from a table hold the gauges in gauge order.
  info.leftChangeStateDic.Clear();
  info.rightChangeStateDic.Clear();
  // The offset i picks both the element and the gauge: i = 2 reads leftChangeStateTalk into
  // kStateOrder[2]. The enum and kStateOrder therefore have to list the gauges in the same order.
  // An empty element counts as 0, no change.
  for (std::size_t i = 0; i < 4; ++i) {
    info.leftChangeStateDic[kStateOrder[i]] =
        ReadIntOr(row, kFields[F_LEFT_FOOD + i], f[F_LEFT_FOOD + i], 0);
  }
  for (std::size_t i = 0; i < 4; ++i) {
    info.rightChangeStateDic[kStateOrder[i]] =
        ReadIntOr(row, kFields[F_RIGHT_FOOD + i], f[F_RIGHT_FOOD + i], 0);
  }

  // An empty element becomes -1 here, which keeps it apart from a real id of 0.
  info.leftChangeLocation.categoryId = ReadIntOr(row, kFields[F_LEFT_CATE], f[F_LEFT_CATE], -1);
  info.leftChangeLocation.packId = ReadIntOr(row, kFields[F_LEFT_PACK], f[F_LEFT_PACK], -1);
  // Fills two fields at once: the talk id of the location from the return value, and the id list
  // through the last argument.
  info.leftChangeLocation.talkId =
      ReadTalkIdList(row, kFields[F_LEFT_TALKID], f[F_LEFT_TALKID], info.leftChangeTalkIdList);
  info.rightChangeLocation.categoryId = ReadIntOr(row, kFields[F_RIGHT_CATE], f[F_RIGHT_CATE], -1);
  info.rightChangeLocation.packId = ReadIntOr(row, kFields[F_RIGHT_PACK], f[F_RIGHT_PACK], -1);
  info.rightChangeLocation.talkId =
      ReadTalkIdList(row, kFields[F_RIGHT_TALKID], f[F_RIGHT_TALKID], info.rightChangeTalkIdList);

  info.RenewBackGroundAssetManagerPath();
  return info;
}

// Groups the locations of one table by character, then picks the starting talk of each pack the
// character appears in. Both maps are cleared first, so they end up empty if the table is not
// loaded.
void SituationDataParser::SetCharacterTalkDic(eSituationTableType dataType) {
  divideData.characterTalkLocationListDic.clear();
  divideData.characterTalkStartLocationListDic.clear();
  auto it = situationInfoDics.find(dataType);
  if (it == situationInfoDics.end()) return;

  constexpr int kIndexedIds = CommonConfig::LAST_TABLE_CHARACTER_ID + 1;  // ids 0..102
  std::array<std::vector<SituationLocation>, kIndexedIds> byCharacter;
  for (const auto& row : it->second) {
    const int who = row.record->chanracterId;
    // Rows whose character id is negative or above the last table id are left out of both maps.
    if (who >= 0 && who < kIndexedIds)
      byCharacter[static_cast<std::size_t>(who)].push_back(row.record->situationLocation);
  }
  for (int id = 0; id < kIndexedIds; ++id) {
    auto& locations = byCharacter[static_cast<std::size_t>(id)];
    // A character without rows gets no entry, and GetIsHaveCharacterTalkData relies on that.
    if (locations.empty()) continue;
    std::vector<SituationLocation> starts;
    for (const SituationLocation& loc : locations) {
      bool found = false;
      // Looks for the pack among the starts found so far. For category, pack and talk (1,2,5),
      // (1,3,1), (1,2,3) the starts become (1,2,3) and (1,3,1): the lower talk replaces the entry
      // in place, so packs stay in order of first appearance.
      for (SituationLocation& start : starts) {
        if (!start.SamePack(loc)) continue;
        if (loc.talkId < start.talkId) start = loc;
        found = true;
        break;
      }
      if (!found) starts.push_back(loc);
    }
    divideData.characterTalkStartLocationListDic.emplace(id, std::move(starts));
    // The list is moved away only now, after the loop above has finished reading it.
    divideData.characterTalkLocationListDic.emplace(id, std::move(locations));
  }
}

// Merges the rows of all loaded tables. Locations are unique within a table, but if two tables
// shared one, the table visited last would decide its type.
void SituationDataParser::SetSituationDataTypeDic() {
  divideData.situTypeByLocationDic.clear();
  for (const auto& [type, dic] : situationInfoDics)
    for (const auto& row : dic)
      divideData.situTypeByLocationDic[row.record->situationLocation] = row.record->type;
}

// Shared entry to the location lookups of a table; a table that was not loaded is an error here,
// not an empty result.
const SituationDataParser::TableIndex& SituationDataParser::IndexOf(
    eSituationTableType type) const {
  auto it = indexes_.find(type);
  if (it == indexes_.end())
    throw ContentError("situation table \"" + TypeStringUtill::GetSituationDataTypeStr(type) +
                       "\" is not loaded");
  return it->second;
}

// Answers -1 for a location without a row, where GetSituationInformation throws, so this is the
// one to use for testing whether a situation exists. A table that is not loaded throws in both.
int SituationDataParser::GetSituaionDataId(eSituationTableType type,
                                           const SituationLocation& location) const {
  const TableIndex& index = IndexOf(type);
  auto it = index.byLocation.find(location);
  return it == index.byLocation.end() ? -1 : it->second->id;
}

const SituationInformation& SituationDataParser::GetSituationInformation(
    eSituationTableType type, const SituationLocation& findLocation) const {
  const TableIndex& index = IndexOf(type);
  auto it = index.byLocation.find(findLocation);
  if (it == index.byLocation.end())
    throw ContentError("no situation at " + findLocation.ToString() + " in table \"" +
                       TypeStringUtill::GetSituationDataTypeStr(type) + "\"");
  return *it->second;
}

// Throws when the location has no row, since it goes through GetSituationInformation.
int SituationDataParser::GetGetClueIdNum(eSituationTableType type,
                                         const SituationLocation& loc) const {
  return GetSituationInformation(type, loc).getClueId;
}

// Searches all loaded tables at once through the merged map, so it needs no table type.
eSituationType SituationDataParser::GetSituationTypeByLocation(
    const SituationLocation& location) const {
  auto it = divideData.situTypeByLocationDic.find(location);
  if (it == divideData.situTypeByLocationDic.end())
    throw ContentError("no situation at " + location.ToString() + " in any loaded table");
  return it->second;
}

const TableSource& SituationDataParser::source(eSituationTableType dataType) const {
  auto it = sources_.find(dataType);
  if (it == sources_.end())
    throw ContentError("situation table \"" + TypeStringUtill::GetSituationDataTypeStr(dataType) +
                       "\" is not loaded");
  return it->second;
}

// Looks the row up by its id in the test table, so the record passed in should come from that
// table for the line to fit.
std::string SituationDataParser::Where(const SituationInformation& row,
                                       std::string_view element) const {
  const SituationInfoDic& dic = GetSiuationInfoDic(TYPE_SITUATIONDATA_TEST);
  return source(TYPE_SITUATIONDATA_TEST)
      .Where(dic.IndexOf(row.id),
             std::string(kShape.row) + " id " + std::to_string(row.id) + " " +
                 row.situationLocation.ToString(),
             element);
}

const SituationInfoDic& SituationDataParser::GetSiuationInfoDic(
    eSituationTableType dataType) const {
  auto it = situationInfoDics.find(dataType);
  if (it == situationInfoDics.end())
    throw ContentError("situation table \"" + TypeStringUtill::GetSituationDataTypeStr(dataType) +
                       "\" is not loaded");
  return it->second;
}

bool SituationDataParser::GetIsHaveCharacterTalkData(int characterId) const {
  return divideData.characterTalkLocationListDic.count(characterId) != 0;
}

const std::vector<SituationLocation>& SituationDataParser::GetCharacterTalkStartLocationList(
    int characterId) const {
  // The method returns a reference, so the empty answer has to outlive the call; one static list
  // serves every character without talks.
  static const std::vector<SituationLocation> kNone;
  auto it = divideData.characterTalkStartLocationListDic.find(characterId);
  return it == divideData.characterTalkStartLocationListDic.end() ? kNone : it->second;
}

const std::vector<SituationLocation>& SituationDataParser::GetCharacterTalkList(
    int characterId) const {
  static const std::vector<SituationLocation> kNone;
  auto it = divideData.characterTalkLocationListDic.find(characterId);
  return it == divideData.characterTalkLocationListDic.end() ? kNone : it->second;
}

// Gives the highest talk id in the pack, not the number of talks: talks 1, 4 and 9 give 9. A pack
// without rows gives 0, the same answer as a pack whose highest talk id is 0.
int SituationDataParser::GetEndLocationCnt(eSituationTableType type,
                                           const SituationLocation& location) const {
  const TableIndex& index = IndexOf(type);
  auto it = index.lastTalkByPack.find(PackKey(location.categoryId, location.packId));
  return it == index.lastTalkByPack.end() ? 0 : it->second;
}

// Has to run before LoadEditData and SaveEditData, which otherwise return defaults and false.
void SituationDataParser::EditAwake() {
  editSource_ = TableSource::Load(kEditName);
}

// Default values come back both when the document is not loaded and when it has no such id, so the
// caller cannot tell these cases apart. A row that is found but malformed still throws.
SituationInformation SituationDataParser::LoadEditData(int id) const {
  if (!editSource_.loaded()) return SituationInformation();
  std::size_t index = 0;
  const pugi::xml_node row = FindRowById(editSource_.doc(), kShape, id, &index);
  if (!row) return SituationInformation();
  return ReadRow(row, &editSource_, index);
}

bool SituationDataParser::SaveEditData(const SituationInformation& info) {
  if (!editSource_.loaded()) {
    Log::Error("SaveEditData: the editable situation table is not loaded (EditAwake first)");
    return false;
  }
  pugi::xml_document& doc = editSource_.doc();
  // Updates the row with this id or adds a new one, in memory first. If writing the file then
  // fails, the change stays in the document, and a later LoadEditData sees it.
  XmlNodeDataChange(FindOrAppendRow(doc, kShape, kFields, info.id), info);
  return SaveDocument(doc, editSavePath);
}

// The counterpart of ReadRow: it writes every element that ReadRow requires, so a newly added row
// can be read back. A new field has to be added in both methods.
void SituationDataParser::XmlNodeDataChange(pugi::xml_node node, const SituationInformation& info) {
  SetText(node, kFields[F_ID], info.id);
  // The type is stored as its enum number, which ReadRow casts back, so renumbering the enum
  // changes what existing rows mean.
  SetText(node, kFields[F_TYPE], info.type);
  SetText(node, kFields[F_CATEGORY], info.situationLocation.categoryId);
  SetText(node, kFields[F_PACK], info.situationLocation.packId);
  SetText(node, kFields[F_TALK], info.situationLocation.talkId);
  SetText(node, kFields[F_BACKGROUND], info.backgroundId);
  SetText(node, kFields[F_CHARACTER], info.chanracterId);
  SetText(node, kFields[F_CLUE], info.getClueId);
  SetText(node, kFields[F_QUESTION], info.questionStr);
  SetText(node, kFields[F_LEFT_ANSWER], info.leftAnswerStr);
  SetText(node, kFields[F_RIGHT_ANSWER], info.rightAnswerStr);
  SetFlag(node, kFields[F_LEFT_FIXED], info.isLeftStateFixedValue);
  SetFlag(node, kFields[F_RIGHT_FIXED], info.isRightStateFixedValue);
  SetFlag(node, kFields[F_LEFT_CLUE], info.isLeftGetClue);
  SetFlag(node, kFields[F_RIGHT_CLUE], info.isRightGetClue);
  for (std::size_t i = 0; i < 4; ++i) {
    // Uses the same offset and gauge order as ReadRow, so each value returns to the gauge it came
    // from.
    SetText(node, kFields[F_LEFT_FOOD + i], info.leftChangeStateDic.Get(kStateOrder[i]));
    SetText(node, kFields[F_RIGHT_FOOD + i], info.rightChangeStateDic.Get(kStateOrder[i]));
  }
  SetText(node, kFields[F_LEFT_CATE], info.leftChangeLocation.categoryId);
  SetText(node, kFields[F_LEFT_PACK], info.leftChangeLocation.packId);
  SetText(node, kFields[F_LEFT_TALKID], info.leftChangeLocation.talkId);
  SetText(node, kFields[F_RIGHT_CATE], info.rightChangeLocation.categoryId);
  SetText(node, kFields[F_RIGHT_PACK], info.rightChangeLocation.packId);
  SetText(node, kFields[F_RIGHT_TALKID], info.rightChangeLocation.talkId);
}
