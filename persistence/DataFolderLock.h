// One game per data folder: a lock on a file in the folder, held while the game runs. A second
// copy on the same folder learns at once that the folder is taken (no waiting); the lock goes
// with the process, however it ends.
#pragma once

#include <filesystem>
#include <string>

class DataFolderLock {
 public:
  enum class State {
    Held,         // this process has the folder
    Taken,        // another process has it
    Unavailable,  // no lock file can be made there (the store will say what it can do)
  };
  static constexpr const char* kFileName = "game.lock";

  explicit DataFolderLock(const std::filesystem::path& dataDir);
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

  State state() const { return state_; }
  const std::string& error() const { return error_; }

 private:
  int fd_ = -1;
  State state_ = State::Unavailable;
  std::string error_;
};
