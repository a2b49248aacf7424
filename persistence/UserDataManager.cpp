#include "persistence/UserDataManager.h"

#include <algorithm>
#include <vector>

#include "common/CommonConfig.h"
#include "common/KeyValueStore.h"
#include "common/Log.h"
#include "content/ParseDataManager.h"

namespace {
constexpr const char* kVersion = "user_version";
constexpr const char* kWinCnt = "user_wincnt";
constexpr const char* kKeyCnt = "user_keycnt";
constexpr const char* kMute = "user_ismuteon";
constexpr const char* kTutorial = "user_isshowtutorial";
constexpr const char* kNormalEnding = "user_isshownormalending";
constexpr const char* kRealEnding = "user_isshowrealending";
}  // namespace

void UserDataManager::SeedProfile(KeyValueStore& store, int winCnt, bool tutorialSeen) {
  store.SetInt(kVersion, 1);
  store.SetInt(kWinCnt, winCnt);
  store.SetInt(kTutorial, tutorialSeen ? 1 : 0);
}

std::string UserDataManager::CharacterUnlockKey(int id) {
  return "character_" + std::to_string(id) + "_unlock";
}
std::string UserDataManager::CharacterSpecialInfoKey(int id) {
  return "character_specialinfo" + std::to_string(id) + "_unlock";
}
std::string UserDataManager::ClueUnlockKey(int id) {
  return "clue_" + std::to_string(id) + "_unlock";
}
std::string UserDataManager::ClueSpecialInfoKey(int id) {
  return "clue_specialinfo" + std::to_string(id) + "_unlock";
}

UserDataManager::UserDataManager(KeyValueStore& store, const ParseDataManager* tables)
    : store_(store), tables_(tables) {
  Load();
}

void UserDataManager::Load() {
  // The load writes a handful of keys; one batch makes them one durable unit.
  KeyValueStore::Batch batch(store_);

  // A profile from before versioning in which islander 100 was unlocked is started afresh.
  if (store_.GetInt(kVersion) == 0 && store_.GetInt(CharacterUnlockKey(100)) == 1) {
    Log::Info("profile: an unversioned profile from an older release was erased");
    store_.DeleteAll();
  }
  store_.SetInt(kVersion, 1);

  winCnt = store_.GetInt(kWinCnt);
  store_.SetInt(kWinCnt, winCnt);

  InitCharacterUnlockData();

  characterSpecialInfoUnlockDataDic.clear();
  std::vector<int> specialCharacters;
  if (tables_ && tables_->characterInfoDataParser) {
    specialCharacters = tables_->characterInfoDataParser->GetSpecialCharacterIdList();
  } else {
    for (int id = CommonConfig::FIRST_ISLANDER_ID; id <= CommonConfig::LAST_ISLANDER_ID; ++id)
      specialCharacters.push_back(id);
  }
  for (int id : specialCharacters)
    characterSpecialInfoUnlockDataDic[id] = store_.GetInt(CharacterSpecialInfoKey(id)) != 0;

  clueUnlockDataDic.clear();
  unlockClueCnt = 0;
  for (int id = 0; id < CommonConfig::MAX_CLUE_CNT; ++id) {
    const bool found = store_.GetInt(ClueUnlockKey(id)) != 0;
    clueUnlockDataDic[id] = found;
    if (found) ++unlockClueCnt;
  }

  clueSpecialInfoUnlockDataDic.clear();
  std::vector<int> specialClues;
  if (tables_ && tables_->clueInfoDataParser) {
    specialClues = tables_->clueInfoDataParser->GetSpecialClueIdList();
  } else {
    for (int id = 0; id < CommonConfig::MAX_CLUE_CNT; ++id) specialClues.push_back(id);
  }
  for (int id : specialClues)
    clueSpecialInfoUnlockDataDic[id] = store_.GetInt(ClueSpecialInfoKey(id)) != 0;

  isMuteOn = store_.GetInt(kMute) != 0;

  keyCnt = store_.GetInt(kKeyCnt);
  if (keyCnt == 0) store_.SetInt(kKeyCnt, 0);

  isShowTutorial = store_.GetBool(kTutorial);
  isShowNormalEnding = store_.GetBool(kNormalEnding);
  isShowRealEnding = store_.GetBool(kRealEnding);

  onCallRenewKeyCnt = nullptr;
}

void UserDataManager::InitCharacterUnlockData() {
  KeyValueStore::Batch batch(store_);
  characterUnlockDataDic.clear();
  unlockCharCnt = 0;
  for (int id = CommonConfig::FIRST_ISLANDER_ID; id <= CommonConfig::LAST_ISLANDER_ID; ++id) {
    const bool unlocked = store_.GetInt(CharacterUnlockKey(id)) != 0;
    characterUnlockDataDic[id] = unlocked;
    if (unlocked) ++unlockCharCnt;
  }
  // Ten islanders from the start, ten more with every win, up to all of them.
  const long long open = std::min<long long>(
      CommonConfig::BASIC_UNLOCKCHARACTER_NUM +
          static_cast<long long>(CommonConfig::WINCNT_UNLOCKCHARACTER_NUM) * std::max(winCnt, 0),
      CommonConfig::MAX_CHARACTER_CNT);
  for (int id = CommonConfig::FIRST_ISLANDER_ID; id <= static_cast<int>(open) + 1; ++id) {
    bool& unlocked = characterUnlockDataDic[id];
    if (unlocked) continue;
    store_.SetInt(CharacterUnlockKey(id), 1);
    unlocked = true;
    ++unlockCharCnt;
  }
}

void UserDataManager::SumWinCnt(int num) {
  winCnt += num;
  store_.SetInt(kWinCnt, winCnt);
}

void UserDataManager::SumKeyCnt(int num) {
  keyCnt += num;
  store_.SetInt(kKeyCnt, keyCnt);
  if (onCallRenewKeyCnt) onCallRenewKeyCnt();
}

void UserDataManager::ChangeClueUnlockData(int id, bool isUnlock, bool isSave) {
  clueUnlockDataDic[id] = isUnlock;
  if (isSave) store_.SetBool(ClueUnlockKey(id), isUnlock);
}

void UserDataManager::ChangeCharacterSpecialInfoUnlockData(int id, bool isUnlock, bool isSave) {
  characterSpecialInfoUnlockDataDic[id] = isUnlock;
  if (isSave) store_.SetBool(CharacterSpecialInfoKey(id), isUnlock);
}

void UserDataManager::ChangeClueSpecialInfoUnlockData(int id, bool isUnlock, bool isSave) {
  clueSpecialInfoUnlockDataDic[id] = isUnlock;
  if (isSave) store_.SetBool(ClueSpecialInfoKey(id), isUnlock);
}

void UserDataManager::ChangeIsSoundOn(bool isMuteOn_, bool isSave) {
  isMuteOn = isMuteOn_;
  if (isSave) store_.SetBool(kMute, isMuteOn);
}

void UserDataManager::ChangeIsShowTutorial(bool value, bool isSave) {
  isShowTutorial = value;
  if (isSave) store_.SetBool(kTutorial, value);
}

void UserDataManager::ChangeIsShowNormalEnding(bool value, bool isSave) {
  isShowNormalEnding = value;
  if (isSave) store_.SetBool(kNormalEnding, value);
}

void UserDataManager::ChangeIsShowRealEnding(bool value, bool isSave) {
  isShowRealEnding = value;
  if (isSave) store_.SetBool(kRealEnding, value);
}

float UserDataManager::GetCharacterCollectProgress() const {
  const int basic = CommonConfig::BASIC_UNLOCKCHARACTER_NUM;
  const int span = static_cast<int>(characterUnlockDataDic.size()) - basic;
  if (span <= 0) return 0.0f;
  return static_cast<float>(unlockCharCnt - basic) / static_cast<float>(span);
}

float UserDataManager::GetClueCollectProgress() const {
  if (clueUnlockDataDic.empty()) return 0.0f;
  return static_cast<float>(unlockClueCnt) / static_cast<float>(clueUnlockDataDic.size());
}

int UserDataManager::CountUnlockedClues() const {
  int count = 0;
  for (const auto& [id, found] : clueUnlockDataDic)
    if (found) ++count;
  return count;
}
