// What the screens after a run do to the profile, once for the game's result and ending
// screens and for the simulator: the result screen clears the saved run (a restart never
// resumes a finished run) and, after a victory, unlocks the islanders the raised win count
// opens; leaving an ending marks it as seen.
#pragma once

#include <vector>

#include "common/Enums.h"

class PlayerDataManager;
class PlayingDataSaveManager;
class UserDataManager;

namespace RunResult {
// The result screen's start. Returns the ids of the islanders this win unlocked (a victory or
// the real ending, which banks a win too), in id order; none after a loss or when every
// islander was already unlocked.
std::vector<int> OpenResultScreen(const PlayerDataManager& outcome, UserDataManager& userData,
                                  PlayingDataSaveManager& saveMng);
// The ending shown (NONE: nothing to mark) is stored as seen.
void MarkEndingSeen(eEndingType ending, UserDataManager& userData);
// An ending that was reached but never seen to its end (the program closed during its poster,
// on the result screen or in the ending scene): every clue found and the real ending not
// shown, or every islander opened and the normal ending not shown. The real ending first;
// NONE when nothing waits. The title offers it.
eEndingType PendingEnding(const UserDataManager& userData);
}  // namespace RunResult
