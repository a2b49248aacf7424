#include "app/game/GameApp.h"

#include <malloc.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "app/game/AutoPlayer.h"
#include "app/game/GameHost.h"
#include "app/game/ProcessMemory.h"
#include "engine/core/World.h"
#include "engine/sdl/Platform.h"
#include "persistence/PlayingDataSaveManager.h"
#include "shell/GameServices.h"

namespace fs = std::filesystem;

namespace {
// A log written a line at a time; null when none is asked for or it cannot be written.
FILE* OpenLineLog(const std::optional<fs::path>& file) {
  if (!file) return nullptr;
  FILE* log = std::fopen(file->c_str(), "w");
  if (!log)
    std::fprintf(stderr, "last-islander: cannot write %s\n", file->c_str());
  else
    setvbuf(log, nullptr, _IOLBF, 0);
  return log;
}
}  // namespace

int GameApp::Run() {
  // Pictures are decoded into buffers of megabytes, freed once they are textures: a fixed
  // threshold keeps each of them a mapping of its own, returned whole when freed, instead of
  // letting glibc move the threshold up and keep freed pictures in its heaps.
  mallopt(M_MMAP_THRESHOLD, 1 << 20);
  GameHost host;
  if (!host.Init(options_.host)) {
    std::fprintf(stderr,
                 "last-islander: cannot open a window (%s).\n"
                 "Without a display, run it headless, for example:\n"
                 "  build/bin/last-islander --headless --frames 120 --capture out/\n"
                 "or play in the terminal with --console.\n",
                 host.error().c_str());
    return 2;
  }
  if (options_.captureDir) host.captureDir = *options_.captureDir;
  World& world = host.world();
  Platform& platform = host.platform();
  std::unique_ptr<AutoPlayer> bot;
  if (options_.autoplayAnswers) {
    bot = std::make_unique<AutoPlayer>(world, *options_.autoplayAnswers, options_.host.seed);
    bot->send = [&platform](const InputEvent& e) { platform.Push(e); };
  }
  FILE* saveLog = nullptr;
  if (options_.saveLog) {
    saveLog = std::fopen(options_.saveLog->c_str(), "a");
    if (!saveLog) {
      std::fprintf(stderr, "last-islander: cannot write %s\n", options_.saveLog->c_str());
    } else {
      // Unbuffered: a line is in the file before the save it announces is committed.
      setvbuf(saveLog, nullptr, _IONBF, 0);
      GameServices::getInstance(world)->playingData().trace = [saveLog](const std::string& line) {
        std::fprintf(saveLog, "%s\n", line.c_str());
      };
    }
  }
  world.LoadScene("Splash");

  using WallClock = std::chrono::steady_clock;
  const auto started = WallClock::now();
  auto last = started;
  FILE* frameLog = OpenLineLog(options_.frameLog);
  FILE* statsLog = OpenLineLog(options_.statsLog);
  const auto stats = [&](const std::string& label) {
    if (!statsLog) return;
    constexpr double kMiB = 1024.0 * 1024.0;
    std::fprintf(statsLog, "%s ms=%.1f rss_mb=%.1f peak_rss_mb=%.1f texture_mb=%.1f waits=%llu\n",
                 label.c_str(), ProcessMemory::MonotonicMs(),
                 static_cast<double>(ProcessMemory::ResidentKb()) / 1024.0,
                 static_cast<double>(ProcessMemory::PeakKb()) / 1024.0,
                 static_cast<double>(host.textureBytes()) / kMiB,
                 static_cast<unsigned long long>(host.textureWaits()));
  };
  using Moment = GameAppOptions::Moment;
  bool titlePending = statsLog || options_.exitAt == Moment::Title;
  bool cardPending = statsLog || options_.exitAt == Moment::Card;
  int answersLogged = 0;
  double accumulatedSec = 0;
  uint64_t steps = 0;
  std::vector<InputEvent> woke;  // the event that ended an idle wait
  const auto step = [&] {
    if (bot) bot->Step();
    world.Step();
    ++steps;
  };
  while (true) {
    host.PumpEvents(std::exchange(woke, {}));
    if (platform.quitRequested()) break;

    if (options_.host.headless) {
      step();
    } else {
      const auto now = WallClock::now();
      accumulatedSec += std::chrono::duration<double>(now - last).count();
      last = now;
      int caughtUp = 0;
      while (accumulatedSec >= World::kStepSec && caughtUp < 5) {
        step();
        accumulatedSec -= World::kStepSec;
        ++caughtUp;
      }
      if (caughtUp == 5) accumulatedSec = 0;  // a long stall: do not try to catch up
    }
    // Headless frames are seen by no one: only the screenshots and the moments timed are drawn.
    const std::string& scene = world.activeSceneName();
    const bool timed =
        (titlePending && scene == "TitleScene") || (cardPending && scene == "GameScene");
    const bool draw =
        options_.host.headless ? world.captureRequested() || timed : world.redrawRequested();
    if (draw) {
      host.Draw();
      if (frameLog)
        std::fprintf(frameLog, "%.1f\n",
                     std::chrono::duration<double, std::milli>(WallClock::now() - started).count());
      if (titlePending && scene == "TitleScene") {
        titlePending = false;
        stats("title");
        if (options_.exitAt == Moment::Title) break;
      }
      if (cardPending && scene == "GameScene" && host.picturesDrawn() > 0) {
        cardPending = false;
        stats("card");
        if (options_.exitAt == Moment::Card) break;
      }
    }
    if (bot && bot->answers() != answersLogged && bot->answers() % 50 == 0) {
      answersLogged = bot->answers();
      // No sample holds a picture in flight.
      host.SettleTextures();
      stats("answers " + std::to_string(answersLogged));
    }
    if (options_.frames && steps >= *options_.frames) break;
    if (bot && bot->done()) {
      std::printf("autoplay: %d answers\n", bot->answers());
      break;
    }

    const bool botBusy = bot != nullptr;
    if (!options_.host.headless && !botBusy && !world.NeedsFrames() && !world.redrawRequested()) {
      platform.WaitForEvent(250, woke);  // a still screen sleeps until something happens
      last = WallClock::now();
      // What woke the loop is stepped in the next pass, not a frame later.
      accumulatedSec = woke.empty() ? 0 : World::kStepSec;
    } else if (!options_.host.headless) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  if (frameLog) std::fclose(frameLog);
  if (statsLog) std::fclose(statsLog);
  if (saveLog) {
    GameServices::getInstance(world)->playingData().trace = nullptr;
    std::fclose(saveLog);
  }
  return 0;
}
