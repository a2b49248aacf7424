/*
 * Loads the clue table into a dictionary keyed by id and answers lookups from it. Both
 * constructors obtain a source and then hand it to the same row reader, which stops with an error
 * at the first bad row. The source is kept after loading because messages take their file and line
 * from it.
 */
#include "content/ClueInfoDataParser.h"

#include <array>
#include <string_view>

#include "content/ContentError.h"
#include "content/XmlTableReader.h"

using namespace XmlTableReader;

namespace {
enum Field : std::size_t { F_ID, F_NAME, F_INTRODUCE, F_SPECIAL, F_KEYCOST, F_COUNT };
constexpr std::array<std::string_view, F_COUNT> kFields = {"id", "name", "introduce", "isspecial",
                                                           "keycost"};
constexpr TableShape kShape{"ClueInfoDatas", "ClueInfo"};
}  // namespace

ClueInfoDataParser::ClueInfoDataParser() {
  InitData();
  LoadXMLData();
}

ClueInfoDataParser::ClueInfoDataParser(const std::string& fileLabel, const std::string& text)
    : source_(fileLabel, text) {
  InitData();
  SetClueInfoData();
}

void ClueInfoDataParser::LoadXMLData() {
  source_ = TableSource::Load("ClueInfo/ClueInfoDatas");
  SetClueInfoData();
}

void ClueInfoDataParser::SetClueInfoData() {
  // Emptied first, so that reading the table again does not report its own earlier ids as
  // duplicates.
  clueInfoDic_.Clear();
  source_.SelectRows(kShape);
  const std::vector<pugi::xml_node>& rows = source_.rows();
  for (std::size_t index = 0; index < rows.size(); ++index) {
    RowContext row{&source_, kShape.row, index, false, 0, rows[index]};
    const RowFields<F_COUNT> f(kFields, rows[index]);
    // The id is read before the other elements are required, so that an error about a missing one
    // can name the row by its id.
    if (f.Has(F_ID)) row.id = ReadInt(row, "id", f[F_ID]), row.hasId = true;
    f.RequireAll(row);
    auto info = std::make_shared<ClueInformation>();
    info->id = row.id;
    info->name = f[F_NAME];
    info->introduce = f[F_INTRODUCE];
    info->isSpecial = ReadFlag(f[F_SPECIAL]);
    info->keyCost = ReadInt(row, kFields[F_KEYCOST], f[F_KEYCOST]);
    // A repeated id is an error rather than an overwrite; IndexOf gives the row that already holds
    // it.
    if (!clueInfoDic_.Insert(row.id, std::move(info)))
      FailDuplicateId(row, clueInfoDic_.IndexOf(row.id));
  }
}

const ClueInformation& ClueInfoDataParser::GetClueInformationById(int id) const {
  const ClueInformation* info = clueInfoDic_.Find(id);
  if (!info) throw ContentError("clue " + std::to_string(id) + " is not in " + source_.file());
  return *info;
}

std::string ClueInfoDataParser::Where(int id, std::string_view element) const {
  return source_.Where(clueInfoDic_.IndexOf(id),
                       std::string(kShape.row) + " id " + std::to_string(id), element);
}

// The ids come out in table order, and the list is empty when no clue is special.
std::vector<int> ClueInfoDataParser::GetSpecialClueIdList() const {
  std::vector<int> ids;
  for (const auto& row : clueInfoDic_)
    if (row.record->isSpecial) ids.push_back(row.id);
  return ids;
}
