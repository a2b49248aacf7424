// A character's identity and appearance: eleven part indices and two tints.
#pragma once

#include <string>
#include <string_view>

#include "common/Color.h"
#include "common/Enums.h"
#include "common/InlineEnumMap.h"

class KeyValueStore;
class UniformRandom;

using PartIndexMap = InlineEnumMap<eCharacterPartType, int, 11>;

class CharacterInformation {
 public:
  CharacterInformation() { Init(); }

  void Init();

  static Color GetRandomSkinColor(UniformRandom& random);
  static Color GetRandomHairColor(UniformRandom& random);

  // Stores the record under the key prefix and remembers the prefix in playerPrefsName.
  void SaveToProfileStore(KeyValueStore& store, std::string_view prefix);
  // Reads a record stored under the prefix; changes nothing when the marker key reads 0.
  void LoadFromProfileStore(KeyValueStore& store, std::string_view prefix);

  int GetPart(eCharacterPartType part) const { return partInfoDic.Get(part); }

  int id = 0;
  int keyCost = 0;
  eCharacterType type = TYPE_CHARACTER_NPC;
  eGenderType genderType = TYPE_GENDER_UNNIE;
  std::string name;
  std::string introduceStr;
  std::string closingTalk;
  std::string playerPrefsName;
  bool isSpecial = false;
  PartIndexMap partInfoDic;
  Color skinColor;
  Color hairColor;
};

// The prefix under which the program stores the character being made in the avatar creator.
inline constexpr std::string_view kNowPlayCharacterInfoPrefix = "nowplay_characterinfo";
