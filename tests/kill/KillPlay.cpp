// kill_play: kills the real program with SIGKILL at its commits while the bot plays, and checks
// every restart on the same data folder: the store passes SQLite's integrity check, and the
// restart resumes the last save begun before the kill, or the one before it when that save had
// not landed yet; never an older one, a newer one or a mix (SaveLogModel).
//
// A chain is one data folder played by one process after another: every process but the first
// is the restart that is checked and then the next one killed, so kills land all through runs
// and the screens between them. Most kills come at once or a random 0..3 ms after the k-th save
// or clearing line of the process appears (k random); some at a random moment of its start-up.
// The last process of a chain plays one answer and exits. Chains run side by side.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "app/CommandLine.h"
#include "kill/SaveLogModel.h"
#include "kill/StoreIntegrity.h"
#include "persistence/ProfileStore.h"

extern char** environ;

namespace {
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kMaxEventsBeforeKill = 40;  // about a run's length
constexpr int kStartUpKillOneIn = 8;
constexpr int kMaxStartUpKillMs = 2500;  // a start takes a little over a second
constexpr auto kStallLimit = std::chrono::seconds(90);
constexpr const char* kBotAnswers = "100000";  // more than a process ever lives to play

struct Settings {
  std::string game;
  int kills = 0;
  int chains = 1;
  unsigned seed = 1;
  int maxDelayUs = 3000;
  bool keep = false;
};

struct ChainResult {
  SaveLogModel::Tally tally;
  int kills = 0;
  int integrity = 0;
  int crashes = 0;
  std::vector<std::string> failures;
};

// How a process ended.
struct Ending {
  bool killedByUs = false;
  bool exitedCleanly = false;
  std::string trouble;  // a crash or a stall, described; empty otherwise
};

pid_t Spawn(const std::string& game, const std::vector<std::string>& args, int logFd) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, logFd, STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, logFd, STDERR_FILENO);
  std::vector<char*> argv{const_cast<char*>(game.c_str())};
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  pid_t pid = -1;
  if (posix_spawn(&pid, game.c_str(), &actions, nullptr, argv.data(), environ) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

Ending Judge(int status, bool killedByUs) {
  Ending ending;
  if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL && killedByUs) {
    ending.killedByUs = true;
  } else if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
    ending.exitedCleanly = true;
  } else if (WIFSIGNALED(status)) {
    ending.trouble = "died by signal " + std::to_string(WTERMSIG(status));
  } else {
    ending.trouble = "exited with status " + std::to_string(WEXITSTATUS(status));
  }
  return ending;
}

// The log a chain's processes append to, read as it grows.
class PlayLog {
 public:
  explicit PlayLog(const fs::path& path)
      : write_(open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644)),
        read_(open(path.c_str(), O_RDONLY | O_CLOEXEC)),
        notify_(inotify_init1(IN_CLOEXEC | IN_NONBLOCK)) {
    inotify_add_watch(notify_, path.c_str(), IN_MODIFY);
  }
  ~PlayLog() {
    close(write_);
    close(read_);
    close(notify_);
  }
  PlayLog(const PlayLog&) = delete;
  PlayLog& operator=(const PlayLog&) = delete;

  bool ok() const { return write_ >= 0 && read_ >= 0 && notify_ >= 0; }
  int fd() const { return write_; }
  void Mark(std::string_view line) {
    const std::string text = std::string(line) + "\n";
    [[maybe_unused]] const ssize_t n = write(write_, text.data(), text.size());
  }
  // Waits up to timeout for the log to grow, then returns the complete lines added since the
  // last call.
  std::string NewLines(std::chrono::milliseconds timeout) {
    pollfd grew{notify_, POLLIN, 0};
    if (poll(&grew, 1, static_cast<int>(timeout.count())) > 0) {
      char events[4096];
      while (read(notify_, events, sizeof events) > 0) {
      }
    }
    char buffer[8192];
    for (ssize_t n; (n = pread(read_, buffer, sizeof buffer, offset_)) > 0; offset_ += n)
      pending_.append(buffer, static_cast<std::size_t>(n));
    const std::size_t end = pending_.rfind('\n');
    if (end == std::string::npos) return {};
    std::string lines = pending_.substr(0, end + 1);
    pending_.erase(0, end + 1);
    return lines;
  }

 private:
  int write_, read_, notify_;
  off_t offset_ = 0;
  std::string pending_;
};

int CountEvents(std::string_view lines) {
  int events = 0;
  for (std::size_t start = 0, end; (end = lines.find('\n', start)) != std::string_view::npos;
       start = end + 1) {
    const std::string_view line = lines.substr(start, end - start);
    if (line.starts_with("save ") || line == "clear") ++events;
  }
  return events;
}

class Chain {
 public:
  Chain(const Settings& settings, fs::path dir, unsigned seed, int kills)
      : settings_(settings), dir_(std::move(dir)), rng_(seed), kills_(kills) {}

  ChainResult Run() {
    fs::create_directories(dir_);
    PlayLog log(dir_ / "play.log");
    if (!log.ok()) {
      result_.failures.push_back("cannot open " + (dir_ / "play.log").string());
      ++result_.crashes;
      return result_;
    }
    for (int i = 0; i <= kills_; ++i) {
      const bool last = i == kills_;
      log.Mark(SaveLogModel::kStart);
      const pid_t pid = Spawn(settings_.game, Arguments(last), log.fd());
      if (pid < 0) {
        Note(i, "cannot start " + settings_.game);
        ++result_.crashes;
        break;
      }
      const Ending ending = last ? WaitForExit(pid, log) : Kill(pid, log);
      if (ending.killedByUs) ++result_.kills;
      if (!ending.trouble.empty()) {
        ++result_.crashes;
        Note(i, ending.trouble);
      }
      log.Mark(ending.exitedCleanly ? SaveLogModel::kEndExited : SaveLogModel::kEndKilled);
      Check(i, log.NewLines(std::chrono::milliseconds(0)));
    }
    result_.tally = model_.tally();
    return result_;
  }

 private:
  std::vector<std::string> Arguments(bool last) {
    return {"--headless",
            "--seed",
            std::to_string(std::uniform_int_distribution<int>(1, 1 << 30)(rng_)),
            "--autoplay",
            last ? "1" : kBotAnswers,
            "--data-dir",
            (dir_ / "data").string(),
            "--save-log",
            (dir_ / "play.log").string()};
  }

  // Kills the process at a random moment of its start-up, or a little after its k-th commit.
  Ending Kill(pid_t pid, PlayLog& log) {
    const int k = std::uniform_int_distribution<int>(1, kMaxEventsBeforeKill)(rng_);
    const bool atStartUp = std::uniform_int_distribution<int>(1, kStartUpKillOneIn)(rng_) == 1;
    if (atStartUp) {
      const int ms = std::uniform_int_distribution<int>(0, kMaxStartUpKillMs)(rng_);
      std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    } else {
      const auto deadline = Clock::now() + kStallLimit;
      for (int seen = 0; seen < k;) {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) return Judge(status, false);
        if (Clock::now() > deadline) {
          kill(pid, SIGKILL);
          waitpid(pid, &status, 0);
          return {.trouble = "stalled: no commit " + std::to_string(k) + " within " +
                             std::to_string(kStallLimit.count()) + " s"};
        }
        const std::string fresh = log.NewLines(std::chrono::milliseconds(50));
        seen += CountEvents(fresh);
        pending_ += fresh;
      }
      // The commit after a line takes tens of microseconds: a third of the kills come at once,
      // to land inside it; the rest later, in the answer's other work.
      if (std::uniform_int_distribution<int>(1, 3)(rng_) > 1) {
        const int us = std::uniform_int_distribution<int>(0, settings_.maxDelayUs)(rng_);
        std::this_thread::sleep_for(std::chrono::microseconds(us));
      }
    }
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    return Judge(status, true);
  }

  Ending WaitForExit(pid_t pid, PlayLog& log) {
    const auto deadline = Clock::now() + kStallLimit;
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) != pid) {
      if (Clock::now() > deadline) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
        return {.trouble = "stalled: the last restart did not exit"};
      }
      pending_ += log.NewLines(std::chrono::milliseconds(50));
    }
    return Judge(status, false);
  }

  void Check(int process, const std::string& lines) {
    const std::size_t known = model_.failures().size();
    model_.FeedAll(pending_ + lines);
    pending_.clear();
    for (std::size_t i = known; i < model_.failures().size(); ++i)
      Note(process, model_.failures()[i]);
    const std::string integrity =
        IntegrityOfCopy(dir_ / "data" / ProfileStore::kFileName, dir_ / "integrity");
    if (integrity != "ok" && integrity != "absent") {
      ++result_.integrity;
      Note(process, "integrity_check: " + integrity);
    }
  }

  void Note(int process, const std::string& what) {
    result_.failures.push_back(dir_.filename().string() + ", process " + std::to_string(process) +
                               ": " + what);
  }

  const Settings& settings_;
  fs::path dir_;
  std::mt19937 rng_;
  int kills_;
  SaveLogModel model_;
  std::string pending_;  // lines read while aiming, not yet fed to the model
  ChainResult result_;
};

bool ReadSettings(int argc, char** argv, Settings& settings) {
  CommandLine cli({{"game", "PATH", "the program to play (build/bin/last-islander)"},
                   {"kills", "N", "kills in all (default 40)"},
                   {"chains", "N", "data folders played side by side (default 3)"},
                   {"seed", "N", "seed of the kill moments and the bot's seeds (default 1)"},
                   {"max-delay-us", "N", "most time between a commit's line and its kill (3000)"},
                   {"keep", "", "keep the chains' logs and data folders"},
                   {"help", "", "this text"}});
  long long kills = 0, chains = 0, seed = 0, delay = 0;
  if (!cli.Parse(argc, argv) || !cli.GetInt("kills", 40, kills) ||
      !cli.GetInt("chains", 3, chains) || !cli.GetInt("seed", 1, seed) ||
      !cli.GetInt("max-delay-us", 3000, delay) || delay < 0 || !cli.Get("game") ||
      cli.Has("help") || kills < 1 || chains < 1) {
    std::fprintf(
        stderr, "%s%s", cli.error().empty() ? "" : ("kill_play: " + cli.error() + "\n").c_str(),
        cli.Help("kill_play", "Kills the game at its commits and checks each restart.").c_str());
    return false;
  }
  settings = {*cli.Get("game"),
              static_cast<int>(kills),
              static_cast<int>(std::min(chains, kills)),
              static_cast<unsigned>(seed),
              static_cast<int>(delay),
              cli.Has("keep")};
  return true;
}
}  // namespace

int main(int argc, char** argv) {
  Settings settings;
  if (!ReadSettings(argc, argv, settings)) return 2;
  std::string pattern = (fs::temp_directory_path() / "li_kill_XXXXXX").string();
  if (!mkdtemp(pattern.data())) {
    std::perror("kill_play: mkdtemp");
    return 2;
  }
  const fs::path work = pattern;
  const auto started = Clock::now();

  std::vector<ChainResult> results(static_cast<std::size_t>(settings.chains));
  std::vector<std::thread> threads;
  for (int c = 0; c < settings.chains; ++c) {
    const int kills = settings.kills / settings.chains + (c < settings.kills % settings.chains);
    threads.emplace_back([&, c, kills] {
      Chain chain(settings, work / ("chain-" + std::to_string(c)), settings.seed * 7919 + c, kills);
      results[static_cast<std::size_t>(c)] = chain.Run();
    });
  }
  for (std::thread& thread : threads) thread.join();

  SaveLogModel::Tally sum;
  int kills = 0, integrity = 0, crashes = 0;
  std::vector<std::string> failures;
  for (const ChainResult& r : results) {
    kills += r.kills;
    integrity += r.integrity + r.tally.corrupt;
    crashes += r.crashes + r.tally.reports;
    sum.resumes += r.tally.resumes;
    sum.resumedBefore += r.tally.resumedBefore;
    sum.lost += r.tally.lost;
    sum.torn += r.tally.torn;
    sum.replayed += r.tally.replayed;
    sum.storeErrors += r.tally.storeErrors;
    failures.insert(failures.end(), r.failures.begin(), r.failures.end());
  }
  const double seconds = std::chrono::duration<double>(Clock::now() - started).count();
  constexpr std::size_t kShown = 30;
  for (std::size_t i = 0; i < failures.size() && i < kShown; ++i)
    std::printf("FAIL %s\n", failures[i].c_str());
  if (failures.size() > kShown) std::printf("... %zu more\n", failures.size() - kShown);
  std::printf(
      "kill_play: kills=%d resumes=%d resumed_before_last=%d lost=%d replayed=%d torn=%d "
      "integrity=%d crashes=%d store_errors=%d chains=%d seconds=%.1f\n",
      kills, sum.resumes, sum.resumedBefore, sum.lost, sum.replayed, sum.torn, integrity, crashes,
      sum.storeErrors, settings.chains, seconds);

  const bool failed = !failures.empty() || sum.storeErrors > 0 || kills < settings.kills;
  if (failed || settings.keep) {
    std::printf("kill_play: the chains' logs and data folders are kept in %s\n", work.c_str());
    return failed ? 1 : 0;
  }
  std::error_code ec;
  fs::remove_all(work, ec);
  return 0;
}
