// Every text of the tables (and the game's own card lines) measured against the widget that shows
// it: with the game's font, at the size and wrapping width the widget gives it on the narrowest and
// on the reference screen. More lines than the widget holds, or a line wider than it, is an error.
#pragma once

#include <vector>

#include "tools/contentcheck/ContentRules.h"

class ParseDataManager;
class TextMeasure;

namespace TextFit {
std::vector<ContentFinding> Check(const ParseDataManager& tables, TextMeasure& measure);
}  // namespace TextFit
