/*
 * Holds a character's defaults, draws random skin and hair tints from two fixed palettes, and
 * keeps the record as separate keys in a key-value store. Saving and loading share one key scheme:
 * the bare prefix is a marker, and each stored value sits under the prefix plus a suffix. Loading
 * tests the marker first, so a prefix that was not saved changes nothing. The id, key cost,
 * introduction, closing talk, special flag and tint alphas are not stored and keep their current
 * values across a load.
 */
#include "content/CharacterInformation.h"

#include <array>
#include <string>

#include "common/KeyValueStore.h"
#include "common/UniformRandom.h"
#include "content/Statics.h"

namespace {
struct Rgb {
  int r, g, b;
};

constexpr std::array<Rgb, 19> kSkinColors = {{
    {254, 233, 228}, {243, 218, 213}, {240, 215, 210}, {255, 223, 217}, {255, 217, 217},
    {246, 215, 207}, {246, 219, 207}, {242, 207, 183}, {236, 207, 193}, {233, 198, 181},
    {233, 202, 180}, {235, 191, 176}, {229, 181, 164}, {222, 174, 157}, {191, 132, 112},
    {191, 145, 112}, {119, 87, 63},   {165, 134, 112}, {62, 47, 36},
}};

constexpr std::array<Rgb, 16> kHairColors = {{
    {52, 52, 52},
    {205, 205, 205},
    {238, 222, 200},
    {235, 169, 101},
    {130, 101, 83},
    {101, 85, 77},
    {46, 51, 60},
    {167, 41, 41},
    {231, 116, 127},
    {250, 91, 127},
    {103, 171, 164},
    {127, 96, 47},
    {238, 137, 43},
    {187, 211, 237},
    {243, 185, 62},
    {68, 72, 96},
}};

template <std::size_t N>
Color Pick(const std::array<Rgb, N>& palette, UniformRandom& random) {
  // The palette size itself is passed as the upper bound, so the index stays inside the array only
  // while Range excludes that bound.
  const Rgb& c = palette[static_cast<std::size_t>(random.Range(0, static_cast<int>(N)))];
  return Statics::TransFloatRGB(static_cast<float>(c.r), static_cast<float>(c.g),
                                static_cast<float>(c.b), 1.0f);
}

std::string Key(std::string_view prefix, std::string_view suffix) {
  std::string key(prefix);
  key += suffix;
  return key;
}
}  // namespace

void CharacterInformation::Init() {
  id = 0;
  keyCost = 0;
  type = TYPE_CHARACTER_NPC;
  genderType = TYPE_GENDER_UNNIE;
  name = "null";
  introduceStr = "null";
  playerPrefsName = "null";
  isSpecial = false;
  partInfoDic.Clear();
  // Gives each part an entry, so that a save writes a key for every part even if none was chosen.
  // The loop needs the enum values from BODY to WHOLEBODYCLOTHES to be consecutive.
  for (int part = TYPE_CHARACTERPART_BODY; part <= TYPE_CHARACTERPART_WHOLEBODYCLOTHES; ++part)
    partInfoDic[static_cast<eCharacterPartType>(part)] = 0;
  // Taken as they are, not divided by 255: only records that nothing fills keep these.
  skinColor = {254.0f, 226.0f, 220.0f, 1.0f};
  hairColor = {255.0f, 255.0f, 255.0f, 1.0f};
}

Color CharacterInformation::GetRandomSkinColor(UniformRandom& random) {
  return Pick(kSkinColors, random);
}

Color CharacterInformation::GetRandomHairColor(UniformRandom& random) {
  return Pick(kHairColors, random);
}

void CharacterInformation::SaveToProfileStore(KeyValueStore& store, std::string_view prefix) {
  // Stays open until the method returns, so all the writes below belong to one batch.
  KeyValueStore::Batch batch(store);
  // The marker that loading checks. With the prefix "nowplay_characterinfo" the next key is
  // "nowplay_characterinfo_type".
  store.SetInt(prefix, 1);
  store.SetInt(Key(prefix, "_type"), type);
  store.SetInt(Key(prefix, "_gendertype"), genderType);
  store.SetString(Key(prefix, "_name"), name);
  for (const auto& [part, index] : partInfoDic)
    store.SetInt(Key(prefix, std::string("_") + CharacterPartTypeMemberName(part)), index);
  store.SetFloat(Key(prefix, "_skincolor_r"), skinColor.r);
  store.SetFloat(Key(prefix, "_skincolor_g"), skinColor.g);
  store.SetFloat(Key(prefix, "_skincolor_b"), skinColor.b);
  store.SetFloat(Key(prefix, "_haircolor_r"), hairColor.r);
  store.SetFloat(Key(prefix, "_haircolor_g"), hairColor.g);
  store.SetFloat(Key(prefix, "_haircolor_b"), hairColor.b);
  playerPrefsName = std::string(prefix);
}

void CharacterInformation::LoadFromProfileStore(KeyValueStore& store, std::string_view prefix) {
  if (store.GetInt(prefix) == 0) return;
  playerPrefsName = std::string(prefix);
  type = static_cast<eCharacterType>(store.GetInt(Key(prefix, "_type")));
  genderType = static_cast<eGenderType>(store.GetInt(Key(prefix, "_gendertype")));
  name = store.GetString(Key(prefix, "_name"));
  // Walks the enum rather than the map, so the parts read do not depend on what the map holds. The
  // key must be built exactly as in saving.
  for (int part = TYPE_CHARACTERPART_BODY; part <= TYPE_CHARACTERPART_WHOLEBODYCLOTHES; ++part) {
    const auto partType = static_cast<eCharacterPartType>(part);
    partInfoDic[partType] =
        store.GetInt(Key(prefix, std::string("_") + CharacterPartTypeMemberName(partType)));
  }
  skinColor.r = store.GetFloat(Key(prefix, "_skincolor_r"));
  skinColor.g = store.GetFloat(Key(prefix, "_skincolor_g"));
  skinColor.b = store.GetFloat(Key(prefix, "_skincolor_b"));
  hairColor.r = store.GetFloat(Key(prefix, "_haircolor_r"));
  hairColor.g = store.GetFloat(Key(prefix, "_haircolor_g"));
  hairColor.b = store.GetFloat(Key(prefix, "_haircolor_b"));
}
