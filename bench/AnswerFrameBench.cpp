#include "bench/AnswerFrameBench.h"

#include <stdlib.h>
#include <sys/vfs.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "app/game/AutoPlayer.h"
#include "app/game/GameHost.h"
#include "engine/core/World.h"
#include "engine/sdl/Platform.h"
#include "persistence/PlayingDataSaveManager.h"
#include "shell/GameServices.h"

namespace fs = std::filesystem;

namespace {
using WallClock = std::chrono::steady_clock;
constexpr int kRounds = 4;
constexpr long kTmpfsMagic = 0x01021994;

double Percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, static_cast<std::size_t>(p * static_cast<double>(v.size())))];
}

// A folder on a disk: the temporary folder unless it lives in memory, else the current one.
fs::path DiskFolder() {
  fs::path base = fs::temp_directory_path();
  struct statfs info {};
  if (statfs(base.c_str(), &info) == 0 && info.f_type == kTmpfsMagic) base = fs::current_path();
  std::string pattern = (base / "li_bench_answer_XXXXXX").string();
  if (!mkdtemp(pattern.data())) return {};
  return pattern;
}

// One host playing `answers` answers; the time of every frame that committed one goes to out.
bool Play(const fs::path& dataDir, bool memoryStores, int answers, uint64_t seed,
          std::vector<double>& out) {
  GameHost host;
  GameHostOptions options;
  options.headless = true;
  options.dataDir = dataDir;
  options.memoryStores = memoryStores;
  options.seed = seed;
  if (!host.Init(options)) return false;
  World& world = host.world();
  Platform& platform = host.platform();
  AutoPlayer bot(world, answers, seed);
  bot.send = [&platform](const InputEvent& e) { platform.Push(e); };
  bool committed = false;
  GameServices::getInstance(world)->playingData().trace = [&committed](const std::string& line) {
    if (line.starts_with("save ") || line == "clear") committed = true;
  };
  world.LoadScene("Splash");
  for (long step = 0; !bot.done() && !bot.stuck() && step < 200000L * answers; ++step) {
    committed = false;
    const auto a = WallClock::now();
    host.PumpEvents();
    bot.Step();
    world.Step();
    const auto b = WallClock::now();
    if (committed) out.push_back(std::chrono::duration<double, std::milli>(b - a).count());
    // As the headless program does: the screens are laid out when a picture is due.
    if (world.captureRequested()) host.Draw();
  }
  GameServices::getInstance(world)->playingData().trace = nullptr;
  return bot.done();
}
}  // namespace

AnswerFrameFigures MeasureAnswerFrames(int answers) {
  AnswerFrameFigures out;
  const fs::path dir = DiskFolder();
  if (dir.empty()) return out;
  std::vector<double> disk, memory;
  bool ok = true;
  // Each round from a fresh profile with the same seed for both, so both play the same cards.
  for (int round = 0; round < kRounds && ok; ++round) {
    const int n = answers / kRounds;
    const fs::path data = dir / ("disk-" + std::to_string(round));
    ok = Play(dir / "memory", true, n, 7 + round, memory) && Play(data, false, n, 7 + round, disk);
  }
  std::error_code ec;
  fs::remove_all(dir, ec);
  if (!ok) return out;
  out.diskMedianMs = Percentile(disk, 0.5);
  out.diskP99Ms = Percentile(disk, 0.99);
  out.diskMaxMs = disk.empty() ? 0 : *std::max_element(disk.begin(), disk.end());
  out.memoryMedianMs = Percentile(memory, 0.5);
  out.memoryP99Ms = Percentile(memory, 0.99);
  out.diskFrames = static_cast<int>(disk.size());
  out.memoryFrames = static_cast<int>(memory.size());
  out.ok = true;
  return out;
}
