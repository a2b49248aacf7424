// The collections' sheet "ui_collect": card faces, the name plate, the padlock, the header,
// the clue frame, the buy button and a small key.
#pragma once

#include <filesystem>

namespace CollectionArt {
// Draws and writes the sheet; false with a message when it fails.
bool Write(const std::filesystem::path& dir);
}  // namespace CollectionArt
