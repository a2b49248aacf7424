// The atlases the build drew: <name>.png with its index <name>.atlas in one folder. A card's
// picture is an atlas of its own, named with kPicturePrefix, so that it is read only while a
// card shows it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

class SpriteAtlasRegistry;

namespace AtlasFiles {
inline constexpr std::string_view kPicturePrefix = "picture_";
// Phones often refuse larger textures.
inline constexpr int kMaxSidePx = 4096;

// The atlas of one card picture ("img_item_Magnifying Glass" →
// "picture_img_item_Magnifying_Glass").
inline std::string PictureAtlasName(std::string_view spriteName) {
  std::string name(kPicturePrefix);
  for (char c : spriteName) name += c == ' ' ? '_' : c;
  return name;
}
inline bool IsPicture(std::string_view atlasName) {
  return atlasName.substr(0, kPicturePrefix.size()) == kPicturePrefix;
}

// The atlas names found in the folder, sorted.
std::vector<std::string> Names(const std::filesystem::path& dir);
// Width and height from a PNG's header; false when the file is missing or no PNG.
bool PngSize(const std::filesystem::path& file, int& w, int& h);
// Registers one atlas's index without reading its picture (the size comes from the PNG
// header); returns its id, or 0 with a message in problem.
uint32_t Register(SpriteAtlasRegistry& registry, const std::filesystem::path& dir,
                  const std::string& name, std::string& problem);
// Registers every atlas of the folder; false with a message on stderr for a broken atlas.
bool RegisterIndexes(SpriteAtlasRegistry& registry, const std::filesystem::path& dir);
}  // namespace AtlasFiles
