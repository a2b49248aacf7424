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
// The result screen's start. Returns the ids of the islanders this victory unlocked, in id
// order (none after a loss or when every islander was already unlocked).
std::vector<int> OpenResultScreen(const PlayerDataManager& outcome, UserDataManager& userData,
                                  PlayingDataSaveManager& saveMng);
// The ending shown (NONE: nothing to mark) is stored as seen.
void MarkEndingSeen(eEndingType ending, UserDataManager& userData);
}  // namespace RunResult
