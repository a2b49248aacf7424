// A child program whose stdout the test reads, for the tests that kill a writer mid-save.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

struct ChildProcess {
  pid_t pid = -1;
  int out = -1;  // read end of its stdout
};

// Starts program with the arguments, its stdout on a pipe; pid is -1 when it cannot start.
ChildProcess SpawnChild(const std::string& program, const std::vector<std::string>& args);
// Reads until the first newline or end of output; false on timeout (a hung child).
bool ReadFirstLine(int fd, std::string& text);
void ReadToEnd(int fd, std::string& text);
// Kills the child with SIGKILL after delayMs (counted from its first line when
// waitForFirstLine) and collects everything it printed.
struct KilledChild {
  std::string output;
  bool sawFirstLine = false;
  bool killedBySignal = false;  // false: it ended by itself
  int status = 0;
};
KilledChild KillAfter(ChildProcess& child, int delayMs, bool waitForFirstLine);

// The numbers on complete lines of the output.
std::vector<int> PrintedNumbers(const std::string& text);
