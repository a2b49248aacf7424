#include "tools/art/SceneCardArt.h"

#include "tools/art/SpriteSheet.h"

namespace SceneCardArt {
bool Write(const std::filesystem::path&) {
  return true;
}
}  // namespace SceneCardArt
