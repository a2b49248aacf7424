// The real ending's story, as data: the heading, then panel after panel, each a picture of the
// ui_realending atlas and the short lines under it (each one row of
// ScreenTextBoxes::kRealEndingLine). It tells the whole truth of the island by itself, so it
// lands whichever clue was found last.
#pragma once

#include <string>
#include <vector>

namespace RealEndingStory {
inline constexpr const char* kAtlas = "ui_realending";

struct Panel {
  const char* sprite;
  std::vector<std::string> lines;
};

const std::string& Title();
const std::string& Subtitle();
const std::vector<Panel>& Panels();
}  // namespace RealEndingStory
