#include "tools/art/UiArt.h"

#include "tools/art/SpriteSheet.h"

namespace UiArt {
bool Write(const std::filesystem::path&) {
  return true;
}
}  // namespace UiArt
