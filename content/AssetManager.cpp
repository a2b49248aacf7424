#include "content/AssetManager.h"

#include <algorithm>

void AssetManager::Renew() {
  loadSpritePathDic.clear();
  // Paths or sprites beyond the shorter list are left out; a path listed twice keeps its last
  // sprite.
  const std::size_t n = std::min(spritePathList.size(), spriteList.size());
  for (std::size_t i = 0; i < n; ++i) loadSpritePathDic[spritePathList[i]] = spriteList[i];
}

SpriteHandle AssetManager::LoadSprite(std::string_view path) const {
  auto it = loadSpritePathDic.find(std::string(path));
  if (it == loadSpritePathDic.end()) return {};
  if (onLoadSprite) onLoadSprite(it->second);
  return it->second;
}
