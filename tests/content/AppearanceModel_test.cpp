/*
 * Pins down the appearance side of the content code: how many variants each character part has,
 * how indexes become sprite names, how colours convert, and how a character and the sprite
 * registry keep their data. The first tests call static helpers with fixed inputs, while the later
 * ones change an object and read it back. The character round trip goes through an in-memory
 * store, so saving has to come before loading under the same prefix. The registry test likewise
 * fills two parallel lists and calls Renew before it looks anything up.
 */
#include <gtest/gtest.h>

#include <set>

#include "common/UniformRandom.h"
#include "content/AssetManager.h"
#include "content/CharacterInformation.h"
#include "content/CharacterUtils.h"
#include "content/ItemStatic.h"
#include "content/ResourcePathUtill.h"
#include "content/Statics.h"
#include "content/TypeStringUtill.h"
#include "persistence/MemoryKeyValueStore.h"

namespace {
TEST(AppearanceModel, PartCountsNamesAndChangeability) {
  struct Case {
    eCharacterPartType type;
    int count;
    const char* lastSprite;
    bool changeable;
  };
  // Indexes start at 0, so the last sprite's suffix is one less than the count: 43 top clothes end
  // at topclothes_42, and a count of 1 leaves only index 0. Body and head, the parts with one
  // variant, are also the ones that can't be changed.
  const Case cases[] = {
      {TYPE_CHARACTERPART_BODY, 1, "body_0", false},
      {TYPE_CHARACTERPART_HEAD, 1, "head_0", false},
      {TYPE_CHARACTERPART_SHOES, 31, "shoes_30", true},
      {TYPE_CHARACTERPART_EYE, 31, "eye_30", true},
      {TYPE_CHARACTERPART_EYEBROW, 31, "eyebrow_30", true},
      {TYPE_CHARACTERPART_HAIR, 31, "hair_30", true},
      {TYPE_CHARACTERPART_MOUSE, 31, "mouse_30", true},
      {TYPE_CHARACTERPART_BOTCLOTHES, 31, "botclothes_30", true},
      {TYPE_CHARACTERPART_TOPCLOTHES, 43, "topclothes_42", true},
      {TYPE_CHARACTERPART_COAT, 31, "coat_30", true},
      {TYPE_CHARACTERPART_WHOLEBODYCLOTHES, 16, "wholebodyclothes_15", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ItemStatic::GetCharacterPartMaxCnt(c.type), c.count) << c.type;
    EXPECT_EQ(ResourcePathUtill::GetCharacterPart(c.type, c.count - 1), c.lastSprite);
    EXPECT_EQ(CharacterUtils::GetIsPossibleChangePart(c.type), c.changeable) << c.type;
  }
  // The table above covers eleven part types, and the value 11 lies outside them. Such a value
  // gives a count of 0 and an empty name instead of an error.
  EXPECT_EQ(ItemStatic::GetCharacterPartMaxCnt(static_cast<eCharacterPartType>(11)), 0);
  EXPECT_EQ(TypeStringUtill::GetCharacterPartTypeStr(static_cast<eCharacterPartType>(11)), "");
  EXPECT_EQ(ResourcePathUtill::GetCharacterPartSkin(TYPE_CHARACTERPART_HAIR, 12), "hair_12_skin");
  EXPECT_TRUE(ItemStatic::GetIsTopClothes(TYPE_CHARACTERPART_COAT));
  EXPECT_TRUE(ItemStatic::GetIsTopClothes(TYPE_CHARACTERPART_TOPCLOTHES));
  EXPECT_FALSE(ItemStatic::GetIsTopClothes(TYPE_CHARACTERPART_BOTCLOTHES));
}

TEST(AppearanceModel, TableNames) {
  EXPECT_EQ(TypeStringUtill::GetSituationDataTypeStr(TYPE_SITUATIONDATA_TEST), "test");
  EXPECT_EQ(TypeStringUtill::GetSituationDataTypeStr(TYPE_SITUATIONDATA_TEST2), "test2");
  EXPECT_EQ(TypeStringUtill::GetSituationDataTypeStr(TYPE_SITUATIONDATA_FANSIGN), "event_fansign");
  EXPECT_EQ(TypeStringUtill::GetSituationDataTypeStr(static_cast<eSituationTableType>(3)), "");
}

TEST(Statics, ColourConversions) {
  // The fourth argument doesn't reach the result: 0 goes in and alpha still comes out as 1.
  EXPECT_EQ(Statics::TransFloatRGB(255, 0, 0, 0), (Color{1, 0, 0, 1}));
  // Alpha is taken from the fifth argument, 51 / 255 = 0.2, and the 9 in fourth place appears
  // nowhere in the result.
  EXPECT_EQ(Statics::TransFloatRGBA(255, 0, 51, 9, 51), (Color{1, 0, 0.2f, 0.2f}));
  // Cut toward zero, not rounded: just below 255 gives 254.
  EXPECT_EQ(Statics::TransIntRGB(0.9999f, 0.5f, 1.0f, 0.3f), (Color{254, 127, 255, 1}));
  // Because the way back cuts toward zero, a quotient that landed slightly low would lose a whole
  // step, such as 200 turning into 199. Running all 256 values shows that none of them does.
  for (int v = 0; v < 256; ++v) {
    const Color c = Statics::TransFloatRGB(v, v, v, 1);
    EXPECT_EQ(Statics::TransIntRGB(c).r, v) << "round trip of " << v;
  }
}

TEST(CharacterInformation, InitDefaults) {
  CharacterInformation c;
  c.name = "x";
  c.partInfoDic[TYPE_CHARACTERPART_HAIR] = 9;
  c.Init();
  EXPECT_EQ(c.name, "null");
  EXPECT_EQ(c.type, TYPE_CHARACTER_NPC);
  EXPECT_EQ(c.playerPrefsName, "null");
  EXPECT_EQ(c.GetPart(TYPE_CHARACTERPART_HAIR), 0);
  // Init leaves an entry for each of the eleven part types, not just for the one set above.
  EXPECT_EQ(c.partInfoDic.size(), 11u);
  EXPECT_EQ(c.skinColor, (Color{254, 226, 220, 1}));  // not divided by 255
  EXPECT_EQ(c.hairColor, (Color{255, 255, 255, 1}));
}

TEST(CharacterInformation, RandomColoursComeFromThePalettes) {
  // A fixed seed makes the draws repeat from run to run. 2000 draws over 19 and 16 colours come to
  // more than a hundred per colour on average, which is why the exact palette sizes can be
  // expected below.
  UniformRandom random(5);
  std::set<std::tuple<float, float, float>> skins, hairs;
  for (int i = 0; i < 2000; ++i) {
    const Color s = CharacterInformation::GetRandomSkinColor(random);
    const Color h = CharacterInformation::GetRandomHairColor(random);
    EXPECT_EQ(s.a, 1.0f);
    skins.insert({s.r, s.g, s.b});
    hairs.insert({h.r, h.g, h.b});
  }
  EXPECT_EQ(skins.size(), 19u);
  EXPECT_EQ(hairs.size(), 16u);
  // The set compares floats exactly, so the expected value has to be built with the same division
  // by 255.0f.
  EXPECT_TRUE(skins.count({62 / 255.0f, 47 / 255.0f, 36 / 255.0f}));
  EXPECT_TRUE(hairs.count({68 / 255.0f, 72 / 255.0f, 96 / 255.0f}));
}

TEST(CharacterInformation, StoredCharacterRoundTrip) {
  MemoryKeyValueStore store;
  CharacterInformation made;
  made.name = "해변 소녀";
  made.type = TYPE_CHARACTER_PLAYER;
  made.genderType = TYPE_GENDER_OPPA;
  made.partInfoDic[TYPE_CHARACTERPART_HAIR] = 12;
  made.partInfoDic[TYPE_CHARACTERPART_TOPCLOTHES] = 42;
  made.skinColor = Statics::TransFloatRGB(191, 132, 112, 1);
  made.hairColor = Statics::TransFloatRGB(250, 91, 127, 1);
  made.keyCost = 7;  // not part of the stored format
  made.SaveToProfileStore(store, kNowPlayCharacterInfoPrefix);
  // Saving also changes the object itself: it remembers the prefix it was stored under.
  EXPECT_EQ(made.playerPrefsName, "nowplay_characterinfo");
  // The bare prefix is a key of its own and holds 1 after a save; the fields sit under the prefix
  // plus a suffix.
  EXPECT_EQ(store.GetInt("nowplay_characterinfo"), 1);
  EXPECT_EQ(store.GetInt("nowplay_characterinfo_TYPE_CHARACTERPART_HAIR"), 12);
  EXPECT_EQ(store.GetString("nowplay_characterinfo_name"), "해변 소녀");

  CharacterInformation loaded;
  loaded.LoadFromProfileStore(store, kNowPlayCharacterInfoPrefix);
  EXPECT_EQ(loaded.name, made.name);
  EXPECT_EQ(loaded.type, made.type);
  EXPECT_EQ(loaded.genderType, made.genderType);
  EXPECT_TRUE(loaded.partInfoDic == made.partInfoDic);
  EXPECT_EQ(loaded.skinColor, made.skinColor);
  EXPECT_EQ(loaded.hairColor, made.hairColor);
  EXPECT_EQ(loaded.keyCost, 0);
  EXPECT_EQ(loaded.playerPrefsName, "nowplay_characterinfo");

  // Nothing was saved under this prefix, so loading must leave the object as it was, including the
  // playerPrefsName that a successful load would have set.
  CharacterInformation untouched;
  untouched.name = "그대로";
  untouched.LoadFromProfileStore(store, "other_prefix");
  EXPECT_EQ(untouched.name, "그대로");
  EXPECT_EQ(untouched.playerPrefsName, "null");
}

TEST(AssetManager, RegistryByPath) {
  AssetManager assets;
  // Paths and handles are paired by position, so both lists must keep the same length and order.
  // The second path therefore finds the second handle, {1, 9}.
  assets.spritePathList = {"CardBackGround/img_1", "CardBackGround/img_clue_card_0"};
  assets.spriteList = {SpriteHandle{1, 4}, SpriteHandle{1, 9}};
  assets.Renew();
  EXPECT_EQ(assets.LoadSprite("CardBackGround/img_clue_card_0"), (SpriteHandle{1, 9}));
  EXPECT_FALSE(assets.LoadSprite("CardBackGround/img_2"));
  // Renew has to drop earlier entries as well as add new ones; otherwise img_1 would still be
  // found here.
  assets.spritePathList.clear();
  assets.spriteList.clear();
  assets.Renew();
  EXPECT_FALSE(assets.LoadSprite("CardBackGround/img_1"));
}
}  // namespace
