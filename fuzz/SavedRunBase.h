// The store the key edits start from: a profile with one win and a run saved mid-play (20
// answers in, two islanders dead), made by the game's own code, and the names of every key its
// start-up reads or writes.
#pragma once

#include <string>
#include <vector>

struct SavedRunBase {
  std::string file;                   // the store's bytes
  std::vector<std::string> keyNames;  // sorted

  // Made once per process; aborts when the run did not stay saved.
  static const SavedRunBase& Get();
};
