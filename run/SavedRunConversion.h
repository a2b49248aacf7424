// Between the run's managers and the saved record: what an answer saves, and what a resume
// puts back.
#pragma once

#include "common/Enums.h"
#include "persistence/SavedRun.h"

class CharacterManager;
class PlayerDataManager;
struct NowSituationData;

// The run after an answer: the gauges and counters, the card dealt next, the answer and the
// card it was given to, and the dead in order of death.
SavedRun MakeSavedRun(const PlayerDataManager& playerData, const NowSituationData& next,
                      eCardChoiceStateType answer, const SituationLocation& answered,
                      const CharacterManager& characterMng);

// A loaded run into a freshly reset one: the gauges and counters, and the deaths replayed in
// their order. The position is left to the resume, which deals from the record.
void ApplySavedRun(const SavedRun& record, PlayerDataManager& playerData,
                   CharacterManager& characterMng);
