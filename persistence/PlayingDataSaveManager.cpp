/*
 * Writes a run to the key-value store as one key per field and reads it back into the same kind of
 * record. Save and Load share the key names below, so a key changed here no longer finds the runs
 * already stored. Save learns from the end of its batch whether the store kept the record, and
 * raises isPlaying only then. Load does not stop at a bad value: it notes the first fault in the
 * record's unreadable text, which the caller has to check before using the fields. Init brings the
 * stored flag into isPlaying and belongs before anything that relies on it.
 */
#include "persistence/PlayingDataSaveManager.h"

#include <limits>

#include "common/CommonConfig.h"
#include "common/KeyValueStore.h"
#include "persistence/ProfileValues.h"

namespace {
// In the order of SavedRun::gauges: Save and Load index both with the same i, so reordering one of
// them would swap the gauges of runs already stored.
constexpr const char* kStateKeys[4] = {
    "playingdata_state_TYPE_STATE_FOOD", "playingdata_state_TYPE_STATE_MENTAL",
    "playingdata_state_TYPE_STATE_TALK", "playingdata_state_TYPE_STATE_HEALTH"};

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
// Ours, beside the keys above: the random state the decision after the answer draws from.
constexpr const char* kRandomState = "playingdata_randomstate";
}  // namespace

PlayingDataSaveManager::PlayingDataSaveManager(KeyValueStore& store) : store_(store) {}

// Builds the missing keys up to index in turn: a first call with 2 makes the keys ending in 0, 1
// and 2. The reference points into the vector, and a later call that grows it may leave it
// dangling, so use it before asking for another key.
const std::string& PlayingDataSaveManager::DieListKey(std::size_t index) const {
  while (dieListKeys_.size() <= index)
    dieListKeys_.push_back("playingdata_characterdata_dielist_" +
                           std::to_string(dieListKeys_.size()));
  return dieListKeys_[index];
}

void PlayingDataSaveManager::Init() {
  isPlaying = store_.GetInt(kIsPlayingKey) != 0;
}

// Without isSave only the member changes, and the next Init brings the stored flag back. Clearing
// the flag leaves the other keys of the run in the store.
void PlayingDataSaveManager::ChangeIsPlaying(bool isPlaying_, bool isSave) {
  isPlaying = isPlaying_;
  if (!isSave) return;
  if (trace && !isPlaying) trace("clear");
  store_.SetInt(kIsPlayingKey, isPlaying ? 1 : 0);
}

void PlayingDataSaveManager::Save(const SavedRun& r) {
  // Opened ahead of the first write, so that the flag, the fields and the dead list are committed
  // or dropped together.
  KeyValueStore::Batch batch(store_);
  if (trace) trace("save " + Describe(r));
  // The flag goes up with the first save the store keeps: a dropped first save must not leave
  // the run unflagged while later saves land.
  if (!isPlaying) store_.SetInt(kIsPlayingKey, 1);

  for (std::size_t i = 0; i < r.gauges.size(); ++i) store_.SetInt(kStateKeys[i], r.gauges[i]);
  store_.SetInt(kDayCnt, r.dayCnt);
  store_.SetInt(kNextDieDay, r.nextDieDay);
  store_.SetInt(kGoldMagnifyingGlassCnt, r.goldMagnifyingGlassCnt);
  store_.SetInt(kRebirthCnt, r.rebirthCnt);
  store_.SetInt(kGetKeyNum, r.getKeyNum);
  store_.SetInt(kIsDayUpCancle, r.isDayUpCancle ? 1 : 0);

  store_.SetInt(kDataType, r.saveSituationData.dataType);
  store_.SetInt(kCharacterId, r.saveSituationData.characterId);
  store_.SetInt(kCate, r.saveSituationData.location.categoryId);
  store_.SetInt(kPack, r.saveSituationData.location.packId);
  store_.SetInt(kTalk, r.saveSituationData.location.talkId);
  store_.SetInt(kLastChoice, r.saveLastCardChoiceType);
  store_.SetInt(kBeforeCate, r.beforeSituationLocation.categoryId);
  store_.SetInt(kBeforePack, r.beforeSituationLocation.packId);
  store_.SetInt(kBeforeTalk, r.beforeSituationLocation.talkId);

  const std::vector<int>& dead = r.dieCharacterList;
  store_.SetInt(kDieNum, static_cast<int>(dead.size()));
  for (std::size_t i = 0; i < dead.size(); ++i) store_.SetInt(DieListKey(i), dead[i]);
  if (r.randomState != UniformRandom::State{}) {
    store_.SetString(kRandomState, RandomStateText(r.randomState));
  } else {
    // An all-zero state means there is none to keep. The key must go, or Load would pair this run
    // with the random state of an earlier save.
    store_.DeleteKey(kRandomState);
  }
  // The line before says what was meant; this one what the store could not keep.
  lastSaveKept = batch.End();
  // A save that was not kept leaves isPlaying as it was, so after a dropped first save the next
  // one writes the flag again.
  if (lastSaveKept) isPlaying = true;
  if (!lastSaveKept && trace) trace(store_.knowsLastBatch() ? "dropped" : "unconfirmed");
}

namespace {
// One integer of the saved run. A key the save always writes that is missing, cannot be read
// or does not fit an int makes the record unreadable: the run cannot be trusted.
int ReadRunValue(KeyValueStore& store, const std::string& key, SavedRun& r) {
  const ProfileValues::Reading reading = ProfileValues::ReadInteger(store, key);
  std::string fault;
  if (reading.kind == ProfileValues::Reading::Kind::Missing) {
    fault = key + " is missing";
  } else if (!reading.usable()) {
    fault = key + " holds " + reading.found;
  } else if (reading.value < std::numeric_limits<int>::min() ||
             reading.value > std::numeric_limits<int>::max()) {
    // For example, a stored 3000000000 is a valid 64-bit integer but does not fit an int, so it
    // ends here rather than being cut down by the cast below.
    fault = key + " " + reading.found + " is out of range";
  }
  if (!fault.empty()) {
    // The first fault stays and later ones are ignored. The field becomes 0 and reading goes on,
    // so a 0 in the record means something only while unreadable is empty.
    if (r.unreadable.empty()) r.unreadable = fault;
    return 0;
  }
  return static_cast<int>(reading.value);
}
}  // namespace

SavedRun PlayingDataSaveManager::Load() const {
  SavedRun r;
  const auto read = [&](const std::string& key) { return ReadRunValue(store_, key, r); };
  for (std::size_t i = 0; i < r.gauges.size(); ++i) r.gauges[i] = read(kStateKeys[i]);
  r.dayCnt = read(kDayCnt);
  r.nextDieDay = read(kNextDieDay);
  r.goldMagnifyingGlassCnt = read(kGoldMagnifyingGlassCnt);
  r.rebirthCnt = read(kRebirthCnt);
  r.getKeyNum = read(kGetKeyNum);
  r.isDayUpCancle = read(kIsDayUpCancle) != 0;

  r.saveSituationData.dataType = static_cast<eSituationTableType>(read(kDataType));
  r.saveSituationData.characterId = read(kCharacterId);
  // Braces evaluate their elements from left to right, so the three reads, and the first fault
  // noted among them, follow the order written.
  r.saveSituationData.location = {read(kCate), read(kPack), read(kTalk)};
  r.saveLastCardChoiceType = static_cast<eCardChoiceStateType>(read(kLastChoice));
  r.beforeSituationLocation = {read(kBeforeCate), read(kBeforePack), read(kBeforeTalk)};

  // More dead than the game has islanders is damage, not a list to read.
  const int dieNum = read(kDieNum);
  // A count that could not be read arrives as 0 and passes with an empty list; its fault is
  // already noted. A count equal to the maximum is still accepted, as everyone may be dead.
  if (dieNum < 0 || dieNum > CommonConfig::MAX_CHARACTER_CNT) {
    if (r.unreadable.empty())
      r.unreadable = "dieNum " + std::to_string(dieNum) + " is out of range";
  } else {
    for (int i = 0; i < dieNum; ++i)
      r.dieCharacterList.push_back(read(DieListKey(static_cast<std::size_t>(i))));
  }
  // Unreadable, it is as if not stored: the decision is drawn afresh.
  ParseRandomState(store_.GetString(kRandomState), r.randomState);
  if (trace) trace("load " + Describe(r));
  return r;
}
