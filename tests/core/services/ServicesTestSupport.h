#pragma once
// Small helpers shared by the service tests: a temporary folder and a log catcher.
#include "tests/support/TempDir.h"
#include <atomic>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

#include "engine/Log.h"

namespace services_test {

using TempDir = test_support::TempDir;

/// Turns the log switch on and keeps every line written while it lives.
class LogCatcher {
 public:
  LogCatcher() : wasDebug_(engine::Log::IsDebug()) {
    engine::Log::SetDebug(true);
    engine::Log::SetSink([this](engine::LogLevel l, std::string_view m) {
      lines.push_back({l, std::string(m)});
    });
  }
  ~LogCatcher() {
    engine::Log::SetSink({});
    engine::Log::SetDebug(wasDebug_);
  }
  LogCatcher(const LogCatcher&) = delete;
  LogCatcher& operator=(const LogCatcher&) = delete;

  /// True when a line of that level contains text.
  bool Has(engine::LogLevel level, std::string_view text) const {
    for (auto& l : lines)
      if (l.level == level && l.text.find(text) != std::string::npos) return true;
    return false;
  }

  struct Line {
    engine::LogLevel level;
    std::string text;
  };
  std::vector<Line> lines;

 private:
  bool wasDebug_;
};

}  // namespace services_test
