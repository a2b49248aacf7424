/*
 * Runs a program with its stdout on a pipe, gathers what it prints and kills it on demand.
 * SpawnChild hands out the pid and the pipe's read end; KillAfter uses both up, reaping the child
 * and closing the pipe, so neither may be used afterwards. PrintedNumbers then parses the
 * collected text.
 */
#include "support/ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

extern char** environ;

ChildProcess SpawnChild(const std::string& program, const std::vector<std::string>& args) {
  int fds[2];
  // Close-on-exec keeps both original pipe ends out of the child; the dup2 copy on stdout does not
  // carry the flag and stays open.
  if (pipe2(fds, O_CLOEXEC) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  ChildProcess child;
  if (posix_spawn(&child.pid, program.c_str(), &actions, nullptr, argv.data(), environ) != 0)
    child.pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  // While the parent held this write end, ReadToEnd would never meet end of output.
  close(fds[1]);
  child.out = fds[0];
  return child;
}

bool ReadFirstLine(int fd, std::string& text) {
  while (text.find('\n') == std::string::npos) {
    pollfd waitFor{fd, POLLIN, 0};
    // The ten seconds apply to each wait, not to the whole read.
    if (poll(&waitFor, 1, 10000) <= 0) return false;
    char buffer[256];
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n <= 0) return true;
    text.append(buffer, static_cast<std::size_t>(n));
  }
  return true;
}

void ReadToEnd(int fd, std::string& text) {
  char buffer[4096];
  for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;)
    text.append(buffer, static_cast<std::size_t>(n));
}

std::vector<int> PrintedNumbers(const std::string& text) {
  std::vector<int> printed;
  std::size_t start = 0;
  // An unfinished last line is dropped, since the kill may have cut it: "1\n2\n3" gives 1 and 2.
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
    printed.push_back(std::stoi(text.substr(start, end - start)));
  return printed;
}

KilledChild KillAfter(ChildProcess& child, int delayMs, bool waitForFirstLine) {
  KilledChild result;
  if (waitForFirstLine) result.sawFirstLine = ReadFirstLine(child.out, result.output);
  std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
  kill(child.pid, SIGKILL);
  waitpid(child.pid, &result.status, 0);
  ReadToEnd(child.out, result.output);
  close(child.out);
  result.killedBySignal = WIFSIGNALED(result.status) && WTERMSIG(result.status) == SIGKILL;
  return result;
}
