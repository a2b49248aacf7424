// last-islander: the game. Until the game scene is built it plays in the terminal.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <exception>
#include <filesystem>

#include "app/CommandLine.h"
#include "app/ConsoleGame.h"
#include "content/ContentError.h"
#include "content/Resources.h"

namespace {
std::filesystem::path DefaultDataDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
    return std::filesystem::path(xdg) / "last-islander";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".local" / "share" / "last-islander";
  return "last-islander-data";
}
}  // namespace

int main(int argc, char** argv) {
  CommandLine cli({
      {"seed", "N", "seed of the random source (default: from the clock)"},
      {"data-dir", "DIR", "folder of the profile and the saved run"},
      {"resources", "DIR", "folder holding XML/ (default: the repository's Assets/Resources)"},
      {"headless", "", "no keyboard: the bot plays one run"},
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
  long long seed = 0;
  if (!cli.GetInt("seed", static_cast<long long>(std::time(nullptr)), seed)) {
    std::fprintf(stderr, "last-islander: --seed takes a whole number\n");
    return 2;
  }
  if (auto dir = cli.Get("resources")) Resources::SetRoot(*dir);

  ConsoleGameOptions options;
  options.seed = static_cast<uint64_t>(seed);
  options.dataDir =
      cli.Get("data-dir") ? std::filesystem::path(*cli.Get("data-dir")) : DefaultDataDir();
  options.bot = cli.Has("headless") || !isatty(STDIN_FILENO);
  try {
    return RunConsoleGame(options);
  } catch (const ContentError& e) {
    std::fprintf(stderr, "last-islander: the game's content is broken:\n  %s\n", e.what());
    return 3;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "last-islander: %s\n", e.what());
    return 1;
  }
}
