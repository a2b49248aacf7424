// How the game writes numbers and reads table text: thousands grouped by commas, and a
// backslash followed by n (as the tables write it) standing for a line break.
#pragma once

#include <string>
#include <string_view>

namespace TextFormat {
// 1250 -> "1,250", -1250 -> "-1,250".
std::string GroupThousands(long long value);
std::string WithLineBreaks(std::string_view text);
}  // namespace TextFormat
