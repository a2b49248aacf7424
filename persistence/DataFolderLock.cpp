/*
 * Opens the lock file and tries once for an exclusive flock, keeping the descriptor open for as
 * long as the lock is held.
 */
#include "persistence/DataFolderLock.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstring>
#include <system_error>

DataFolderLock::DataFolderLock(const std::filesystem::path& dataDir) {
  std::error_code ec;
  // A failure here is not checked, as the open below then fails and reports it.
  std::filesystem::create_directories(dataDir, ec);
  const std::filesystem::path file = dataDir / kFileName;
  // O_CLOEXEC keeps a program started by exec from inheriting the descriptor and the lock with it.
  fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd_ < 0) {
    error_ = "cannot open " + file.string() + ": " + std::strerror(errno);
    return;
  }
  if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
    state_ = State::Held;
    return;
  }
  // Saved first, since later calls may change errno.
  const int err = errno;
  state_ = err == EWOULDBLOCK ? State::Taken : State::Unavailable;
  error_ = err == EWOULDBLOCK ? "the game is already running on the data folder " + dataDir.string()
                              : "cannot lock " + file.string() + ": " + std::strerror(err);
  ::close(fd_);
  fd_ = -1;
}

DataFolderLock::~DataFolderLock() {
  if (fd_ >= 0) ::close(fd_);  // closing lets go of the lock
}
