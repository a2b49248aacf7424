// The saved run: written to the profile store after every answer, read back when the game
// scene starts, so that a run continues after the app was closed or killed. Save() writes
// everything in one batch: a crash leaves the previous save or the new one, never a mix.
//
// It stores a SavedRun record; the run builds the record from its state and applies the
// loaded one, so this file knows nothing of run/.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "persistence/SavedRun.h"

class KeyValueStore;

class PlayingDataSaveManager {
 public:
  explicit PlayingDataSaveManager(KeyValueStore& store);

  void Init();  // isPlaying := whether a run is saved
  void ChangeIsPlaying(bool isPlaying_, bool isSave);
  // Raises the saved-run flag if needed and writes the record, all in one batch. Entries of an
  // earlier, longer dead list stay in the store; the stored count hides them.
  void Save(const SavedRun& record);
  // The stored record; a missing key reads 0.
  SavedRun Load() const;

  bool isPlaying = false;
  // Whether the store kept the latest Save() (false: it reported the batch dropped).
  bool lastSaveKept = true;
  // Told of every save ("save <record>", before it is committed, then "dropped" if the store
  // did not keep it, or "unconfirmed" if it could not tell), every clearing of the flag ("clear",
  // likewise) and every load
  // ("load <record>"); for --save-log.
  std::function<void(const std::string& line)> trace;

  static constexpr const char* kIsPlayingKey = "playingdata_ishaveplayindata";

 private:
  KeyValueStore& store_;
  // "playingdata_characterdata_dielist_<i>", built once
  mutable std::vector<std::string> dieListKeys_;
  const std::string& DieListKey(std::size_t index) const;
};
