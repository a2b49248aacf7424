/*
 * Keeps the player's progress as plain members and maps in memory, mirrored key by key in a
 * KeyValueStore. Load fills them in one batch, repairing values it can convert or clamp, and
 * derives islander unlocks from the win count. After that, queries are answered from memory, while
 * the Change, Sum and Buy methods update memory first and then the store. Key count changes made
 * by SumKeyCnt and BuySpecialInfo end in NotifyKeyCnt, once the new count has been handed to the
 * store.
 */
#include "persistence/UserDataManager.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include "common/CommonConfig.h"
#include "common/KeyValueStore.h"
#include "common/Log.h"
#include "content/ParseDataManager.h"
#include "persistence/ProfileValues.h"

namespace {
// These strings are the stored format: a renamed key would read as missing, so existing profiles
// would fall back to 0 or false for it.
constexpr const char* kVersion = "user_version";
constexpr const char* kWinCnt = "user_wincnt";
constexpr const char* kKeyCnt = "user_keycnt";
constexpr const char* kMute = "user_ismuteon";  // the music
constexpr const char* kSfxMute = "user_issfxmuteon";
constexpr const char* kTutorial = "user_isshowtutorial";
constexpr const char* kNormalEnding = "user_isshownormalending";
constexpr const char* kRealEnding = "user_isshowrealending";
}  // namespace

// The other keys stay unwritten; on a store without them, Load reads them as 0 or false and
// derives the islander unlocks from winCnt. Writing the version keeps Load from taking the profile
// for an unversioned one, which it may erase.
void UserDataManager::SeedProfile(KeyValueStore& store, int winCnt, bool tutorialSeen) {
  store.SetInt(kVersion, 1);
  store.SetInt(kWinCnt, winCnt);
  store.SetInt(kTutorial, tutorialSeen ? 1 : 0);
}

std::string UserDataManager::CharacterUnlockKey(int id) {
  return "character_" + std::to_string(id) + "_unlock";
}
// Unlike the plain unlock key, there is no underscore before the id: id 12 gives
// character_specialinfo12_unlock.
std::string UserDataManager::CharacterSpecialInfoKey(int id) {
  return "character_specialinfo" + std::to_string(id) + "_unlock";
}
std::string UserDataManager::ClueUnlockKey(int id) {
  return "clue_" + std::to_string(id) + "_unlock";
}
std::string UserDataManager::ClueSpecialInfoKey(int id) {
  return "clue_specialinfo" + std::to_string(id) + "_unlock";
}

// The store is held by reference and the tables by pointer, and a later Load uses both again, so
// they must outlive this object.
UserDataManager::UserDataManager(KeyValueStore& store, const ParseDataManager* tables)
    : store_(store), tables_(tables) {
  Load();
}

// Reads an integer of the profile as the load trusts it: missing is 0, numeric text and whole
// reals are taken, a value outside [0, max] is clamped. A repaired value is logged and written
// back; one that cannot be read is logged, read as 0 and left in the store as it is.
int UserDataManager::ReadCount(std::string_view key, int max, bool writeBack) {
  using Kind = ProfileValues::Reading::Kind;
  const ProfileValues::Reading r = ProfileValues::ReadInteger(store_, key);
  if (r.kind == Kind::Missing) {
    if (writeBack) store_.SetInt(key, 0);
    return 0;
  }
  if (r.kind == Kind::Unreadable) {
    Log::Warning("profile: " + std::string(key) + " holds " + r.found +
                 "; read as 0 and left as it is");
    return 0;
  }
  // Clamped in 64 bits before narrowing, so an oversized value cannot wrap: with max 2147483647, a
  // stored 3000000000 becomes 2147483647 and -5 becomes 0. Either then differs from r.value and
  // takes the repair branch below.
  const int value = static_cast<int>(std::clamp<int64_t>(r.value, 0, max));
  if (r.kind == Kind::Converted || value != r.value) {
    Log::Warning("profile: " + std::string(key) + " held " + r.found + "; repaired to " +
                 std::to_string(value));
    store_.SetInt(key, value);
  } else if (writeBack) {
    store_.SetInt(key, value);
  }
  return value;
}

// A missing flag is false and is not written. Any nonzero number counts as set; a stored integer 7
// reads as true and stays 7, since just converted values are rewritten as 0 or 1.
bool UserDataManager::ReadFlag(std::string_view key) {
  using Kind = ProfileValues::Reading::Kind;
  const ProfileValues::Reading r = ProfileValues::ReadInteger(store_, key);
  if (r.kind == Kind::Unreadable) {
    Log::Warning("profile: " + std::string(key) + " holds " + r.found +
                 "; read as not set and left as it is");
    return false;
  }
  if (r.kind == Kind::Converted) {
    Log::Warning("profile: " + std::string(key) + " held " + r.found + "; repaired to " +
                 (r.value != 0 ? "1" : "0"));
    store_.SetInt(key, r.value != 0 ? 1 : 0);
  }
  return r.usable() && r.value != 0;
}

void UserDataManager::Load() {
  using Kind = ProfileValues::Reading::Kind;
  const ProfileValues::Reading version = ProfileValues::ReadInteger(store_, kVersion);
  savedByNewerVersion_ = version.usable() && version.value > kProfileVersion;
  // This has to come before the first write of the load, or the repairs and unlocks below would
  // reach the newer profile.
  if (savedByNewerVersion_) {
    // Read what can be read, write nothing: that version's profile stays as it left it.
    store_.StopSaving("the profile was saved by a newer version of the game (user_version " +
                      version.found + ")");
  }

  // The load writes a handful of keys; one batch makes them one durable unit.
  KeyValueStore::Batch batch(store_);

  if (version.kind == Kind::Unreadable) {
    Log::Warning("profile: user_version holds " + version.found + "; repaired to 1");
  } else if ((version.kind == Kind::Missing || version.value == 0) &&
             store_.GetInt(CharacterUnlockKey(100)) == 1) {
    // A profile from before versioning in which islander 100 was unlocked is started afresh.
    Log::Info("profile: an unversioned profile from an older release was erased");
    // Erasing before the remaining reads makes them find a blank profile. As it shares the batch
    // with the writes that follow, the erase and the new values are committed together.
    store_.DeleteAll();
  }
  if (!savedByNewerVersion_) store_.SetInt(kVersion, kProfileVersion);

  // Must be read before InitCharacterUnlockData, whose unlock rule depends on winCnt.
  winCnt = ReadCount(kWinCnt, kMaxCount, true);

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
    characterSpecialInfoUnlockDataDic[id] = ReadFlag(CharacterSpecialInfoKey(id));

  clueUnlockDataDic.clear();
  unlockClueCnt = 0;
  for (int id = 0; id < CommonConfig::MAX_CLUE_CNT; ++id) {
    const bool found = ReadFlag(ClueUnlockKey(id));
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
  for (int id : specialClues) clueSpecialInfoUnlockDataDic[id] = ReadFlag(ClueSpecialInfoKey(id));

  isMuteOn = ReadFlag(kMute);
  isSfxMuteOn = ReadFlag(kSfxMute);

  keyCnt = ReadCount(kKeyCnt, kMaxCount, true);

  isShowTutorial = ReadFlag(kTutorial);
  isShowNormalEnding = ReadFlag(kNormalEnding);
  isShowRealEnding = ReadFlag(kRealEnding);

  // A reload empties this slot, so whoever shows the count must set it again; keyCntListeners
  // keeps its subscriptions.
  onCallRenewKeyCnt = nullptr;
  // Ended explicitly so that the load's writes are committed before the checkpoint is asked for.
  batch.End();
  // Soon the file alone holds the whole profile: a journal lost after a crash loses nothing
  // the load found.
  store_.Checkpoint();
}

// Runs inside Load's batch, and on its own through RenewUnlockCharacter, where this batch groups
// the new unlocks. It starts from the flags in the store, then adds what the win count grants.
void UserDataManager::InitCharacterUnlockData() {
  KeyValueStore::Batch batch(store_);
  characterUnlockDataDic.clear();
  unlockCharCnt = 0;
  for (int id = CommonConfig::FIRST_ISLANDER_ID; id <= CommonConfig::LAST_ISLANDER_ID; ++id) {
    const bool unlocked = ReadFlag(CharacterUnlockKey(id));
    characterUnlockDataDic[id] = unlocked;
    if (unlocked) ++unlockCharCnt;
  }
  // Ten islanders from the start, ten more with every win, up to all of them.
  const long long open = std::min<long long>(
      CommonConfig::BASIC_UNLOCKCHARACTER_NUM +
          static_cast<long long>(CommonConfig::WINCNT_UNLOCKCHARACTER_NUM) * std::max(winCnt, 0),
      CommonConfig::MAX_CHARACTER_CNT);
  // With ten at the start and ten a win, 3 wins give open = 40. The product is taken in 64 bits
  // because a win count near the int limit would overflow, and the cap makes the cast back fit.
  for (int id = CommonConfig::FIRST_ISLANDER_ID; id <= static_cast<int>(open) + 1; ++id) {
    bool& unlocked = characterUnlockDataDic[id];
    // The rule only adds: unlocked islanders are neither rewritten nor counted twice, and stored
    // unlocks beyond the bound stay.
    if (unlocked) continue;
    store_.SetInt(CharacterUnlockKey(id), 1);
    unlocked = true;
    ++unlockCharCnt;
  }
}

namespace {
// Counts stay within [0, max]: a sum past either end stops there.
int Saturated(int count, int num, int max) {
  // Widened before adding, since int overflow is undefined: 2147483647 + 1 stays at 2147483647,
  // and 3 + (-5) gives 0.
  return static_cast<int>(std::clamp<int64_t>(static_cast<int64_t>(count) + num, 0, max));
}
}  // namespace

// Unlocks no islanders by itself; RenewUnlockCharacter must follow for the new count to take
// effect.
void UserDataManager::SumWinCnt(int num) {
  winCnt = Saturated(winCnt, num, kMaxCount);
  store_.SetInt(kWinCnt, winCnt);
}

void UserDataManager::SumKeyCnt(int num) {
  keyCnt = Saturated(keyCnt, num, kMaxCount);
  store_.SetInt(kKeyCnt, keyCnt);
  NotifyKeyCnt();
}

void UserDataManager::NotifyKeyCnt() {
  // Calling an empty std::function throws, and the slot is empty after each Load until someone
  // sets it.
  if (onCallRenewKeyCnt) onCallRenewKeyCnt();
  keyCntListeners.Notify();
}

bool UserDataManager::IsSpecialInfoBought(SpecialInfoKind kind, int id) const {
  const auto& dic = kind == SpecialInfoKind::Character ? characterSpecialInfoUnlockDataDic
                                                       : clueSpecialInfoUnlockDataDic;
  // An id without an entry counts as not bought; find leaves the map unchanged.
  auto it = dic.find(id);
  return it != dic.end() && it->second;
}

UserDataManager::Purchase UserDataManager::BuySpecialInfo(SpecialInfoKind kind, int id,
                                                          bool isSpecial, int keyCost) {
  Purchase purchase;
  if (!isSpecial || IsSpecialInfoBought(kind, id)) return purchase;
  // A negative price counts as free, so a purchase can never add keys.
  const int cost = std::max(keyCost, 0);
  if (keyCnt < cost) {
    purchase.result = Purchase::Result::ShortOfKeys;
    // With a cost of 5 and 3 keys, missingKeys is 2 and nothing has been changed.
    purchase.missingKeys = cost - keyCnt;
    return purchase;
  }
  {
    // The inner block closes the batch before the listeners run, so anything they write is not
    // part of the purchase.
    KeyValueStore::Batch batch(store_);
    keyCnt -= cost;
    store_.SetInt(kKeyCnt, keyCnt);
    if (kind == SpecialInfoKind::Character)
      ChangeCharacterSpecialInfoUnlockData(id, true, true);
    else
      ChangeClueSpecialInfoUnlockData(id, true, true);
    batch.End();
  }
  purchase.result = Purchase::Result::Bought;
  NotifyKeyCnt();
  return purchase;
}

// With isSave false the change lives in memory alone, and the next Load replaces it with the
// stored value. The other Change methods work the same way.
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

// Despite the method's name, true means the music is muted.
void UserDataManager::ChangeIsSoundOn(bool isMuteOn_, bool isSave) {
  isMuteOn = isMuteOn_;
  if (isSave) store_.SetBool(kMute, isMuteOn);
}

void UserDataManager::ChangeIsSfxMuteOn(bool isSfxMuteOn_, bool isSave) {
  isSfxMuteOn = isSfxMuteOn_;
  if (isSave) store_.SetBool(kSfxMute, isSfxMuteOn);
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

// Progress leaves out the islanders open from the start: with 10 of those, 100 entries and 55
// unlocked, it is 45 / 90 = 0.5. Without entries beyond the basic ones it is 0, which also avoids
// dividing by zero.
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

// Counts from the map at each call, so changes made through ChangeClueUnlockData show at once,
// saved or not.
int UserDataManager::CountUnlockedClues() const {
  int count = 0;
  for (const auto& [id, found] : clueUnlockDataDic)
    if (found) ++count;
  return count;
}
