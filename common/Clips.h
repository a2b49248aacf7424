/*
 * Gives each sound clip's name as a compile-time constant, so that callers such as the cards pass
 * an identifier the compiler checks instead of a loose string. A mistyped identifier fails to
 * build, while a wrong value would not.
 */
#pragma once

#include <string_view>

// Names of the sound clips.
namespace Clips {
// Each value repeats its identifier exactly, including upper and lower case.
inline constexpr std::string_view title_Bgm = "title_Bgm";
inline constexpr std::string_view gamescene_Bgm = "gamescene_Bgm";
inline constexpr std::string_view credit_Bgm = "credit_Bgm";
inline constexpr std::string_view clear_sfx = "clear_sfx";
inline constexpr std::string_view gameover_sfx = "gameover_sfx";
inline constexpr std::string_view click_sfx = "click_sfx";
inline constexpr std::string_view cardSelect_sfx = "cardSelect_sfx";
inline constexpr std::string_view cardChoice_sfx = "cardChoice_sfx";
inline constexpr std::string_view dieCard_sfx = "dieCard_sfx";
inline constexpr std::string_view getclue_sfx = "getclue_sfx";
inline constexpr std::string_view keylock_sfx = "keylock_sfx";
inline constexpr std::string_view keyunlock_sfx = "keyunlock_sfx";
}  // namespace Clips
