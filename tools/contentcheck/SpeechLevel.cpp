/*
 * Reads the politeness of a Korean answer from the ending of its last word. The UTF-8 text is
 * decoded first so that one Hangul syllable is one element, then split into words, and forms of
 * address at the end are dropped. The polite endings are tested before the casual ones, and an
 * answer that matches neither has no level.
 */
#include "tools/contentcheck/SpeechLevel.h"

#include <algorithm>
#include <vector>

namespace {
using Text = std::u32string;

// Expects valid UTF-8: the lead byte alone decides the length, and each further byte adds six
// bits. "요" is EC 9A 94 and becomes U+C694. The bound on i + k keeps a sequence cut off at the end
// from reading past the text.
Text Decode(std::string_view s) {
  Text out;
  for (std::size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    const int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : 4;
    char32_t cp = len == 1 ? c : len == 2 ? c & 0x1F : len == 3 ? c & 0x0F : c & 0x07;
    for (int k = 1; k < len && i + k < s.size(); ++k)
      cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    out.push_back(cp);
    i += len;
  }
  return out;
}

Text U(const char* utf8) {
  return Decode(utf8);
}

bool IsSyllable(char32_t c) {
  return c >= 0xAC00 && c <= 0xD7A3;
}
// Unicode orders the syllables in runs of 28 finals, with 0 for no final and 17 for ㅂ. 합 is
// U+D569, 10601 after the first syllable, and 10601 % 28 is 17.
bool HasFinalB(char32_t c) {
  return IsSyllable(c) && (c - 0xAC00) % 28 == 17;
}  // ㅂ받침
bool EndsWith(const Text& t, const Text& tail) {
  return t.size() >= tail.size() && t.compare(t.size() - tail.size(), tail.size(), tail) == 0;
}
bool IsTrailing(char32_t c) {
  static const Text marks = U(" .!?~…,\"'()♪♡-·:;");
  return marks.find(c) != Text::npos;
}
Text Trim(Text t) {
  while (!t.empty() && IsTrailing(t.back())) t.pop_back();
  return t;
}

// A word made of nothing but marks, such as a lone "♪", is trimmed to nothing and removed, so
// callers may read back() of each word returned.
std::vector<Text> Words(const Text& t) {
  std::vector<Text> words;
  Text word;
  for (char32_t c : t) {
    if (c == U' ' || c == U',') {
      if (!word.empty()) words.push_back(Trim(word));
      word.clear();
    } else {
      word.push_back(c);
    }
  }
  if (!word.empty()) words.push_back(Trim(word));
  std::erase_if(words, [](const Text& w) { return w.empty(); });
  return words;
}

// Kinship words and names have to match the whole word, so that an ordinary word which merely ends
// in one is kept; 님 is accepted as an ending.
bool IsAddress(const Text& w, const std::set<std::string>& names) {
  static const std::vector<Text> kinship = [] {
    std::vector<Text> v;
    for (const char* s : {"할머니", "할매", "할아버지", "할배", "언니", "오빠", "누나", "형",
                          "셰프", "아저씨", "아줌마", "이모", "삼촌", "친구", "꼬마", "여러분"})
      v.push_back(U(s));
    return v;
  }();
  if (std::find(kinship.begin(), kinship.end(), w) != kinship.end()) return true;
  if (EndsWith(w, U("님"))) return true;
  for (const std::string& name : names) {
    const Text n = Decode(name);
    if (w == n) return true;
    // "나루야", "도윤아", "민재 씨" (the 씨 is its own word)
    if (w.size() == n.size() + 1 && w.compare(0, n.size(), n) == 0 &&
        (w.back() == U'아' || w.back() == U'야'))
      return true;
  }
  return w == U("씨");
}
}  // namespace

SpeechLevel ReadSpeechLevel(std::string_view answer, const std::set<std::string>& names) {
  std::vector<Text> words = Words(Trim(Decode(answer)));
  while (words.size() > 1 && IsAddress(words.back(), names)) words.pop_back();
  if (words.empty() || (words.size() == 1 && IsAddress(words[0], names))) return SpeechLevel::None;
  const Text& last = words.back();
  // One-word replies are compared whole: 응 and 왜 have no ending in the casual list below, and 네
  // counts as polite just when it stands alone.
  if (words.size() == 1) {
    for (const char* w : {"네", "예", "아니요", "아뇨"})
      if (last == U(w)) return SpeechLevel::Polite;
    for (const char* w : {"응", "어", "그래", "아니", "잠깐", "왜"})
      if (last == U(w)) return SpeechLevel::Casual;
  }
  // Polite endings come first because 까 is also in the casual list. "합니까" has ㅂ under the syllable
  // before 니까 and returns Polite; "그렇다니까" has 다 there and falls through to Casual.
  for (const char* tail : {"요", "니다", "시오", "죠", "세요"})
    if (EndsWith(last, U(tail))) return SpeechLevel::Polite;
  // -ㅂ니까 is 합니다체; any other -니까 ("그렇다니까") is 반말.
  if (EndsWith(last, U("니까")) && last.size() >= 3 && HasFinalB(last[last.size() - 3]))
    return SpeechLevel::Polite;
  const char32_t end = last.back();
  // The polite -니다 has already returned, so a 다 here is the plain form used for action labels.
  // Digits and Latin letters also end here.
  if (!IsSyllable(end) || end == U'다') return SpeechLevel::None;
  static const Text casualEnds = U("어아야지자래냐니게해까줘봐와워돼걸든데군나며마렴");
  return casualEnds.find(end) != Text::npos ? SpeechLevel::Casual : SpeechLevel::None;
}

const char* SpeechLevelName(SpeechLevel level) {
  switch (level) {
    case SpeechLevel::Polite: return "해요체";
    case SpeechLevel::Casual: return "반말";
    default: return "neither";
  }
}
