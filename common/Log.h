// Diagnostic log. Lines go to stderr unless a sink is installed (tests capture them).
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Log {
enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view line);
inline void Info(std::string_view line) {
  Write(Level::Info, line);
}
inline void Warning(std::string_view line) {
  Write(Level::Warning, line);
}
inline void Error(std::string_view line) {
  Write(Level::Error, line);
}

// Replaces the sink; an empty function restores the default (stderr). Returns the previous one.
using Sink = std::function<void(Level, std::string_view)>;
Sink SetSink(Sink sink);
}  // namespace Log
