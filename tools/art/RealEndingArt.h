// The real ending's panels: one picture per part of the story, a scene of the island with the
// clue objects it tells of in round frames, 1000 x 700 each.
#pragma once

#include <filesystem>

namespace RealEndingArt {
inline constexpr int kPanelW = 1000, kPanelH = 700;
// Draws the atlas ui_realending into the folder; false with a message when it fails.
bool Write(const std::filesystem::path& dir);
}  // namespace RealEndingArt
