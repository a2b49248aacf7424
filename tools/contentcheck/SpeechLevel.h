// A rough read of the speech level of a short Korean answer: 해요체/합니다체, 반말, or neither
// (a noun, a name, an interjection, a plain -다 action label such as "같이 간다").
#pragma once

#include <set>
#include <string>
#include <string_view>

enum class SpeechLevel { None, Polite, Casual };

// names: words that are only a form of address ("나루", "할머니" and the like are skipped at the
// end of an answer: "고마워요, 할머니" reads as polite).
SpeechLevel ReadSpeechLevel(std::string_view answer, const std::set<std::string>& names = {});
const char* SpeechLevelName(SpeechLevel level);
