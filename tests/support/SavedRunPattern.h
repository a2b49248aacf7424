// A saved run whose every field follows from one number k, so that a reader can tell a
// complete save from a torn one. Shared by the save-crash child and its test.
#pragma once

#include <string>

class CharacterManager;
class PlayerDataManager;
class PlayingDataSaveManager;

namespace SavedRunPattern {
// Fills the run state and the save manager's fields for k (k >= 1); the cast gets the dead list of
// k.
void Fill(int k, PlayerDataManager& playerData, CharacterManager& cast,
          PlayingDataSaveManager& saveMng);
// Empty when the loaded run is exactly save k; otherwise what differs.
std::string Mismatch(int k, const PlayerDataManager& playerData,
                     const PlayingDataSaveManager& saveMng);
}  // namespace SavedRunPattern
