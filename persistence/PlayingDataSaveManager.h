// The saved run: written to the profile store after every answer, read back when the game
// scene starts, so that a run continues after the app was closed or killed. Save() writes
// everything in one batch: a crash leaves the previous save or the new one, never a mix.
//
// It saves the run state of run/ (gauges, counters, the dead list), so it builds with the
// run's library rather than with the stores below it.
#pragma once

#include <string>
#include <vector>

#include "common/Enums.h"
#include "content/SituationLocation.h"
#include "run/NowSituationData.h"

class CharacterManager;
class KeyValueStore;
class PlayerDataManager;
class UserDataManager;

class PlayingDataSaveManager {
 public:
  PlayingDataSaveManager(KeyValueStore& store, UserDataManager& userData,
                         PlayerDataManager& playerData);

  void Init();  // isPlaying := whether a run is saved
  void ChangeIsPlaying(bool isPlaying_, bool isSave);
  void Save();
  void Load();
  void SetCharacterMng(CharacterManager* characterMng) { castCharacterMng = characterMng; }

  bool isPlaying = false;
  NowSituationData saveSituationData;
  eCardChoiceStateType saveLastCardChoiceType = TYPE_CHOICESSTATE_NONE;
  SituationLocation beforeSituationLocation;
  int dieCharacterNum = 0;
  std::vector<int> dieCharacterList;

  CharacterManager* castCharacterMng = nullptr;
  UserDataManager& castUserDataMng;
  PlayerDataManager& castPlayerDataMng;

  static constexpr const char* kIsPlayingKey = "playingdata_ishaveplayindata";

 private:
  KeyValueStore& store_;
  std::vector<std::string> dieListKeys_;  // "playingdata_characterdata_dielist_<i>", built once
  const std::string& DieListKey(std::size_t index);
};
