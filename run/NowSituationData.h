#pragma once

#include "common/Enums.h"
#include "content/SituationLocation.h"

class SituationInformation;
class CharacterInformation;

// Where a run stands: the table, the speaker and the situation dealt next (or being shown).
// The records are the table's shared ones, looked up when the card is dealt.
struct NowSituationData {
  eSituationTableType dataType = TYPE_SITUATIONDATA_TEST;
  int characterId = 0;
  SituationLocation location;
  const SituationInformation* situationInfo = nullptr;
  const CharacterInformation* characterInfo = nullptr;
};
