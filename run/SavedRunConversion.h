// Between the run's managers and the saved record: what an answer saves, and what a resume
// puts back.
#pragma once

#include "common/Enums.h"
#include "persistence/SavedRun.h"

class CharacterManager;
class PlayerDataManager;
class UniformRandom;
struct NowSituationData;

// The run after an answer: the gauges and counters, the card dealt next, the answer and the
// card it was given to, the dead in order of death, and the random source the decision that
// follows will draw from.
SavedRun MakeSavedRun(const PlayerDataManager& playerData, const NowSituationData& next,
                      eCardChoiceStateType answer, const SituationLocation& answered,
                      const CharacterManager& characterMng, const UniformRandom& random);

// A loaded run into a freshly reset one: the gauges and counters, the deaths replayed in their
// order, and the random source put back as it stood (when the record holds it), so the resumed
// decision draws what the first one drew. The position is left to the resume, which deals from
// the record.
void ApplySavedRun(const SavedRun& record, PlayerDataManager& playerData,
                   CharacterManager& characterMng, UniformRandom& random);
