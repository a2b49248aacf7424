// The store start-up on any file: the bytes are <data folder>/profile.sqlite when the game
// starts. A damaged file is moved aside and a fresh profile starts; whatever the file holds,
// the profile and the saved run load and a few answers play without a crash, undefined
// behaviour, a leak, a hang or an exception.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/StoreRunPlayer.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  StoreRunPlayer::Prepare();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const auto file = StoreRunPlayer::WriteScratchStore(
      std::string_view(reinterpret_cast<const char*>(data), size));
  StoreRunPlayer::PlayDataDir(file.parent_path(), StoreRunPlayer::SeedOf(data, size),
                              StoreRunPlayer::kAnswersPerInput);
  return 0;
}
