/*
 * Sends each log line to one process-wide sink, or to stderr while that sink is empty.
 */
#include "common/Log.h"

#include <cstdio>

namespace Log {
namespace {
Sink& CurrentSink() {
  static Sink sink;
  return sink;
}
}  // namespace

void Write(Level level, std::string_view line) {
  if (const Sink& sink = CurrentSink()) {
    sink(level, line);
    return;
  }
  const char* tag = level == Level::Error ? "error: " : level == Level::Warning ? "warning: " : "";
  // The length goes with the pointer because a string_view need not end in a zero byte.
  std::fprintf(stderr, "%s%.*s\n", tag, static_cast<int>(line.size()), line.data());
}

Sink SetSink(Sink sink) {
  Sink previous = std::move(CurrentSink());
  CurrentSink() = std::move(sink);
  return previous;
}
}  // namespace Log
