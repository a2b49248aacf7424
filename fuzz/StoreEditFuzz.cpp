// Key edits over a real saved run: the input decoded as edits (StoreEdits.h) made with SQLite on
// a copy of SavedRunBase's store, then the game's start-up on it: the profile and the saved run
// load and a few answers play without a crash, undefined behaviour, a leak, a hang or an
// exception, whatever the keys hold. LI_FUZZ_EDITS=1 prints each input's edits.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/SavedRunBase.h"
#include "fuzz/StoreEdits.h"
#include "fuzz/StoreRunPlayer.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  StoreRunPlayer::Prepare();
  SavedRunBase::Get();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const SavedRunBase& base = SavedRunBase::Get();
  const std::vector<StoreEdit> edits =
      DecodeStoreEdits(std::string_view(reinterpret_cast<const char*>(data), size), base.keyNames);
  if (std::getenv("LI_FUZZ_EDITS"))
    std::fprintf(stderr, "edits:\n%s", DescribeStoreEdits(edits).c_str());

  const auto file = StoreRunPlayer::WriteScratchStore(base.file);
  std::string error;
  if (!ApplyStoreEdits(file, edits, error)) {
    std::fprintf(stderr, "SQLite refused the edits: %s\n", error.c_str());
    std::abort();
  }
  StoreRunPlayer::PlayDataDir(file.parent_path(), StoreRunPlayer::SeedOf(data, size),
                              StoreRunPlayer::kAnswersPerInput);
  return 0;
}
