// last-islander: the game.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <exception>
#include <filesystem>

#include "app/CommandLine.h"
#include "app/ConsoleGame.h"
#include "app/game/Gallery.h"
#include "app/game/GameApp.h"
#include "content/ContentError.h"
#include "content/Resources.h"
#include "engine/core/AtlasFiles.h"
#include "engine/core/SpriteAtlas.h"
#include "persistence/DataFolderLock.h"

namespace {
// The first variable that is set and not empty wins: XDG_DATA_HOME=/x gives /x/last-islander,
// otherwise HOME=/h gives /h/.local/share/last-islander. With neither, the folder is relative to
// the working directory.
std::filesystem::path DefaultDataDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
    return std::filesystem::path(xdg) / "last-islander";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".local" / "share" / "last-islander";
  return "last-islander-data";
}

// Both sides must lie in 64 to 8192: "1080x2340" passes, "32x960" does not. The numbers are
// written into w and h before the range is checked, so after false the caller must not use them.
bool ParseSize(const std::string& text, int& w, int& h) {
  return std::sscanf(text.c_str(), "%dx%d", &w, &h) == 2 && w >= 64 && h >= 64 && w <= 8192 &&
         h <= 8192;
}
}  // namespace

// Handles the requests that need no saved data first, then takes the folder lock and starts the
// console or the window game. The exit status tells the cases apart: 2 for a bad command line or
// no window, 3 for broken content, 4 for a data folder in use, 1 for other failures.
int main(int argc, char** argv) {
  CommandLine cli({
      {"size", "WxH", "window size in pixels, portrait (default 540x960; e.g. 1080x2340)"},
      {"headless", "",
       "no window: offscreen video, software rendering, no sound; steps as fast as it can"},
      {"frames", "N", "stop after N steps of 1/60 s"},
      {"capture", "DIR", "write a PNG of the screen at every scene change into DIR"},
      {"autoplay", "N",
       "a bot plays N answers with real drag gestures (through the screens between runs), "
       "then the program ends"},
      {"seed", "N", "seed of the random source (default: from the clock)"},
      {"frame-log", "FILE", "write the time (ms from start) of every presented frame to FILE"},
      {"save-log", "FILE",
       "write a line to FILE for every save of the run, every card dealt, every clearing and "
       "every resume"},
      {"stats-log", "FILE",
       "write the time (CLOCK_MONOTONIC ms), resident and peak memory and texture MiB to FILE "
       "at the first frame of the title, of the first card, and every 50 answers"},
      {"exit-at", "MOMENT",
       "end the program after the first frame of the title or the first card (title|card)"},
      {"data-dir", "DIR", "folder of the profile and the saved run"},
      {"resources", "DIR", "folder holding XML/ (default: the repository's Assets/Resources)"},
      {"console", "", "play in the terminal instead (a bot plays when there is no terminal)"},
      {"list-sprites", "", "print the name of every sprite of every atlas, one per line"},
      {"gallery", "DIR", "write review sheets of all the art into DIR as PNG (with --headless)"},
      {"help", "", "show this help"},
  });
  const std::string summary =
      "마지막 생존자 (Last Islander): survive the island, one card at a time.";
  if (!cli.Parse(argc, argv)) {
    std::fprintf(stderr, "last-islander: %s\n\n%s", cli.error().c_str(),
                 cli.Help("last-islander", summary).c_str());
    return 2;
  }
  if (cli.Has("help")) {
    std::printf("%s", cli.Help("last-islander", summary).c_str());
    return 0;
  }
  // Needs only the atlas indexes, so it ends before the data folder is locked and works while a
  // game is running.
  if (cli.Has("list-sprites")) {
    SpriteAtlasRegistry registry;
    if (!AtlasFiles::RegisterIndexes(registry, Resources::BuildAssetsDir() / "atlases")) return 1;
    for (const std::string& name : AtlasFiles::Names(Resources::BuildAssetsDir() / "atlases"))
      for (const SpriteInfo& sprite : registry.Atlas(registry.AtlasId(name))->sprites)
        std::printf("%s\n", sprite.name.c_str());
    return 0;
  }
  // This branch returns before the shared handling of --resources further down, so it has to set
  // the root itself. It also runs without the folder lock.
  if (auto dir = cli.Get("gallery")) {
    if (auto res = cli.Get("resources")) Resources::SetRoot(*res);
    try {
      return WriteGallery(*dir);
    } catch (const ContentError& e) {
      std::fprintf(stderr, "last-islander: the game's content is broken:\n  %s\n", e.what());
      return 3;
    }
  }
  long long seed = 0, frames = 0, autoplay = 0;
  // Without --seed the clock gives the seed. The upper bound on autoplay keeps the later cast to
  // int from losing digits. A negative seed is not refused here; the cast to uint64_t wraps it, so
  // -1 becomes the largest value.
  if (!cli.GetInt("seed", static_cast<long long>(std::time(nullptr)), seed) ||
      !cli.GetInt("frames", 0, frames) || frames < 0 || !cli.GetInt("autoplay", 0, autoplay) ||
      autoplay < 0 || autoplay > 1000000) {
    std::fprintf(stderr, "last-islander: --seed, --frames and --autoplay take whole numbers\n");
    return 2;
  }
  // Has to come before either game starts, because they load their tables from this root.
  if (auto dir = cli.Get("resources")) Resources::SetRoot(*dir);
  const std::filesystem::path dataDir =
      cli.Get("data-dir") ? std::filesystem::path(*cli.Get("data-dir")) : DefaultDataDir();

  // Before anything opens the store: two copies writing one profile would each drop the
  // other's saves.
  const DataFolderLock lock(dataDir);
  // Only Taken ends the program; any other state lets it go on. The lock is a local of main
  // declared outside the try block, so it is held until the game object is gone.
  if (lock.state() == DataFolderLock::State::Taken) {
    std::fprintf(stderr, "last-islander: %s; close it first\n", lock.error().c_str());
    return 4;
  }
  try {
    if (cli.Has("console")) {
      ConsoleGameOptions options;
      options.seed = static_cast<uint64_t>(seed);
      options.dataDir = dataDir;
      // When input is piped or redirected nobody can type answers, so the bot plays.
      options.bot = !isatty(STDIN_FILENO);
      return RunConsoleGame(options);
    }
    GameAppOptions options;
    // The size is parsed straight into the host options. Without --size their defaults, 540 by
    // 960, stay as they are.
    if (auto size = cli.Get("size");
        size && !ParseSize(*size, options.host.widthPx, options.host.heightPx)) {
      std::fprintf(stderr, "last-islander: --size takes WIDTHxHEIGHT, for example 1080x2340\n");
      return 2;
    }
    options.host.headless = cli.Has("headless");
    options.host.seed = static_cast<uint64_t>(seed);
    options.host.dataDir = dataDir;
    if (auto dir = cli.Get("capture")) options.captureDir = std::filesystem::path(*dir);
    // The value read earlier is 0 both for "--frames 0" and for no option at all. Testing Has
    // keeps the optional empty in the second case, so the run has no step limit; autoplay works
    // the same way.
    if (cli.Has("frames")) options.frames = static_cast<uint64_t>(frames);
    if (cli.Has("autoplay")) options.autoplayAnswers = static_cast<int>(autoplay);
    if (auto file = cli.Get("frame-log")) options.frameLog = std::filesystem::path(*file);
    if (auto file = cli.Get("save-log")) options.saveLog = std::filesystem::path(*file);
    if (auto file = cli.Get("stats-log")) options.statsLog = std::filesystem::path(*file);
    if (auto moment = cli.Get("exit-at")) {
      // Other words are turned away here, so the choice below can take whatever is not "title" as
      // the card.
      if (*moment != "title" && *moment != "card") {
        std::fprintf(stderr, "last-islander: --exit-at takes title or card\n");
        return 2;
      }
      options.exitAt =
          *moment == "title" ? GameAppOptions::Moment::Title : GameAppOptions::Moment::Card;
    }
    GameApp app(options);
    return app.Run();
  } catch (const ContentError& e) {
    // Tables load on another thread, and their error is raised again in GameHost::Init, so it
    // arrives here. Handlers are tried in order: this one stands before the general one so that
    // broken content ends with 3 and not 1.
    std::fprintf(stderr, "last-islander: the game's content is broken:\n  %s\n", e.what());
    return 3;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "last-islander: %s\n", e.what());
    return 1;
  }
}
