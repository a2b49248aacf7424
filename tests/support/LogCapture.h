// Collects the log lines written while it lives, by level.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/Log.h"

class LogCapture {
 public:
  // The sink holds this object's address, which is why copying is deleted.
  LogCapture()
      : previous_(Log::SetSink([this](Log::Level level, std::string_view line) {
          (level == Log::Level::Error     ? errors
           : level == Log::Level::Warning ? warnings
                                          : infos)
              .emplace_back(line);
        })) {}
  // Puts the earlier sink back, so nested captures must end in reverse order.
  ~LogCapture() { Log::SetSink(std::move(previous_)); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  // Declared before previous_, so the lists exist before the sink is installed.
  std::vector<std::string> errors, warnings, infos;

 private:
  Log::Sink previous_;
};
