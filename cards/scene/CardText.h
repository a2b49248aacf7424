// Text as the tables write it: a backslash followed by n stands for a line break.
#pragma once

#include <string>
#include <string_view>

namespace CardText {
std::string WithLineBreaks(std::string_view text);
}
