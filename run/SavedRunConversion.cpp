/*
 * Copies a run between the live managers and a SavedRun, one function for each direction. The two
 * must stay mirror images: a field added to one and not the other is lost on resume.
 */
#include "run/SavedRunConversion.h"

#include "common/UniformRandom.h"
#include "run/CharacterManager.h"
#include "run/NowSituationData.h"
#include "run/PlayerDataManager.h"

SavedRun MakeSavedRun(const PlayerDataManager& playerData, const NowSituationData& next,
                      eCardChoiceStateType answer, const SituationLocation& answered,
                      const CharacterManager& characterMng, const UniformRandom& random) {
  SavedRun r;
  // Gauge i belongs to kStateOrder[i] in both directions, so reordering that array would give the
  // values of older saves to the wrong gauges.
  for (std::size_t i = 0; i < r.gauges.size(); ++i)
    r.gauges[i] = playerData.stateNumDic.Get(kStateOrder[i]);
  r.dayCnt = playerData.dayCnt;
  r.nextDieDay = playerData.nextDieDay;
  r.goldMagnifyingGlassCnt = playerData.goldMagnifyingGlassCnt;
  r.rebirthCnt = playerData.rebirthCnt;
  r.getKeyNum = playerData.getKeyNum;
  r.isDayUpCancle = playerData.isDayUpCancle;
  // Only the table type, speaker and location are kept; the record pointers in next mean nothing
  // in a later process and are looked up again.
  r.saveSituationData = {next.dataType, next.characterId, next.location};
  r.saveLastCardChoiceType = answer;
  r.beforeSituationLocation = answered;
  r.dieCharacterList = characterMng.dieCharacterIdList;
  r.randomState = random.state();
  return r;
}

void ApplySavedRun(const SavedRun& record, PlayerDataManager& playerData,
                   CharacterManager& characterMng, UniformRandom& random) {
  for (std::size_t i = 0; i < record.gauges.size(); ++i)
    playerData.stateNumDic[kStateOrder[i]] = record.gauges[i];
  playerData.dayCnt = record.dayCnt;
  playerData.nextDieDay = record.nextDieDay;
  playerData.goldMagnifyingGlassCnt = record.goldMagnifyingGlassCnt;
  playerData.rebirthCnt = record.rebirthCnt;
  playerData.getKeyNum = record.getKeyNum;
  playerData.isDayUpCancle = record.isDayUpCancle;
  for (int id : record.dieCharacterList) characterMng.KillCharacter(id);
  // Restored last, so that no draw made during the steps above can shift the resumed sequence.
  random.Restore(record.randomState);
}
