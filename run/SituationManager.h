// Situation navigation: where the run stands in the table and which situation comes next.
#pragma once

#include <vector>

#include "run/NowSituationData.h"

class CharacterInfoDataParser;
class CharacterManager;
class SituationDataParser;
class UniformRandom;
class UserDataManager;

class SituationManager {
 public:
  // Picks a random survivor and one of their packs: the opening of a run that is neither the
  // tutorial, the introduction nor resumed.
  SituationManager(const SituationDataParser& situations, const CharacterInfoDataParser& characters,
                   CharacterManager& cast, const UserDataManager& userData, UniformRandom& random);

  void Init();
  // Moves location on after an answer; does nothing for NONE unless isRandomWarp.
  void SetNextSituation(eCardChoiceStateType choiceType, bool isRandomWarp);
  // situationInfo := the record at location; characterId := its speaker.
  void SetSituationInformation();
  void SetCharacterInformation(int id);
  int GetRandomSurviveNowCharacterId(bool isIgnoreNow);
  bool CheckAlreadyGetClueSituationData(eSituationTableType dataType,
                                        const SituationLocation& location) const;

  NowSituationData nowSituationData;
  std::vector<eSituationTableType> playingDataTypeList;
  bool isEndCharacterCateOrPack = false;

 private:
  void CalculateNextSituationLocation(SituationLocation& target, const std::vector<int>* talkList,
                                      bool isRandomWarp);
  // Returns true when the target is settled; false when the character has no talks and the
  // target must go through the end-of-conversation test again.
  bool ChangeSituationLocation_NormalWarp(SituationLocation& target, int characterId);
  bool ConversationEnds(const SituationLocation& target, bool isRandomWarp) const;
  [[noreturn]] void FailNoSurvivorHasTalks() const;

  const SituationDataParser& situationDataParser;
  const CharacterInfoDataParser& characterInfoDataParser;
  CharacterManager& castCharacterMng;
  const UserDataManager& userData_;
  UniformRandom& random_;
};
