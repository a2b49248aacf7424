// The game in a terminal: the real rules, store and content, played with the keyboard until
// the game scene exists. Without a terminal it lets the bot play one run.
#pragma once

#include <cstdint>
#include <filesystem>

struct ConsoleGameOptions {
  std::filesystem::path dataDir;
  uint64_t seed = 0;
  bool bot = false;  // let the bot play one run instead of reading the keyboard
};

int RunConsoleGame(const ConsoleGameOptions& options);
