/*
 * Turns numbers and table text into display strings, building each in one pass.
 */
#include "common/TextFormat.h"

namespace TextFormat {
std::string GroupThousands(long long value) {
  const bool negative = value < 0;
  // Negated as unsigned, because the lowest long long has no positive counterpart in the signed
  // type.
  const unsigned long long magnitude = negative ? 0ull - static_cast<unsigned long long>(value)
                                                : static_cast<unsigned long long>(value);
  const std::string digits = std::to_string(magnitude);
  std::string out;
  const std::size_t n = digits.size();
  for (std::size_t i = 0; i < n; ++i) {
    // Counts the digits still to come: for 1250, n is 4 and only i = 1 leaves three.
    if (i > 0 && (n - i) % 3 == 0) out.push_back(',');
    out.push_back(digits[i]);
  }
  return negative ? "-" + out : out;
}

std::string WithLineBreaks(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
      out += '\n';
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}
}  // namespace TextFormat
