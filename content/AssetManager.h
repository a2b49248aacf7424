// The registry of pictures loaded by path: card backgrounds under "CardBackGround/img_" + n,
// clue pictures under "CardBackGround/img_clue_card_" + id. The scene fills the two lists;
// Renew() builds the map from them.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "common/SpriteHandle.h"

class AssetManager {
 public:
  // Empties the map and fills it from the two lists, index by index.
  void Renew();
  // The registered sprite, or an empty handle when the path is not registered.
  SpriteHandle LoadSprite(std::string_view path) const;

  std::vector<std::string> spritePathList;
  std::vector<SpriteHandle> spriteList;
  std::unordered_map<std::string, SpriteHandle> loadSpritePathDic;
  // Told of every sprite handed out, so its picture can start loading before it is drawn.
  std::function<void(SpriteHandle)> onLoadSprite;

  // Atlases by engine id (0: none); part sprites are looked up by name in characterAtlas.
  uint32_t characterAtlas = 0;
  uint32_t inGameUiAtlas = 0;
  uint32_t otherUiAtlas = 0;
};
