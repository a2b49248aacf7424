/*
 * Atlases are kept in the order they were added, and an atlas id is its position plus one, so
 * lookups by id are a bounds check and an index. The text form of AddAtlas parses its lines into
 * sprite records and hands them to the other form, which builds the name index. Find turns a name
 * into a handle, and Info and WorldSize resolve that handle. Atlases are only ever appended, so
 * ids stay valid, but a pointer from Atlas may not survive a later AddAtlas, which can move the
 * storage.
 */
#include "engine/core/SpriteAtlas.h"

#include <sstream>
#include <stdexcept>

uint32_t SpriteAtlasRegistry::AddAtlas(std::string name, int w, int h,
                                       std::vector<SpriteInfo> sprites) {
  AtlasInfo atlas;
  atlas.id = static_cast<uint32_t>(atlases_.size() + 1);
  atlas.name = std::move(name);
  atlas.textureWidth = w;
  atlas.textureHeight = h;
  for (SpriteInfo& s : sprites) {
    // Must come before the record, name included, is moved away. emplace keeps the first entry, so
    // of two sprites with one name Find returns the earlier; the later keeps its index.
    atlas.byName.emplace(s.name, static_cast<uint32_t>(atlas.sprites.size()));
    atlas.sprites.push_back(std::move(s));
  }
  atlases_.push_back(std::move(atlas));
  return atlases_.back().id;
}

// Parsing finishes before anything is registered, so a bad line throws and leaves the registry as
// it was.
uint32_t SpriteAtlasRegistry::AddAtlas(std::string name, int w, int h, std::string_view indexText) {
  std::vector<SpriteInfo> sprites;
  std::istringstream in{std::string(indexText)};
  std::string line;
  int lineNo = 0;
  while (std::getline(in, line)) {
    // Counts blank and comment lines too, so the number in the error matches the text.
    ++lineNo;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    SpriteInfo s;
    std::string rest;
    if (auto tab = line.find('\t'); tab != std::string::npos) {
      s.name = line.substr(0, tab);
      rest = line.substr(tab + 1);
    } else {
      // Without a tab the name ends at the first space. A line with no space leaves no fields and
      // is rejected below.
      auto space = line.find(' ');
      s.name = line.substr(0, space);
      rest = space == std::string::npos ? "" : line.substr(space + 1);
    }
    std::istringstream fields(rest);
    // The rectangle may touch the texture's edge but not pass it: in a texture 256 wide, x = 200
    // allows w = 56 but not 57.
    if (!(fields >> s.x >> s.y >> s.w >> s.h) || s.w <= 0 || s.h <= 0 || s.x < 0 || s.y < 0 ||
        s.x + s.w > w || s.y + s.h > h)
      throw std::runtime_error("atlas " + name + " line " + std::to_string(lineNo) +
                               ": bad sprite \"" + line + "\"");
    float px, py;
    // Both numbers are needed; a single one is ignored and the pivot stays at the centre.
    if (fields >> px >> py) s.pivot = {px, py};
    sprites.push_back(std::move(s));
  }
  return AddAtlas(std::move(name), w, h, std::move(sprites));
}

const AtlasInfo* SpriteAtlasRegistry::Atlas(uint32_t id) const {
  // Id 0, which an empty result of AtlasId gives, and ids past the last atlas yield null.
  return id >= 1 && id <= atlases_.size() ? &atlases_[id - 1] : nullptr;
}

uint32_t SpriteAtlasRegistry::AtlasId(std::string_view name) const {
  for (const AtlasInfo& a : atlases_)
    if (a.name == name) return a.id;
  return 0;
}

SpriteHandle SpriteAtlasRegistry::Find(uint32_t atlasId, std::string_view spriteName) const {
  const AtlasInfo* atlas = Atlas(atlasId);
  if (!atlas) return {};
  auto it = atlas->byName.find(std::string(spriteName));
  return it == atlas->byName.end() ? SpriteHandle{} : SpriteHandle{atlasId, it->second};
}

const SpriteInfo* SpriteAtlasRegistry::Info(SpriteHandle sprite) const {
  const AtlasInfo* atlas = Atlas(sprite.atlasId);
  if (!atlas || sprite.spriteIndex >= atlas->sprites.size()) return nullptr;
  return &atlas->sprites[sprite.spriteIndex];
}

Vec2 SpriteAtlasRegistry::WorldSize(SpriteHandle sprite) const {
  const SpriteInfo* s = Info(sprite);
  if (!s) return {};
  // A sprite of 250 x 50 pixels is 2.5 x 0.5 units.
  return {static_cast<float>(s->w) / kPixelsPerUnit, static_cast<float>(s->h) / kPixelsPerUnit};
}

std::vector<std::string> SpriteAtlasRegistry::AllSpriteNames() const {
  std::vector<std::string> names;
  for (const AtlasInfo& a : atlases_)
    for (const SpriteInfo& s : a.sprites) names.push_back(a.name + "/" + s.name);
  return names;
}
