// One saved run as plain values: what PlayingDataSaveManager writes after every answer and
// reads back on resume. The run fills it from its managers and applies it to them again; the
// store never sees the managers.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "common/Enums.h"
#include "common/UniformRandom.h"
#include "content/SituationLocation.h"

// Where the run stood: the table, the speaker and the situation dealt next.
struct SavedSituation {
  eSituationTableType dataType = TYPE_SITUATIONDATA_TEST;
  int characterId = 0;
  SituationLocation location;

  friend bool operator==(const SavedSituation&, const SavedSituation&) = default;
};

struct SavedRun {
  std::array<int, 4> gauges{};  // in kStateOrder: FOOD, MENTAL, TALK, HEALTH
  int dayCnt = 0;
  int nextDieDay = 0;
  int goldMagnifyingGlassCnt = 0;
  int rebirthCnt = 0;
  int getKeyNum = 0;
  bool isDayUpCancle = false;

  SavedSituation saveSituationData;  // the card dealt after the last answer
  eCardChoiceStateType saveLastCardChoiceType = TYPE_CHOICESSTATE_NONE;
  SituationLocation beforeSituationLocation;  // the card that answer was given to
  std::vector<int> dieCharacterList;          // islander ids, in order of death
  // The random source as it stood before the decision that followed the answer (which islander
  // dies, whether an item comes, whether a key drops): a restart takes the same decision.
  // All zero: not stored (a save from an older version).
  UniformRandom::State randomState{};
  // Set by the load when the stored keys cannot make a record (never stored).
  std::string unreadable;

  friend bool operator==(const SavedRun&, const SavedRun&) = default;
};

// One line for logs and scripts: "next=<cate>,<pack>,<talk> speaker=<id> gauges=<f>,<m>,<t>,<h>
// day=<n> dead=<id>;<id>… random=<hex>".
std::string Describe(const SavedRun& record);

// The random state as stored: 64 lower-case hex digits, the four words in order.
std::string RandomStateText(const UniformRandom::State& state);
// False (out unchanged) for anything but 64 hex digits.
bool ParseRandomState(std::string_view text, UniformRandom::State& out);
