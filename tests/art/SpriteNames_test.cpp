// Every sprite the game can ask for is in the atlases the build drew. The list is derived
// from the part counts and the names the screens use, not read from the atlases.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/ItemStatic.h"
#include "content/ResourcePathUtill.h"
#include "engine/core/AtlasFiles.h"
#include "engine/core/SpriteAtlas.h"

namespace {
struct Atlases {
  Atlases() { ok = AtlasFiles::RegisterIndexes(registry, LI_ATLAS_DIR); }
  // True when some atlas whose name starts with prefix holds the sprite.
  bool Has(const std::string& prefix, const std::string& sprite) const {
    for (const std::string& name : AtlasFiles::Names(LI_ATLAS_DIR))
      if (name.rfind(prefix, 0) == 0 && registry.Find(registry.AtlasId(name), sprite)) return true;
    return false;
  }
  SpriteAtlasRegistry registry;
  bool ok = false;
};

const Atlases& Drawn() {
  static const Atlases atlases;
  return atlases;
}

TEST(SpriteNames, EveryCharacterPartVariant) {
  ASSERT_TRUE(Drawn().ok);
  std::vector<std::string> missing;
  for (int t = TYPE_CHARACTERPART_BODY; t <= TYPE_CHARACTERPART_WHOLEBODYCLOTHES; ++t) {
    const auto type = static_cast<eCharacterPartType>(t);
    const int count = ItemStatic::GetCharacterPartMaxCnt(type);
    const bool fixed = type == TYPE_CHARACTERPART_BODY || type == TYPE_CHARACTERPART_HEAD;
    for (int index = fixed ? 0 : 1; index < (fixed ? 1 : count); ++index) {
      const std::string name = ResourcePathUtill::GetCharacterPart(type, index);
      if (!Drawn().Has("character", name)) missing.push_back(name);
    }
  }
  EXPECT_TRUE(missing.empty()) << missing.size() << " missing, first " << missing.front();
}

TEST(SpriteNames, EveryCardPicture) {
  ASSERT_TRUE(Drawn().ok);
  // The card's frame shares a sheet; every picture is an atlas of its own.
  for (const char* name : {"card_back", "card_back_stack", "img_speech_balloon", "img_die_cross"})
    EXPECT_TRUE(Drawn().Has("cards", name)) << name;
  std::vector<std::string> names = {"img_item_Magnifying Glass", "img_item_rebirth",
                                    "img_item_buff", "img_back_0"};
  for (int i = 1; i <= 23; ++i) names.push_back("img_" + std::to_string(i));
  for (int i = 1; i <= 3; ++i) names.push_back("img_tuto_" + std::to_string(i));
  for (int i = 0; i < 24; ++i) names.push_back("img_clue_card_" + std::to_string(i));
  for (int i = 0; i < 4; ++i) names.push_back("img_gameover_" + std::to_string(i));
  for (const std::string& name : names)
    EXPECT_TRUE(Drawn().Has(AtlasFiles::PictureAtlasName(name), name)) << name;
}

TEST(SpriteNames, EveryInterfaceSprite) {
  ASSERT_TRUE(Drawn().ok);
  std::vector<std::string> names = {"btn_sound_on",    "btn_sound_off",   "btn_sfx_on",
                                    "btn_sfx_off",     "btn_keypoint",    "img_key_bg",
                                    "img_trophy",      "img_halo",        "img_ending_normal",
                                    "img_ending_real", "img_title_logo",  "img_app_icon",
                                    "img_advice_dot",  "btn_setting_bar", "btn_setting_bar_down"};
  for (const char* tab : {"btn_face", "btn_hair", "btn_top", "btn_bot", "btn_wholebodyclothes"}) {
    names.push_back(tab);
    names.push_back(std::string(tab) + "_prs");
  }
  for (const char* gauge : {"food", "mental", "talk", "health"}) {
    names.push_back(std::string("icon_") + gauge);
    names.push_back(std::string("icon_") + gauge + "_fill");
    names.push_back(std::string("icon_") + gauge + "_halo");
  }
  for (int i = 0; i < 7; ++i) names.push_back("img_result_" + std::to_string(i));
  for (const std::string& name : names) EXPECT_TRUE(Drawn().Has("ui", name)) << name;
}

// A flipped sprite mirrors its pixels inside the rectangle while the rectangle stays placed by
// the pivot, and a card's shadow is centred on the card: both hold only when the pivot is the
// rectangle's centre and the rectangle is the whole frame the art was drawn in.
TEST(SpriteNames, MirroredAndCardCentredSpritesKeepTheirFrame) {
  ASSERT_TRUE(Drawn().ok);
  struct Frame {
    const char* atlas;
    const char* sprite;
    int w, h;
  };
  for (const Frame& f : {Frame{"cards_frame", "img_speech_balloon", 725, 300}}) {
    const SpriteInfo* info =
        Drawn().registry.Info(Drawn().registry.Find(Drawn().registry.AtlasId(f.atlas), f.sprite));
    ASSERT_NE(info, nullptr) << f.sprite;
    EXPECT_EQ(info->w, f.w) << f.sprite;
    EXPECT_EQ(info->h, f.h) << f.sprite;
    EXPECT_NEAR(info->pivot.x, 0.5f, 1e-4f) << f.sprite;
    EXPECT_NEAR(info->pivot.y, 0.5f, 1e-4f) << f.sprite;
  }
}
}  // namespace
