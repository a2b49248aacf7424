// A whole run on small hand-made tables: the real turn loop, an in-memory profile and the
// headless table that plays the cards.
#pragma once

#include <memory>
#include <vector>

#include "app/sim/HeadlessTable.h"
#include "common/UniformRandom.h"
#include "content/ParseDataManager.h"
#include "persistence/MemoryKeyValueStore.h"
#include "persistence/PlayingDataSaveManager.h"
#include "persistence/UserDataManager.h"
#include "run/PlayerDataManager.h"
#include "support/TableFixtures.h"

struct ProfileSetup {
  int wins = 1;  // >= 1: no introduction, a random opening
  bool tutorialSeen = true;
  std::vector<int> foundClues;
};

// Tables: the given situation rows, characters 0..102, clues 0..23.
std::unique_ptr<ParseDataManager> MakeTables(const std::vector<SituationRowSpec>& rows);

// Packs of plain forward talks for the given characters: `packs` packs of `talks` talks each.
std::vector<SituationRowSpec> PlainPacks(const std::vector<int>& characters, int packs, int talks,
                                         int firstId = 100);

class RunFixture {
 public:
  RunFixture(const std::vector<SituationRowSpec>& rows, const ProfileSetup& profile = {},
             uint64_t seed = 1);

  // The process-wide objects again, as after a restart of the app (the store is kept).
  void Restart();
  // Answers until the card is of the kind (or the run ends); returns false if it never came.
  bool AnswerUntil(eCardType kind, eCardChoiceStateType side = TYPE_CHOICESSTATE_LEFT,
                   int limit = 1000);

  const DealtCard& card() const { return *table->card(); }
  SituationLocation cardLocation() const { return table->card()->situation->situationLocation; }
  RunSession& session() { return table->session(); }

  std::unique_ptr<ParseDataManager> tables;
  MemoryKeyValueStore store;
  UniformRandom random;
  std::unique_ptr<UserDataManager> userData;
  std::unique_ptr<PlayerDataManager> playerData;
  std::unique_ptr<PlayingDataSaveManager> saveMng;
  std::unique_ptr<HeadlessTable> table;
};
