// last-islander-sim: plays many runs with a bot and prints balance figures as JSON.
#include <cstdio>
#include <exception>

#include "app/CommandLine.h"
#include "app/sim/BalanceReport.h"
#include "app/sim/Simulator.h"
#include "content/ContentError.h"
#include "content/ParseDataManager.h"
#include "content/Resources.h"

// Exit codes: 0 for help or a finished job, 1 for an unwritable report or another error, 2 for a
// bad command line, 3 for broken content. Errors go to stderr, which leaves stdout to the JSON
// object or the goal list.
int main(int argc, char** argv) {
  CommandLine cli({
      {"runs", "N", "number of runs to play (default 1000)"},
      {"seed", "S", "seed of the random source (default 1)"},
      {"policy", "random|cautious|left|right", "how the bot answers (default random)"},
      {"wins", "W", "profile win count before the runs: a larger cast (default 0)"},
      {"carry-profile", "", "keep one profile across all runs instead of a fresh one each"},
      {"report", "FILE",
       "write the balance report (Markdown, SVG charts beside it): both policies with 10, 40 "
       "and 100 islanders, --runs runs each"},
      {"resources", "DIR", "folder holding XML/ (default: the repository's Assets/Resources)"},
      {"help", "", "show this help"},
  });
  const std::string summary = "Plays runs through the game's rules and prints one JSON object.";
  if (!cli.Parse(argc, argv)) {
    std::fprintf(stderr, "last-islander-sim: %s\n\n%s", cli.error().c_str(),
                 cli.Help("last-islander-sim", summary).c_str());
    return 2;
  }
  if (cli.Has("help")) {
    std::printf("%s", cli.Help("last-islander-sim", summary).c_str());
    return 0;
  }

  // Supplies the defaults for whatever the command line leaves out, the number of runs included.
  SimOptions options;
  long long runs = 0, seed = 0, wins = 0;
  // The limits on runs and wins keep both within int, so the casts below lose nothing. Zero runs
  // are allowed.
  if (!cli.GetInt("runs", options.runs, runs) || runs < 0 || runs > 100000000 ||
      !cli.GetInt("seed", 1, seed) || !cli.GetInt("wins", 0, wins) || wins < 0 || wins > 1000) {
    std::fprintf(stderr, "last-islander-sim: --runs, --seed and --wins take whole numbers\n");
    return 2;
  }
  options.runs = static_cast<int>(runs);
  // The seed has no range check; a negative one wraps, so -1 becomes the largest 64-bit value.
  options.seed = static_cast<uint64_t>(seed);
  options.wins = static_cast<int>(wins);
  options.carryProfile = cli.Has("carry-profile");
  if (auto policy = cli.Get("policy"); policy && !ParseSimPolicy(*policy, options.policy)) {
    std::fprintf(stderr,
                 "last-islander-sim: --policy is random, cautious, left or right, not \"%s\"\n",
                 policy->c_str());
    return 2;
  }
  // Has to come before the tables are built, so that they are read from this folder.
  if (auto dir = cli.Get("resources")) Resources::SetRoot(*dir);

  try {
    // Built inside the try block so that a content error ends in the handler with exit code 3.
    const ParseDataManager tables;
    if (auto file = cli.Get("report")) {
      // The report chooses its own policies, casts and profiles, so only --runs and --seed matter
      // here; --policy, --wins and --carry-profile have no effect.
      const BalanceOutcome outcome = WriteBalanceReport(tables, options.runs, options.seed, *file);
      if (!outcome.written) {
        std::fprintf(stderr, "last-islander-sim: cannot write %s\n", file->c_str());
        return 1;
      }
      // Missed goals are listed but do not change the exit code.
      for (const BalanceGoal& g : outcome.goals)
        std::printf("%s: %s (%s)\n", g.met ? "met" : "MISSED", g.name.c_str(), g.value.c_str());
      return 0;
    }
    const SimReport report = RunSimulation(tables, options);
    std::printf("%s\n", SimReportToJson(report).c_str());
  } catch (const ContentError& e) {
    // Handlers are tried in order, so content errors are taken here before the general handler
    // could report them with exit code 1.
    std::fprintf(stderr, "last-islander-sim: the game's content is broken:\n  %s\n", e.what());
    return 3;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "last-islander-sim: %s\n", e.what());
    return 1;
  }
  return 0;
}
