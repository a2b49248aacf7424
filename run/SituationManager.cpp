/*
 * Decides which location of the situation table is dealt next and keeps it in nowSituationData. An
 * answer gives a target, either a fixed location, a step forward or a draw from a list, and the
 * target stands as long as the conversation can go on there. Otherwise another survivor is drawn
 * and the run warps to the start of one of their packs, skipping clue routes already spent where
 * it can. SetNextSituation() only moves the location; SetSituationInformation() must follow to
 * load the record and its speaker, since the next answer is read from that record.
 */
#include "run/SituationManager.h"

#include <cassert>
#include <string>

#include "common/UniformRandom.h"
#include "content/CharacterInfoDataParser.h"
#include "content/ContentError.h"
#include "content/SituationDataParser.h"
#include "persistence/UserDataManager.h"
#include "run/CharacterManager.h"

namespace {
// A warp retries while the drawn speakers have no talks; with talks among the survivors it
// ends after a few draws. Far beyond that, the table is broken.
constexpr int kMaxWarpAttempts = 100000;
}  // namespace

SituationManager::SituationManager(const SituationDataParser& situations,
                                   const CharacterInfoDataParser& characters,
                                   CharacterManager& cast, const UserDataManager& userData,
                                   UniformRandom& random)
    : situationDataParser(situations),
      characterInfoDataParser(characters),
      castCharacterMng(cast),
      userData_(userData),
      random_(random) {
  nowSituationData = NowSituationData{};
  Init();
}

void SituationManager::Init() {
  nowSituationData.dataType = TYPE_SITUATIONDATA_TEST;
  nowSituationData.location = {0, 0, 0};
  nowSituationData.situationInfo = nullptr;
  nowSituationData.characterInfo = nullptr;
  playingDataTypeList.assign(1, TYPE_SITUATIONDATA_TEST);
  // Nobody has spoken yet, so no survivor is left out of the draw.
  nowSituationData.characterId = GetRandomSurviveNowCharacterId(false);
  isEndCharacterCateOrPack = false;
  SituationLocation target = nowSituationData.location;
  // A false return means the drawn speaker has no talks. The fallback then tests {0, 0, 0} and
  // draws other speakers as needed; with situationInfo null it cannot step forward or use a talk
  // list.
  if (!ChangeSituationLocation_NormalWarp(target, nowSituationData.characterId))
    CalculateNextSituationLocation(target, nullptr, false);
  nowSituationData.location = target;
}

void SituationManager::SetNextSituation(eCardChoiceStateType choiceType, bool isRandomWarp) {
  if (choiceType == TYPE_CHOICESSTATE_NONE && !isRandomWarp) return;
  isEndCharacterCateOrPack = false;
  // Stays {0, 0, 0} when no side was taken. That is harmless, because NONE gets this far only with
  // isRandomWarp, which ends the conversation whatever the target is.
  SituationLocation target{0, 0, 0};
  const std::vector<int>* talkList = nullptr;
  if (const SituationInformation* current = nowSituationData.situationInfo) {
    if (choiceType == TYPE_CHOICESSTATE_RIGHT) {
      target = current->rightChangeLocation;
      talkList = &current->rightChangeTalkIdList;
    } else if (choiceType == TYPE_CHOICESSTATE_LEFT) {
      target = current->leftChangeLocation;
      talkList = &current->leftChangeTalkIdList;
    }
  }
  CalculateNextSituationLocation(target, talkList, isRandomWarp);
  nowSituationData.location = target;
}

// A category id doubles as the speaker's character id, so a target whose speaker has died or has
// no talks ends the conversation. The end count is itself a valid talk: with a count of 4, talk 4
// still plays and talk 5 ends it. The End() marker is tested first, before the target is used for
// a table lookup.
bool SituationManager::ConversationEnds(const SituationLocation& target, bool isRandomWarp) const {
  return target == SituationLocation::End() || isRandomWarp ||
         target.talkId > situationDataParser.GetEndLocationCnt(nowSituationData.dataType, target) ||
         !castCharacterMng.CheckSurviveCharacter(target.categoryId) ||
         !situationDataParser.GetIsHaveCharacterTalkData(target.categoryId);
}

void SituationManager::CalculateNextSituationLocation(SituationLocation& target,
                                                      const std::vector<int>* talkList,
                                                      bool isRandomWarp) {
  const SituationInformation* current = nowSituationData.situationInfo;
  for (int attempt = 0;; ++attempt) {
    // Forward is a marker and not a place: from {3, 1, 2} it becomes {3, 1, 3}, which may run past
    // the pack's end and is caught by the test below.
    if (current && target == SituationLocation::Forward()) {
      const SituationLocation& at = current->situationLocation;
      // A list needs two entries to be a choice; with fewer the target stands as given. The upper
      // bound of the draw is exclusive: for {4, 7, 9} the pick is 0 to 2, and 1 leads to talk 7 in
      // the same category and pack.
      target = {at.categoryId, at.packId, at.talkId + 1};
    } else if (current && talkList && talkList->size() >= 2) {
      const SituationLocation& at = current->situationLocation;
      const int pick = random_.Range(0, static_cast<int>(talkList->size()));
      target = {at.categoryId, at.packId, (*talkList)[static_cast<std::size_t>(pick)]};
    }
    if (!ConversationEnds(target, isRandomWarp)) return;

    // Tells callers that the conversation was left. The new speaker is drawn without the current
    // one.
    isEndCharacterCateOrPack = true;
    nowSituationData.characterId = GetRandomSurviveNowCharacterId(true);
    if (ChangeSituationLocation_NormalWarp(target, nowSituationData.characterId)) return;

    // The drawn speaker has no talks: the target is tested again as it stands. Without a
    // survivor that has talks this would go on for ever.
    bool anyoneTalks = false;
    for (int id : castCharacterMng.surviveCharacterIdList)
      anyoneTalks = anyoneTalks || situationDataParser.GetIsHaveCharacterTalkData(id);
    if (!anyoneTalks || attempt >= kMaxWarpAttempts) FailNoSurvivorHasTalks();
    // The list was already drawn from and the forced warp already tried. Clearing both makes the
    // next pass judge the target on its own, so a valid target is accepted even after a forced
    // warp failed.
    talkList = nullptr;
    isRandomWarp = false;
  }
}

// Settles target on a pack start of the given character. It returns false, with target untouched,
// only when that character has no starts; otherwise it finds one, if need be with another
// survivor, and then changes nowSituationData.characterId too.
bool SituationManager::ChangeSituationLocation_NormalWarp(SituationLocation& target,
                                                          int characterId) {
  const std::vector<SituationLocation>& starts =
      situationDataParser.GetCharacterTalkStartLocationList(characterId);
  if (starts.empty()) return false;

  const auto openStartsOf = [this](const std::vector<SituationLocation>& all) {
    std::vector<SituationLocation> open;
    // A start is open unless it is a clue route whose clue the profile already has.
    for (const SituationLocation& start : all)
      if (!CheckAlreadyGetClueSituationData(nowSituationData.dataType, start))
        open.push_back(start);
    return open;
  };
  const std::vector<SituationLocation> open = openStartsOf(starts);

  // A single open start is taken even if it equals the old target; the redraw below would never
  // end with it.
  if (open.size() == 1) {
    target = open.front();
    return true;
  }
  if (open.size() >= 2) {
    // Redraws until the start differs from the target that came in. With {2, 0, 0} and {2, 1, 0}
    // open and {2, 0, 0} coming in, the result is {2, 1, 0}. This ends because the list holds at
    // least two starts, which must be distinct.
    const SituationLocation remembered = target;
    SituationLocation drawn;
    do {
      drawn = open[static_cast<std::size_t>(random_.Range(0, static_cast<int>(open.size())))];
    } while (drawn == remembered);
    target = drawn;
    return true;
  }

  // Every pack of this speaker opens a clue route already spent: prefer another survivor.
  if (castCharacterMng.survivalCnt > 1) {
    for (int id : castCharacterMng.surviveCharacterIdList) {
      const std::vector<SituationLocation>& theirStarts =
          situationDataParser.GetCharacterTalkStartLocationList(id);
      if (theirStarts.empty() || openStartsOf(theirStarts).empty()) continue;
      isEndCharacterCateOrPack = true;
      nowSituationData.characterId = id;
      // Goes one level deep at most: this survivor was just found to have an open start, so the
      // call returns from one of the branches above.
      return ChangeSituationLocation_NormalWarp(target, id);
    }
  }
  // No survivor has an open start, so a spent clue route is dealt again rather than nothing.
  target = starts[static_cast<std::size_t>(random_.Range(0, static_cast<int>(starts.size())))];
  return true;
}

void SituationManager::FailNoSurvivorHasTalks() const {
  std::string ids;
  for (int id : castCharacterMng.surviveCharacterIdList) {
    if (!ids.empty()) ids += ", ";
    ids += std::to_string(id);
  }
  if (ids.empty()) ids = "none";
  throw ContentError(
      "situation table: the conversation must move to another islander, but none of the "
      "survivors has any talk (survivors: " +
      ids + ")");
}

void SituationManager::SetSituationInformation() {
  // Points into the parser's table without copying, so the parser must outlive this manager. The
  // speaker comes from the record and replaces whichever id the warp had drawn.
  nowSituationData.situationInfo = &situationDataParser.GetSituationInformation(
      nowSituationData.dataType, nowSituationData.location);
  nowSituationData.characterId = nowSituationData.situationInfo->chanracterId;
}

void SituationManager::SetCharacterInformation(int id) {
  nowSituationData.characterInfo = &characterInfoDataParser.GetCharacterInformation(id);
}

int SituationManager::GetRandomSurviveNowCharacterId(bool isIgnoreNow) {
  // -1 stands for no current speaker to leave out.
  return castCharacterMng.GetRandomCharacter(isIgnoreNow ? nowSituationData.characterId : -1);
}

bool SituationManager::CheckAlreadyGetClueSituationData(eSituationTableType dataType,
                                                        const SituationLocation& location) const {
  if (situationDataParser.GetSituationTypeByLocation(location) != TYPE_SITUATION_CLUEROUTE)
    return false;
  // -1 means the route's location gives no clue, so it can never count as spent.
  const int clueId = situationDataParser.GetGetClueIdNum(dataType, location);
  if (clueId == -1) return false;
  return userData_.IsClueUnlocked(clueId);
}
