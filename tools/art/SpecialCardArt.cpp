/*
 * Writes no pictures: it ignores the folder and reports success.
 */
#include "tools/art/SpecialCardArt.h"

#include "tools/art/SpriteSheet.h"

namespace SpecialCardArt {
bool Write(const std::filesystem::path&) {
  return true;
}
}  // namespace SpecialCardArt
