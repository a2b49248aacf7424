// The packed atlases as a phone takes them: no texture over 4096 on a side, and the title's
// sheet small enough to read before the first interactive frame.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/AtlasFiles.h"

namespace {
struct Size {
  int w = 0, h = 0;
};

Size PngOf(const std::string& atlas) {
  Size s;
  EXPECT_TRUE(AtlasFiles::PngSize(std::string(LI_ATLAS_DIR) + "/" + atlas + ".png", s.w, s.h))
      << atlas;
  return s;
}
}  // namespace

TEST(AtlasSize, EveryAtlasFitsAPhoneTexture) {
  const auto names = AtlasFiles::Names(LI_ATLAS_DIR);
  ASSERT_FALSE(names.empty());
  for (const std::string& name : names) {
    const Size s = PngOf(name);
    EXPECT_LE(s.w, AtlasFiles::kMaxSidePx) << name;
    EXPECT_LE(s.h, AtlasFiles::kMaxSidePx) << name;
  }
}

TEST(AtlasSize, CardPicturesAreOneCardEach) {
  int pictures = 0;
  for (const std::string& name : AtlasFiles::Names(LI_ATLAS_DIR)) {
    if (!AtlasFiles::IsPicture(name)) continue;
    ++pictures;
    const Size s = PngOf(name);
    // One 700 x 980 card with the packer's border, nothing beside it.
    EXPECT_LT(s.w, 2 * 700) << name;
    EXPECT_LT(s.h, 2 * 980) << name;
  }
  EXPECT_GT(pictures, 0);
}

TEST(AtlasSize, TheTitleSheetIsSmall) {
  const Size s = PngOf("ui_title");
  // A few MiB of pixels at most (a large sheet holds 64): read in a few milliseconds.
  EXPECT_LE(static_cast<long>(s.w) * s.h * 4, 8L << 20) << s.w << " x " << s.h;
}
