// Game-wide constants.
#pragma once

namespace CommonConfig {
inline constexpr float PIXELSPERUNIT = 100.0f;  // pixels per world unit
inline constexpr int MAX_STATE_CNT = 4;
inline constexpr float MAX_STATE_NUM = 100.0f;
inline constexpr int MAX_CHARACTERPART_CNT = 11;
inline constexpr int MAX_BGTYPE_CNT = 24;
inline constexpr int MAX_CLUE_CNT = 24;
inline constexpr int MAX_CHARACTER_CNT = 100;
inline constexpr int BASIC_UNLOCKCHARACTER_NUM = 10;
inline constexpr int WINCNT_UNLOCKCHARACTER_NUM = 10;
inline constexpr int DAYCHANGE_STATEDOWN_NUM = -1;

// Character ids: 0 tutorial guide, 1 introduction speaker, 2..101 islanders, 102 credits closer.
inline constexpr int FIRST_ISLANDER_ID = 2;
inline constexpr int LAST_ISLANDER_ID = 101;
inline constexpr int LAST_TABLE_CHARACTER_ID = 102;
}  // namespace CommonConfig
