#pragma once
// Engine log. Debug and error lines are written only while the debug switch is on; Always and
// Exception lines are written regardless. The sink is replaceable so tests can read what was
// logged. Listeners hear every written line on the thread that writes it (any thread may).
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Debug, Warning, Error, Always, Exception };

class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;
  /// Hears one written line: its level, its text and (for exceptions) where it was thrown.
  using MessageListener =
      std::function<void(LogLevel, std::string_view text, std::string_view stackTrace)>;

  /// Write a debug line (only while the debug switch is on).
  static void Debug(std::string_view msg) { Write(LogLevel::Debug, msg, {}); }
  /// Write a warning line (only while the debug switch is on).
  static void Warning(std::string_view msg) { Write(LogLevel::Warning, msg, {}); }
  /// Write an error line (only while the debug switch is on).
  static void Error(std::string_view msg) { Write(LogLevel::Error, msg, {}); }
  /// Write a line whatever the debug switch says.
  static void Always(std::string_view msg) { Write(LogLevel::Always, msg, {}); }
  /// Write a caught exception's message and where it came from, whatever the debug switch says.
  static void Exception(std::string_view msg, std::string_view stackTrace = {}) {
    Write(LogLevel::Exception, msg, stackTrace);
  }

  static void SetDebug(bool on);
  static bool IsDebug();
  /// Replace the sink; an empty sink restores standard error.
  static void SetSink(Sink sink);

  /// Add a listener of every written line; it runs on the writing thread. Return its id.
  static uint64_t AddMessageListener(MessageListener listener);
  /// Remove a listener (no-op for an unknown id). Once this returns the listener is not running
  /// on any other thread and is never called again.
  static void RemoveMessageListener(uint64_t id);

 private:
  static void Write(LogLevel level, std::string_view msg, std::string_view stackTrace);
};

}  // namespace engine
