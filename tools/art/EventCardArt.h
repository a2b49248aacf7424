#pragma once

#include <filesystem>

namespace EventCardArt {
// Draws this set's sheets into the folder; false with a message when one fails.
bool Write(const std::filesystem::path& dir);
}  // namespace EventCardArt
