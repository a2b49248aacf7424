// Enumerations shared by the tables, the run and the stores. Their numbers are stored in the
// XML tables and in the profile store, so they never change.
#pragma once

#include <cstdint>

enum eStateType : int32_t {
  TYPE_STATE_FOOD = 0,
  TYPE_STATE_MENTAL = 1,
  TYPE_STATE_TALK = 2,
  TYPE_STATE_HEALTH = 3,
};

enum eCardType : int32_t {
  TYPE_CARD_PLAYING = 0,
  TYPE_CARD_NPCDIE = 1,
  TYPE_CARD_MAGICITEM = 2,
  TYPE_CARD_GAMEOVER = 3,
  TYPE_CARD_CLUEITEM = 4,
  TYPE_CARD_ENDING = 5,
};

enum eCardChoiceStateType : int32_t {
  TYPE_CHOICESSTATE_NONE = 0,
  TYPE_CHOICESSTATE_LEFT = 1,
  TYPE_CHOICESSTATE_RIGHT = 2,
};

enum eMagicItemCardType : int32_t {
  TYPE_MAGICITEMCARD_GOLDMAGNIFYINGGLASS = 0,
  TYPE_MAGICITEMCARD_REBIRTH = 1,
  TYPE_MAGICITEMCARD_BUFF = 2,
};

enum eCharacterPartType : int32_t {
  TYPE_CHARACTERPART_BODY = 0,
  TYPE_CHARACTERPART_HEAD = 1,
  TYPE_CHARACTERPART_SHOES = 2,
  TYPE_CHARACTERPART_EYE = 3,
  TYPE_CHARACTERPART_EYEBROW = 4,
  TYPE_CHARACTERPART_HAIR = 5,
  TYPE_CHARACTERPART_MOUSE = 6,  // the mouth
  TYPE_CHARACTERPART_BOTCLOTHES = 7,
  TYPE_CHARACTERPART_TOPCLOTHES = 8,
  TYPE_CHARACTERPART_COAT = 9,
  TYPE_CHARACTERPART_WHOLEBODYCLOTHES = 10,
};

enum eCharacterType : int32_t {
  TYPE_CHARACTER_NONE = 0,
  TYPE_CHARACTER_PLAYER = 1,
  TYPE_CHARACTER_NPC = 2,
  TYPE_CHARACTER_RANDOMOPPA = 3,
  TYPE_CHARACTER_RANDOMUNNIE = 4,
};

enum eGenderType : int32_t {
  TYPE_GENDER_UNNIE = 0,
  TYPE_GENDER_OPPA = 1,
};

enum eSituationType : int32_t {
  TYPE_SITUATION_NORMAL = 0,
  TYPE_SITUATION_CLUEROUTE = 1,
};

enum eSituationTableType : int32_t {
  TYPE_SITUATIONDATA_TEST = 0,
  TYPE_SITUATIONDATA_TEST2 = 1,
  TYPE_SITUATIONDATA_FANSIGN = 2,
};

enum eGameOverType : int32_t {
  TYPE_GAMEOVER_FOOD_UNDER = 0,
  TYPE_GAMEOVER_MENTAL_UNDER = 1,
  TYPE_GAMEOVER_TALK_UNDER = 2,
  TYPE_GAMEOVER_HEALTH_UNDER = 3,
};

enum eEndingType : int32_t {
  TYPE_ENDING_NONE = 0,
  TYPE_ENDING_NORMAL = 1,
  TYPE_ENDING_REAL = 2,
};

// The four gauges in the order every walk over them uses.
inline constexpr eStateType kStateOrder[4] = {TYPE_STATE_FOOD, TYPE_STATE_MENTAL, TYPE_STATE_TALK,
                                              TYPE_STATE_HEALTH};

// Member names as stored in profile keys ("playingdata_state_TYPE_STATE_FOOD").
const char* StateTypeMemberName(eStateType type);
const char* CharacterPartTypeMemberName(eCharacterPartType type);
