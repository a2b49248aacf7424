/*
 * Reads memory figures from the kernel's status text and the time from the monotonic clock,
 * keeping no state between calls.
 */
#include "app/game/ProcessMemory.h"

#include <time.h>

#include <cstdio>
#include <cstring>

namespace ProcessMemory {
namespace {
// The colon check demands the whole key: "VmRSS" matches "VmRSS:  1234 kB" and gives 1234. A key
// that is not found gives 0.
uint64_t StatusKb(const char* key) {
  std::FILE* f = std::fopen("/proc/self/status", "r");
  if (!f) return 0;
  char line[256];
  unsigned long long kb = 0;
  const std::size_t n = std::strlen(key);
  while (std::fgets(line, sizeof line, f))
    if (std::strncmp(line, key, n) == 0 && line[n] == ':') {
      std::sscanf(line + n + 1, "%llu", &kb);
      break;
    }
  std::fclose(f);
  return kb;
}
}  // namespace

uint64_t ResidentKb() {
  return StatusKb("VmRSS");
}

uint64_t PeakKb() {
  return StatusKb("VmHWM");
}

double MonotonicMs() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}
}  // namespace ProcessMemory
