// The game program: the host (window, audio, world with its scenes) and the fixed-step loop
// that draws only when something changed.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include "app/game/GameHost.h"

struct GameAppOptions {
  GameHostOptions host;  // window size, headless, seed, data folder
  std::optional<std::filesystem::path> captureDir;
  std::optional<uint64_t> frames;      // stop after this many steps
  std::optional<int> autoplayAnswers;  // a bot plays this many answers, then the program ends
  std::optional<std::filesystem::path> frameLog;  // one line per presented frame (ms from start)
  std::optional<std::filesystem::path> saveLog;   // one line per save, clearing and resume
  // One line at the first frame of the title, the first card's and every 50 answers: the
  // time and the memory then.
  std::optional<std::filesystem::path> statsLog;
  // Ends the program after the first frame of the title (Title) or of the first card (Card).
  enum class Moment { Title, Card };
  std::optional<Moment> exitAt;
};

class GameApp {
 public:
  explicit GameApp(const GameAppOptions& options) : options_(options) {}
  // 0 on a normal end; 2 when no window could be opened (the message is printed).
  int Run();

 private:
  GameAppOptions options_;
};
