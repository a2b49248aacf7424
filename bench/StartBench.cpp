/*
 * Measures whole process starts by spawning the programs one at a time and reading the key=value
 * lines they leave behind. Run gives the spawn time and ReadStats the time a program reported, and
 * their difference is one sample. MeasureStart first prepares the profiles, then repeats the bare,
 * title and card starts in turn, and last plays one long session for memory growth. Output and
 * stats files are reused between runs, so each must be read before the next run that writes it.
 */
#include "bench/StartBench.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>

// POSIX leaves this declaration to the program. Handing it to posix_spawn is what passes the
// acceleration setting on to the children.
extern char** environ;

namespace fs = std::filesystem;

namespace {
// The monotonic clock is shared by all processes on the machine, so a child's reading minus one
// taken here is a true duration.
double NowMs() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// An even count averages the two middle values: 4, 1, 3, 2 gives 2.5.
double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// Runs the program with its output in outFile; returns the time it was spawned, or a negative
// number when it could not run or failed.
double Run(const std::vector<std::string>& args, const fs::path& outFile) {
  std::vector<char*> argv;
  // posix_spawn wants non-const pointers but does not write through them; args outlives the call,
  // so they stay valid.
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Truncating on open means the file holds the output of the latest run alone.
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outFile.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const double started = NowMs();
  const int err = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // posix_spawn returns its error number directly and does not report through errno.
  if (err != 0) return -1;
  int status = 0;
  // Waiting here keeps the starts from overlapping and competing for the processor.
  waitpid(pid, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? started : -1;
}

// "label key=value key=value" lines of a stats log (or the bare program's output).
std::map<std::string, std::map<std::string, double>> ReadStats(const fs::path& file) {
  std::map<std::string, std::map<std::string, double>> lines;
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    const std::size_t firstValue = line.find('=');
    if (firstValue == std::string::npos) continue;
    // The label ends at the last space before the first '=', so it may hold spaces itself:
    // "answers 50 rss_mb=80" gives the label "answers 50" and the field rss_mb = 80.
    const std::size_t labelEnd = line.rfind(' ', firstValue);
    if (labelEnd == std::string::npos) continue;
    // Lines with the same label share one map, and a later value replaces an earlier one.
    auto& values = lines[line.substr(0, labelEnd)];
    std::istringstream fields(line.substr(labelEnd + 1));
    std::string field;
    while (fields >> field)
      if (const std::size_t eq = field.find('='); eq != std::string::npos)
        values[field.substr(0, eq)] = std::atof(field.c_str() + eq + 1);
  }
  return lines;
}
}  // namespace

StartFigures MeasureStart(int repetitions) {
  StartFigures f;
  // The programs are looked for beside this executable, and the assets folder beside the one that
  // holds them, whatever the working directory.
  const fs::path bin = fs::read_symlink("/proc/self/exe").parent_path();
  const std::string game = (bin / "last-islander").string(),
                    bare = (bin / "li-bare-start").string();
  const std::string font =
      (bin.parent_path() / "assets" / "fonts" / "NanumGothicBold.ttf").string();
  if (!fs::exists(game) || !fs::exists(bare) || !fs::exists(font)) {
    f.problem = "last-islander, li-bare-start or the font is missing";
    return f;
  }
  std::string pattern = (fs::temp_directory_path() / "li-start-XXXXXX").string();
  if (!mkdtemp(pattern.data())) {
    f.problem = "no temporary folder";
    return f;
  }
  const fs::path work = pattern;
  const char* acceleration = std::getenv("SDL_FRAMEBUFFER_ACCELERATION");
  // Copied because setenv may invalidate the text getenv points to; afterwards the pointer only
  // tells whether the variable was set.
  const std::string keptAcceleration = acceleration ? acceleration : "";
  setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);

  const fs::path out = work / "out", stats = work / "stats";
  const auto gameArgs = [&](const std::string& data, std::vector<std::string> more) {
    // Each data name gets its own folder, so the title, card and long sessions do not touch one
    // another's profiles.
    std::vector<std::string> a = {
        game,         "--headless",           "--size",      "1080x1920",   "--seed", "1",
        "--data-dir", (work / data).string(), "--stats-log", stats.string()};
    a.insert(a.end(), more.begin(), more.end());
    return a;
  };
  const std::vector<std::string> bareArgs = {bare, "--headless", "--size", "1080x1920", font};
  // A first start makes the profile; a few answers leave a run saved to resume.
  const bool prepared = Run(gameArgs("title", {"--exit-at", "title"}), out) >= 0 &&
                        Run(gameArgs("card", {"--autoplay", "3"}), out) >= 0;
  std::vector<double> bareMs, titleMs, cardMs, peakMb, textureMb;
  for (int i = 0; prepared && i <= repetitions; ++i) {
    // The first pass warms the file cache and is not counted.
    const double b = Run(bareArgs, out);
    // A missing label or key reads as 0 through operator[], which the check below treats as a
    // failed start.
    const double bareAt = b >= 0 ? ReadStats(out)["frame"]["ms"] : 0;
    const double t = Run(gameArgs("title", {"--exit-at", "title"}), out);
    const double titleAt = t >= 0 ? ReadStats(stats)["title"]["ms"] : 0;
    const double c = Run(gameArgs("card", {"--exit-at", "card"}), out);
    auto card = c >= 0 ? ReadStats(stats)["card"] : std::map<std::string, double>{};
    // A single failure drops the whole measurement, because a non-empty problem skips the medians
    // below.
    if (b < 0 || t < 0 || c < 0 || bareAt <= 0 || titleAt <= 0 || !card.count("ms")) {
      f.problem = "a start failed";
      break;
    }
    if (i == 0) continue;
    // A frame reported at 5250 ms by a process spawned at 5000 ms counts as 250 ms.
    bareMs.push_back(bareAt - b);
    titleMs.push_back(titleAt - t);
    cardMs.push_back(card["ms"] - c);
    peakMb.push_back(card["peak_rss_mb"]);
    textureMb.push_back(card["texture_mb"]);
  }
  if (prepared && f.problem.empty()) {
    f.bareMs = Median(bareMs);
    f.coldstartMs = Median(titleMs);
    f.coldstartVsBare = f.bareMs > 0 ? f.coldstartMs / f.bareMs : 0;
    f.firstCardMs = Median(cardMs);
    f.rssFirstCardMb = Median(peakMb);
    f.textureMbFirstCard = Median(textureMb);
    // One long session: the memory after 50 answers and after 500.
    if (Run(gameArgs("long", {"--autoplay", "500"}), out) >= 0) {
      auto lines = ReadStats(stats);
      // Checked with count first, since operator[] would insert an absent line and turn it into a
      // growth figure made of zeros.
      if (lines.count("answers 50") && lines.count("answers 500")) {
        f.rssGrowthMb = lines["answers 500"]["rss_mb"] - lines["answers 50"]["rss_mb"];
        // Set only here, so ok means that the preparation, the repeated starts and the long
        // session all succeeded.
        f.ok = true;
      } else {
        f.problem = "the long session logged no memory at 50 and 500 answers";
      }
    } else {
      f.problem = "the long session failed";
    }
  } else if (f.problem.empty()) {
    f.problem = "the profile and the saved run could not be prepared";
  }
  if (acceleration)
    setenv("SDL_FRAMEBUFFER_ACCELERATION", keptAcceleration.c_str(), 1);
  else
    unsetenv("SDL_FRAMEBUFFER_ACCELERATION");
  std::error_code ec;
  fs::remove_all(work, ec);
  return f;
}
