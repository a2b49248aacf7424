// The credits strip's pictures: an islander's card frame, the speech balloons above and below
// it, and the pictures of the title card and the closing card.
#pragma once

#include <filesystem>

namespace CreditArt {
// Draws the atlas ui_credits into the folder; false with a message when it fails.
bool Write(const std::filesystem::path& dir);
}  // namespace CreditArt
