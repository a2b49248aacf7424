/*
 * Makes a uniquely named folder under a chosen parent, empties it on request and deletes it with
 * the object.
 */
#include "fuzz/ScratchDir.h"

#include <stdlib.h>

#include <stdexcept>
#include <string>
#include <system_error>

namespace fs = std::filesystem;

ScratchDir::ScratchDir() {
  std::error_code ec;
  fs::path parent =
      fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
  // An empty variable counts as unset.
  if (const char* chosen = std::getenv("LI_FUZZ_SCRATCH"); chosen && *chosen) {
    parent = chosen;
    fs::create_directories(parent, ec);
  }
  std::string pattern = (parent / "li_fuzz_XXXXXX").string();
  // mkdtemp writes the real name over the X's, so pattern must be writable.
  if (!mkdtemp(pattern.data()))
    throw std::runtime_error("cannot make a folder in " + parent.string());
  path_ = pattern;
}

ScratchDir::~ScratchDir() {
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::error_code ec;
  fs::remove_all(path_, ec);
}

void ScratchDir::Clear() const {
  for (const fs::directory_entry& entry : fs::directory_iterator(path_))
    fs::remove_all(entry.path());
}
