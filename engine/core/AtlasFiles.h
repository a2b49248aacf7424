// The atlases the build drew: <name>.png with its index <name>.atlas in one folder.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

class SpriteAtlasRegistry;

namespace AtlasFiles {
// The atlas names found in the folder, sorted.
std::vector<std::string> Names(const std::filesystem::path& dir);
// Registers every atlas's index without loading its picture (the size is read from the PNG
// header); returns false with a message on stderr for a broken atlas.
bool RegisterIndexes(SpriteAtlasRegistry& registry, const std::filesystem::path& dir);
}  // namespace AtlasFiles
