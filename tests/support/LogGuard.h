#pragma once
// Collects the error, warning and exception lines written while it lives, with the debug switch
// on so that they are written at all. Tests of the shipped game hold one and expect Clean():
// an error or warning in ordinary play is a defect. Lines about a download server that cannot be
// reached are expected on this machine and can be let through with AllowUnreachableServer().
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Log.h"

namespace game::test {

class LogGuard {
 public:
  LogGuard() : wasDebug_(engine::Log::IsDebug()) {
    engine::Log::SetDebug(true);
    engine::Log::SetSink([](engine::LogLevel, std::string_view) {});  // keep test output quiet
    id_ = engine::Log::AddMessageListener([this](engine::LogLevel level, std::string_view text, std::string_view) {
      if (level != engine::LogLevel::Warning && level != engine::LogLevel::Error &&
          level != engine::LogLevel::Exception)
        return;
      std::lock_guard<std::mutex> lock(mutex_);
      lines_.emplace_back(text);
    });
  }
  ~LogGuard() {
    engine::Log::RemoveMessageListener(id_);
    engine::Log::SetSink({});
    engine::Log::SetDebug(wasDebug_);
  }
  LogGuard(const LogGuard&) = delete;
  LogGuard& operator=(const LogGuard&) = delete;

  /// Let lines about an unreachable download or log server through.
  void AllowUnreachableServer() { allowServer_ = true; }
  /// Let lines containing this text through (for a test that provokes a fault on purpose).
  void Allow(std::string text) { allowed_.push_back(std::move(text)); }

  /// Return the error, warning and exception lines not let through.
  std::vector<std::string> Faults() const {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<std::string> out;
    for (const std::string& l : lines_)
      if (!Allowed(l)) out.push_back(l);
    return out;
  }
  /// Return whether no such line was written; the lines as one text for a failure message.
  bool Clean() const { return Faults().empty(); }
  std::string Text() const {
    std::string s;
    for (const std::string& l : Faults()) s += l + "\n";
    return s;
  }

 private:
  bool Allowed(const std::string& line) const {
    for (const std::string& a : allowed_)
      if (line.find(a) != std::string::npos) return true;
    if (!allowServer_) return false;
    for (const char* s : {"Couldn't connect", "Could not connect", "Connection refused", "Unable to connect",
                          "Timeout", "timed out", "resolve host"})
      if (line.find(s) != std::string::npos) return true;
    return false;
  }

  bool wasDebug_;
  uint64_t id_ = 0;
  bool allowServer_ = false;
  std::vector<std::string> allowed_;
  mutable std::mutex mutex_;
  std::vector<std::string> lines_;
};

}  // namespace game::test
