// The game program: the window (or the headless screen), the audio, the world with its
// scenes, and the fixed-step loop that draws only when something changed.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

struct GameAppOptions {
  int widthPx = 540;
  int heightPx = 960;
  bool headless = false;
  uint64_t seed = 1;
  std::filesystem::path dataDir;
  std::optional<std::filesystem::path> captureDir;
  std::optional<uint64_t> frames;  // stop after this many steps
};

class GameApp {
 public:
  explicit GameApp(const GameAppOptions& options);
  ~GameApp();
  // 0 on a normal end; 2 when no window could be opened (the message is printed).
  int Run();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// The folder of files the build makes (fonts, generated art): next to the program's folder.
std::filesystem::path BuildAssetsDir();
