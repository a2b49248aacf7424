// The character table's loader on any text. A ContentError is the answer to a bad table; a
// table that loads holds colours the renderer can take.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "content/CharacterInfoDataParser.h"
#include "content/ContentError.h"
#include "fuzz/FuzzCheck.h"

namespace {
bool InRange(const Color& c) {
  return std::min({c.r, c.g, c.b, c.a}) >= 0.0f && std::max({c.r, c.g, c.b, c.a}) <= 1.0f;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  try {
    const CharacterInfoDataParser table("fuzz/character.xml", text);
    for (const auto& row : table.GetCharacterInfoDic())
      LI_FUZZ_EXPECT(InRange(row.record->skinColor) && InRange(row.record->hairColor),
                     "a colour outside 0..1");
  } catch (const ContentError&) {
  }
  return 0;
}
