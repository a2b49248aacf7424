// The player's profile between runs: wins, keys, unlocked islanders, found clues, bought
// special information, sound and the tutorial and ending flags. Every change is written
// through to the profile store at once, key by key.
#pragma once

#include <functional>
#include <limits>
#include <map>
#include <string>
#include <string_view>

#include "common/ListenerList.h"

class KeyValueStore;
class ParseDataManager;

class UserDataManager {
 public:
  // Runs the load sequence. tables may be null: then every islander and clue id gets a
  // special-information entry.
  UserDataManager(KeyValueStore& store, const ParseDataManager* tables);

  void Load();

  void SumWinCnt(int num);
  // Changes and stores the key count, then tells onCallRenewKeyCnt and keyCntListeners.
  void SumKeyCnt(int num);
  void ChangeClueUnlockData(int id, bool isUnlock, bool isSave);
  void ChangeCharacterSpecialInfoUnlockData(int id, bool isUnlock, bool isSave);
  void ChangeClueSpecialInfoUnlockData(int id, bool isUnlock, bool isSave);
  void ChangeIsSoundOn(bool isMuteOn_, bool isSave);  // the music
  void ChangeIsSfxMuteOn(bool isSfxMuteOn_, bool isSave);
  void ChangeIsShowTutorial(bool value, bool isSave);
  void ChangeIsShowNormalEnding(bool value, bool isSave);
  void ChangeIsShowRealEnding(bool value, bool isSave);
  // Rebuilds the islander unlock map with the unlock rule (after a win).
  void RenewUnlockCharacter() { InitCharacterUnlockData(); }

  // Buying an entry's special information with keys, from the profile as it stands at the
  // call: the lowered key count and the unlock are stored in one batch, then the key
  // listeners are told. An entry that is not special, or is bought already, costs nothing.
  enum class SpecialInfoKind { Character, Clue };
  struct Purchase {
    enum class Result { Bought, AlreadyOpen, ShortOfKeys };
    Result result = Result::AlreadyOpen;
    int missingKeys = 0;  // ShortOfKeys: how many more keys it takes
  };
  Purchase BuySpecialInfo(SpecialInfoKind kind, int id, bool isSpecial, int keyCost);
  bool IsSpecialInfoBought(SpecialInfoKind kind, int id) const;

  float GetCharacterCollectProgress() const;
  float GetClueCollectProgress() const;
  bool IsClueUnlocked(int id) const {
    auto it = clueUnlockDataDic.find(id);
    return it != clueUnlockDataDic.end() && it->second;
  }
  // Clues whose unlock entry is true (the count the clue card checks for the real ending).
  int CountUnlockedClues() const;

  int winCnt = 0;
  int keyCnt = 0;
  std::map<int, bool> characterUnlockDataDic;
  int unlockCharCnt = 0;
  std::map<int, bool> characterSpecialInfoUnlockDataDic;
  std::map<int, bool> clueUnlockDataDic;
  int unlockClueCnt = 0;
  std::map<int, bool> clueSpecialInfoUnlockDataDic;
  bool isMuteOn = false;     // the music is muted
  bool isSfxMuteOn = false;  // the effects are muted
  bool isShowTutorial = false;
  bool isShowNormalEnding = false;
  bool isShowRealEnding = false;
  // The title's key label (one slot, replaced by whoever shows the count).
  std::function<void()> onCallRenewKeyCnt;
  // Everyone else who shows the count: each holds its Subscription, which ends with it.
  ListenerList<> keyCntListeners;

  KeyValueStore& store() { return store_; }
  // The stored profile carries a newer version than this game's: it is read, never written.
  bool savedByNewerVersion() const { return savedByNewerVersion_; }

  static constexpr int kProfileVersion = 1;
  // Wins and keys never pass this; a sum that would stops there.
  static constexpr int kMaxCount = std::numeric_limits<int>::max();

  // Profile keys.
  // Writes a stored profile with that many wins and the tutorial seen or not, as the game
  // would have left it (tools, tests and benchmarks start runs from it).
  static void SeedProfile(KeyValueStore& store, int winCnt, bool tutorialSeen);
  static std::string CharacterUnlockKey(int id);       // character_<id>_unlock
  static std::string CharacterSpecialInfoKey(int id);  // character_specialinfo<id>_unlock
  static std::string ClueUnlockKey(int id);            // clue_<id>_unlock
  static std::string ClueSpecialInfoKey(int id);       // clue_specialinfo<id>_unlock

 private:
  void InitCharacterUnlockData();
  void NotifyKeyCnt();
  int ReadCount(std::string_view key, int max, bool writeBack);
  bool ReadFlag(std::string_view key);

  KeyValueStore& store_;
  const ParseDataManager* tables_;
  bool savedByNewerVersion_ = false;
};
