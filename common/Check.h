// Checks of the program's own wiring, on in every build type: a component that starts without
// what its builder must hand it stops the program with the file, the line and what is missing,
// instead of quietly doing nothing. Bad content, damaged stores and network faults are not
// wiring faults: they get a message and a fallback, never this.
#pragma once

#include <cstdio>
#include <cstdlib>

#define LI_CHECK(condition, what)                                                      \
  do {                                                                                 \
    if (!(condition)) {                                                                \
      std::fprintf(stderr, "wiring fault at %s:%d: %s\n", __FILE__, __LINE__, (what)); \
      std::abort();                                                                    \
    }                                                                                  \
  } while (false)
