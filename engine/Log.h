#pragma once
// Engine log. Debug and error lines are written only while the debug switch is on; Always lines
// are written regardless. The sink is replaceable so tests can read what was logged.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Debug, Warning, Error, Always };

class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  /// Write a debug line (only while the debug switch is on).
  static void Debug(std::string_view msg) { Write(LogLevel::Debug, msg); }
  /// Write a warning line (only while the debug switch is on).
  static void Warning(std::string_view msg) { Write(LogLevel::Warning, msg); }
  /// Write an error line (only while the debug switch is on).
  static void Error(std::string_view msg) { Write(LogLevel::Error, msg); }
  /// Write a line whatever the debug switch says.
  static void Always(std::string_view msg) { Write(LogLevel::Always, msg); }

  static void SetDebug(bool on);
  static bool IsDebug();
  /// Replace the sink; an empty sink restores standard error.
  static void SetSink(Sink sink);

 private:
  static void Write(LogLevel level, std::string_view msg);
};

}  // namespace engine
