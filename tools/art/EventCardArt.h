#pragma once

#include <filesystem>

class ArtCanvas;

namespace EventCardArt {
// Draws this set's sheets into the folder; false with a message when one fails.
bool Write(const std::filesystem::path& dir);
// Clue id's card picture, on a canvas of the card's size.
void DrawClueCard(ArtCanvas& c, int id);
}  // namespace EventCardArt
