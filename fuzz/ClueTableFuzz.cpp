// The clue table's loader on any text: it loads or answers with a ContentError.
#include <cstddef>
#include <cstdint>
#include <string>

#include "content/ClueInfoDataParser.h"
#include "content/ContentError.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  try {
    const ClueInfoDataParser table("fuzz/clue.xml", text);
  } catch (const ContentError&) {
  }
  return 0;
}
