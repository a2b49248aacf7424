// Saves run after run into a profile store until it is killed: save k follows from k, and
// k is printed once Save() has returned. Starts after the save the store already holds.
#include <cstdio>

#include "persistence/PlayingDataSaveManager.h"
#include "persistence/ProfileStore.h"
#include "support/SavedRunPattern.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: save_crash_child DATA_DIR\n");
    return 2;
  }
  ProfileStore store(argv[1]);
  PlayingDataSaveManager saveMng(store);
  saveMng.Init();
  for (int k = saveMng.Load().dayCnt + 1;; ++k) {
    saveMng.Save(SavedRunPattern::Make(k));
    std::printf("%d\n", k);
    std::fflush(stdout);
  }
}
