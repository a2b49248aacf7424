#include "persistence/PlayingDataSaveManager.h"

#include "common/KeyValueStore.h"
#include "run/CharacterManager.h"
#include "run/PlayerDataManager.h"

namespace {
constexpr const char* kStateKeys[4] = {
    "playingdata_state_TYPE_STATE_FOOD", "playingdata_state_TYPE_STATE_MENTAL",
    "playingdata_state_TYPE_STATE_TALK", "playingdata_state_TYPE_STATE_HEALTH"};

const char* StateKey(eStateType type) {
  const int i = static_cast<int>(type);
  return i >= 0 && i < 4 ? kStateKeys[i] : "playingdata_state_";
}

constexpr const char* kDayCnt = "playingdata_dayCnt";
constexpr const char* kNextDieDay = "playingdata_nextDieDay";
constexpr const char* kGoldMagnifyingGlassCnt = "playingdata_goldMagnifyingGlassCnt";
constexpr const char* kRebirthCnt = "playingdata_rebirthCnt";
constexpr const char* kGetKeyNum = "playingdata_getKeyNum";
constexpr const char* kIsDayUpCancle = "playingdata_isDayUpCancle";
constexpr const char* kDataType = "playingdata_situation_datatype";
constexpr const char* kCharacterId = "playingdata_situation_characterid";
constexpr const char* kCate = "playingdata_situation_location_cate";
constexpr const char* kPack = "playingdata_situation_location_pack";
constexpr const char* kTalk = "playingdata_situation_location_talk";
constexpr const char* kLastChoice = "playingdata_situation_saveLastCardChoiceType";
constexpr const char* kBeforeCate = "playingdata_befroesituation_location_cate";
constexpr const char* kBeforePack = "playingdata_befroesituation_location_pack";
constexpr const char* kBeforeTalk = "playingdata_befroesituation_location_talk";
constexpr const char* kDieNum = "playingdata_characterdata_dieNum";
}  // namespace

PlayingDataSaveManager::PlayingDataSaveManager(KeyValueStore& store, UserDataManager& userData,
                                               PlayerDataManager& playerData)
    : castUserDataMng(userData), castPlayerDataMng(playerData), store_(store) {
  isPlaying = false;
  saveSituationData = NowSituationData{};
}

const std::string& PlayingDataSaveManager::DieListKey(std::size_t index) {
  while (dieListKeys_.size() <= index)
    dieListKeys_.push_back("playingdata_characterdata_dielist_" +
                           std::to_string(dieListKeys_.size()));
  return dieListKeys_[index];
}

void PlayingDataSaveManager::Init() {
  isPlaying = store_.GetInt(kIsPlayingKey) != 0;
}

void PlayingDataSaveManager::ChangeIsPlaying(bool isPlaying_, bool isSave) {
  isPlaying = isPlaying_;
  if (isSave) store_.SetInt(kIsPlayingKey, isPlaying ? 1 : 0);
}

void PlayingDataSaveManager::Save() {
  KeyValueStore::Batch batch(store_);
  if (!isPlaying) ChangeIsPlaying(true, true);

  const PlayerDataManager& p = castPlayerDataMng;
  for (const auto& [type, value] : p.stateNumDic) store_.SetInt(StateKey(type), value);
  store_.SetInt(kDayCnt, p.dayCnt);
  store_.SetInt(kNextDieDay, p.nextDieDay);
  store_.SetInt(kGoldMagnifyingGlassCnt, p.goldMagnifyingGlassCnt);
  store_.SetInt(kRebirthCnt, p.rebirthCnt);
  store_.SetInt(kGetKeyNum, p.getKeyNum);
  store_.SetInt(kIsDayUpCancle, p.isDayUpCancle ? 1 : 0);

  store_.SetInt(kDataType, saveSituationData.dataType);
  store_.SetInt(kCharacterId, saveSituationData.characterId);
  store_.SetInt(kCate, saveSituationData.location.categoryId);
  store_.SetInt(kPack, saveSituationData.location.packId);
  store_.SetInt(kTalk, saveSituationData.location.talkId);
  store_.SetInt(kLastChoice, saveLastCardChoiceType);
  store_.SetInt(kBeforeCate, beforeSituationLocation.categoryId);
  store_.SetInt(kBeforePack, beforeSituationLocation.packId);
  store_.SetInt(kBeforeTalk, beforeSituationLocation.talkId);

  const std::vector<int> none;
  const std::vector<int>& dead = castCharacterMng ? castCharacterMng->dieCharacterIdList : none;
  dieCharacterNum = static_cast<int>(dead.size());
  store_.SetInt(kDieNum, dieCharacterNum);
  for (std::size_t i = 0; i < dead.size(); ++i) store_.SetInt(DieListKey(i), dead[i]);
}

void PlayingDataSaveManager::Load() {
  PlayerDataManager& p = castPlayerDataMng;
  for (auto& [type, value] : p.stateNumDic) value = store_.GetInt(StateKey(type));
  p.dayCnt = store_.GetInt(kDayCnt);
  p.nextDieDay = store_.GetInt(kNextDieDay);
  p.goldMagnifyingGlassCnt = store_.GetInt(kGoldMagnifyingGlassCnt);
  p.rebirthCnt = store_.GetInt(kRebirthCnt);
  p.getKeyNum = store_.GetInt(kGetKeyNum);
  p.isDayUpCancle = store_.GetInt(kIsDayUpCancle) != 0;

  saveSituationData.dataType = static_cast<eSituationTableType>(store_.GetInt(kDataType));
  saveSituationData.characterId = store_.GetInt(kCharacterId);
  saveSituationData.location = {store_.GetInt(kCate), store_.GetInt(kPack), store_.GetInt(kTalk)};
  saveLastCardChoiceType = static_cast<eCardChoiceStateType>(store_.GetInt(kLastChoice));
  beforeSituationLocation = {store_.GetInt(kBeforeCate), store_.GetInt(kBeforePack),
                             store_.GetInt(kBeforeTalk)};

  dieCharacterNum = store_.GetInt(kDieNum);
  dieCharacterList.clear();
  for (int i = 0; i < dieCharacterNum; ++i)
    dieCharacterList.push_back(store_.GetInt(DieListKey(static_cast<std::size_t>(i))));
}
