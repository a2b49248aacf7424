/*
 * Plays one fixed run, saves it mid-play and keeps two things: the bytes of its store file and the
 * sorted names of the keys that continued play touches.
 */
#include "fuzz/SavedRunBase.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "fuzz/KeyRecordingStore.h"
#include "fuzz/ScratchDir.h"
#include "fuzz/StoreRunPlayer.h"
#include "persistence/ProfileStore.h"

namespace {
constexpr int kWins = 1;
constexpr uint64_t kSeed = 4;
constexpr int kAnswers = 20;

SavedRunBase Make() {
  const ScratchDir dir;
  if (!StoreRunPlayer::SaveRun(dir.path(), kWins, true, kSeed, kAnswers)) {
    std::fprintf(stderr, "the base run ended before it was saved mid-play\n");
    std::abort();
  }
  SavedRunBase base;
  {
    // Read before the store is opened below, because the recorded play goes through to that same
    // store.
    std::ifstream in(dir.path() / ProfileStore::kFileName, std::ios::binary);
    base.file.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  ProfileStore store(dir.path());
  KeyRecordingStore recorder(store);
  StoreRunPlayer::Play(recorder, kSeed, StoreRunPlayer::kAnswersPerInput);
  base.keyNames.assign(recorder.keys().begin(), recorder.keys().end());
  return base;
}
}  // namespace

const SavedRunBase& SavedRunBase::Get() {
  // Built on the first call and shared from then on.
  static const SavedRunBase base = Make();
  return base;
}
