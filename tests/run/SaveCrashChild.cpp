// Saves run after run into a profile store until it is killed: save k follows from k, and
// k is printed once Save() has returned. Starts after the save the store already holds.
#include <cstdio>

#include "common/UniformRandom.h"
#include "persistence/PlayingDataSaveManager.h"
#include "persistence/ProfileStore.h"
#include "persistence/UserDataManager.h"
#include "run/CharacterManager.h"
#include "run/PlayerDataManager.h"
#include "support/SavedRunPattern.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: save_crash_child DATA_DIR\n");
    return 2;
  }
  ProfileStore store(argv[1]);
  UserDataManager userData(store, nullptr);
  PlayerDataManager playerData;
  PlayingDataSaveManager saveMng(store, userData, playerData);
  UniformRandom random(1);
  CharacterManager cast(userData, random);
  saveMng.Init();
  saveMng.Load();
  for (int k = playerData.dayCnt + 1;; ++k) {
    SavedRunPattern::Fill(k, playerData, cast, saveMng);
    saveMng.Save();
    std::printf("%d\n", k);
    std::fflush(stdout);
  }
}
