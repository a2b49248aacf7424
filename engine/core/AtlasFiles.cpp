/*
 * Lists the atlases of a folder and registers their text indexes without decoding any picture.
 * RegisterIndexes walks the sorted names and calls Register for each, which takes the size from
 * the PNG header and passes it with the index text to the registry. Problems travel back as a
 * message beside a zero id.
 */
#include "engine/core/AtlasFiles.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "engine/core/SpriteAtlas.h"

namespace fs = std::filesystem;

namespace AtlasFiles {
std::vector<std::string> Names(const fs::path& dir) {
  std::vector<std::string> names;
  std::error_code ec;
  // With the error code, a missing folder gives an empty list instead of an exception.
  for (const auto& entry : fs::directory_iterator(dir, ec))
    if (entry.path().extension() == ".atlas") names.push_back(entry.path().stem().string());
  std::sort(names.begin(), names.end());
  return names;
}

bool PngSize(const fs::path& file, int& w, int& h) {
  std::ifstream in(file, std::ios::binary);
  // A PNG starts with an 8-byte signature and the IHDR chunk's 8-byte length and type, so width
  // sits at byte 16 and height at 20, both big-endian.
  unsigned char header[24] = {};
  if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return false;
  if (header[1] != 'P' || header[2] != 'N' || header[3] != 'G') return false;
  const auto be32 = [&](int at) {
    return (header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) | header[at + 3];
  };
  w = be32(16);
  h = be32(20);
  return w > 0 && h > 0;
}

uint32_t Register(SpriteAtlasRegistry& registry, const fs::path& dir, const std::string& name,
                  std::string& problem) {
  int w = 0, h = 0;
  if (!PngSize(dir / (name + ".png"), w, h)) {
    problem = "atlas " + name + ": its picture is missing or not a PNG";
    return 0;
  }
  std::ifstream in(dir / (name + ".atlas"));
  std::ostringstream text;
  text << in.rdbuf();
  try {
    return registry.AddAtlas(name, w, h, text.str());
  } catch (const std::exception& e) {
    problem = e.what();
    return 0;
  }
}

bool RegisterIndexes(SpriteAtlasRegistry& registry, const fs::path& dir) {
  for (const std::string& name : Names(dir)) {
    std::string problem;
    if (!Register(registry, dir, name, problem)) {
      std::fprintf(stderr, "%s\n", problem.c_str());
      // Stops at the first broken atlas; those registered before it stay in the registry.
      return false;
    }
  }
  return true;
}
}  // namespace AtlasFiles
