// The one place where the screens read how much the player has collected. Every figure is
// counted from the profile's unlock maps as they stand (never a count taken when the profile
// was loaded) and rounded down in integers, so no screen shows a different number.
#pragma once

class UserDataManager;

namespace CollectionProgress {
// Islanders every player has from the start; the character rate counts the rest.
inline constexpr int kStartingCharacters = 10;

int UnlockedCharacters(const UserDataManager& profile);
int AllCharacters(const UserDataManager& profile);
int UnlockedClues(const UserDataManager& profile);
int AllClues(const UserDataManager& profile);

// floor(100 * (unlocked - 10) / (all - 10)), 0 to 100.
int CharacterPercent(const UserDataManager& profile);
// floor(100 * unlocked / all), 0 to 100.
int CluePercent(const UserDataManager& profile);
// Clues and characters weigh half each: floor(50 * clues + 50 * characters), 0 to 100.
int OverallPercent(const UserDataManager& profile);
}  // namespace CollectionProgress
