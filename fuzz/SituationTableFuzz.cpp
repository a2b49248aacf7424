// The situation table's loader on any text. A ContentError is the answer to a bad table; a
// table that loads answers every query the run makes of its rows.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "common/CommonConfig.h"
#include "content/ContentError.h"
#include "content/SituationDataParser.h"
#include "fuzz/FuzzCheck.h"

namespace {
// Looks each row up again by its own location and speaker, so the table's indexes are checked
// against its rows. A mismatch trips LI_FUZZ_EXPECT.
void Query(const SituationDataParser& table) {
  constexpr eSituationTableType kTable = TYPE_SITUATIONDATA_TEST;
  for (const auto& row : table.GetSiuationInfoDic(kTable)) {
    const SituationInformation& record = *row.record;
    const SituationLocation& at = record.situationLocation;
    // Addresses are compared, not contents: two rows sharing a location would fail here even if
    // they were equal.
    LI_FUZZ_EXPECT(&table.GetSituationInformation(kTable, at) == &record,
                   "a row's location finds another row");
    LI_FUZZ_EXPECT(table.GetSituaionDataId(kTable, at) == row.id,
                   "a row's location has another id");
    LI_FUZZ_EXPECT(table.GetSituationTypeByLocation(at) == record.type,
                   "a row's location has another type");
    LI_FUZZ_EXPECT(table.GetEndLocationCnt(kTable, at) >= at.talkId,
                   "a pack ends before one of its talks");
    const int who = record.chanracterId;
    // A speaker outside 0..LAST_TABLE_CHARACTER_ID skips only the two per-speaker checks below.
    if (who < 0 || who > CommonConfig::LAST_TABLE_CHARACTER_ID) continue;
    const auto& talks = table.GetCharacterTalkList(who);
    LI_FUZZ_EXPECT(std::find(talks.begin(), talks.end(), at) != talks.end(),
                   "a row is missing from its speaker's talks");
    const auto& starts = table.GetCharacterTalkStartLocationList(who);
    LI_FUZZ_EXPECT(std::any_of(starts.begin(), starts.end(),
                               [&](const SituationLocation& s) {
                                 // The start need not be the row itself: for a row at talkId 5, a
                                 // start at 3 in the same pack will do, one at 6 will not.
                                 return s.SamePack(at) && s.talkId <= at.talkId;
                               }),
                   "a row's pack has no start at or before it");
  }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  // Built from pointer and size, so zero bytes inside the input stay in the text.
  const std::string text(reinterpret_cast<const char*>(data), size);
  // Only ContentError is accepted; another exception leaves the function and libFuzzer reports it.
  try {
    const SituationDataParser table("fuzz/situation.xml", text);
    Query(table);
  } catch (const ContentError&) {
  }
  return 0;
}
