// A data folder of one fuzz process, emptied before every input and removed at exit. It lies in
// $LI_FUZZ_SCRATCH when set (fuzz/fuzz.sh sets it and removes it, with what a killed process
// left), else in /dev/shm when there is one: the stores sync every write, which costs nothing
// in memory.
#pragma once

#include <filesystem>

class ScratchDir {
 public:
  ScratchDir();
  ~ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  // Removes everything in the folder (the store, its journal, a copy moved aside).
  void Clear() const;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};
