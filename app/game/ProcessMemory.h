// The program's memory as the kernel counts it (Linux /proc/self/status), in KiB; 0 when it
// cannot be read.
#pragma once

#include <cstdint>

namespace ProcessMemory {
uint64_t ResidentKb();  // VmRSS
uint64_t PeakKb();      // VmHWM, the largest resident size so far
// CLOCK_MONOTONIC in milliseconds: comparable between processes of one machine.
double MonotonicMs();
}  // namespace ProcessMemory
