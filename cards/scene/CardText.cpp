/*
 * Turns each backslash followed by n into one line feed; other characters, including a lone
 * backslash at the end, are copied unchanged.
 */
#include "cards/scene/CardText.h"

namespace CardText {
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
}  // namespace CardText
