/*
 * Converts the random state to fixed-width text and back, and sums up a saved run in one line. The
 * text has no separators, so the writer and the parser must agree on 16 digits for each word.
 */
#include "persistence/SavedRun.h"

#include <cstdio>

std::string RandomStateText(const UniformRandom::State& state) {
  std::string text;
  char word[17];
  for (uint64_t part : state) {
    // The zero padding keeps each word at 16 digits: 31 becomes fourteen zeros and "1f".
    std::snprintf(word, sizeof word, "%016llx", static_cast<unsigned long long>(part));
    text += word;
  }
  return text;
}

bool ParseRandomState(std::string_view text, UniformRandom::State& out) {
  if (text.size() != 64) return false;
  UniformRandom::State state{};
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    int digit;
    if (c >= '0' && c <= '9') {
      digit = c - '0';
    } else if (c >= 'a' && c <= 'f') {
      digit = c - 'a' + 10;
    } else {
      return false;
    }
    // Digits 0 to 15 fill word 0, 16 to 31 word 1 and so on, highest digit first: "1f" gives 1,
    // then 1 * 16 + 15 = 31.
    state[i / 16] = (state[i / 16] << 4) | static_cast<uint64_t>(digit);
  }
  // Assigned only after the last digit passed; Load relies on this to keep its all-zero state when
  // the text is bad.
  out = state;
  return true;
}

// Leaves out several fields, among them nextDieDay, the previous location and unreadable, so equal
// lines do not prove equal records.
std::string Describe(const SavedRun& r) {
  const SituationLocation& at = r.saveSituationData.location;
  std::string line = "next=" + std::to_string(at.categoryId) + "," + std::to_string(at.packId) +
                     "," + std::to_string(at.talkId) +
                     " speaker=" + std::to_string(r.saveSituationData.characterId) + " gauges=";
  for (std::size_t i = 0; i < r.gauges.size(); ++i)
    line += (i ? "," : "") + std::to_string(r.gauges[i]);
  line += " day=" + std::to_string(r.dayCnt) + " dead=";
  for (std::size_t i = 0; i < r.dieCharacterList.size(); ++i)
    line += (i ? ";" : "") + std::to_string(r.dieCharacterList[i]);
  line += " random=" + RandomStateText(r.randomState);
  return line;
}
