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
constexpr const char* kRowPath = "ClueInfoDatas/ClueInfo";
}  // namespace

ClueInfoDataParser::ClueInfoDataParser() {
  InitData();
  LoadXMLData();
}

ClueInfoDataParser::ClueInfoDataParser(const std::string& fileLabel, const std::string& text)
    : fileLabel_(fileLabel) {
  InitData();
  XMLDoc = Parse(fileLabel, text);
  SetClueInfoData();
}

void ClueInfoDataParser::LoadXMLData() {
  XMLDoc = LoadResource("ClueInfo/ClueInfoDatas");
  SetClueInfoData();
}

void ClueInfoDataParser::SetClueInfoData() {
  clueInfoDic_.Clear();
  int index = 0;
  for (const pugi::xpath_node& selected : XMLDoc->select_nodes(kRowPath)) {
    RowContext row{fileLabel_, "ClueInfo", index};
    const RowFields<F_COUNT> f(kFields, selected.node());
    if (f.Has(F_ID)) row.id = ReadInt(row, "id", f[F_ID]), row.hasId = true;
    f.RequireAll(row);
    auto info = std::make_shared<ClueInformation>();
    info->id = row.id;
    info->name = f[F_NAME];
    info->introduce = f[F_INTRODUCE];
    info->isSpecial = ReadFlag(f[F_SPECIAL]);
    info->keyCost = ReadInt(row, kFields[F_KEYCOST], f[F_KEYCOST]);
    if (!clueInfoDic_.Insert(row.id, std::move(info))) Fail(row, "id", "duplicate id");
    ++index;
  }
}

const ClueInformation& ClueInfoDataParser::GetClueInformationById(int id) const {
  const ClueInformation* info = clueInfoDic_.Find(id);
  if (!info) throw ContentError("clue " + std::to_string(id) + " is not in " + fileLabel_);
  return *info;
}

std::vector<int> ClueInfoDataParser::GetSpecialClueIdList() const {
  std::vector<int> ids;
  for (const auto& row : clueInfoDic_)
    if (row.record->isSpecial) ids.push_back(row.id);
  return ids;
}
