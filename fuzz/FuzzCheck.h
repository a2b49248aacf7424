// What a fuzz target found wrong besides a crash: the message, then an abort that libFuzzer
// reports with the input.
#pragma once

#include <cstdio>
#include <cstdlib>

#define LI_FUZZ_EXPECT(condition, what)                                                   \
  do {                                                                                    \
    if (!(condition)) {                                                                   \
      std::fprintf(stderr, "fuzz check failed at %s:%d: %s\n", __FILE__, __LINE__, what); \
      std::abort();                                                                       \
    }                                                                                     \
  } while (false)
