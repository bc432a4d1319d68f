#pragma once
// The game's log lines. A thin layer over the engine log: lines are written only while the
// debug switch is on (the launch component sets it from its own isDebug field).
#include <string_view>

namespace game {

class Debugger {
 public:
  /// Turn the log switch on or off (the engine's debug switch).
  static void SetDebug(bool on);
  /// Return whether log lines are written.
  static bool isDebug();
  /// Write an information line (dropped while the switch is off).
  static void Log(std::string_view msg);
  /// Write a warning line (dropped while the switch is off).
  static void LogWarning(std::string_view msg);
  /// Write an error line (dropped while the switch is off).
  static void LogError(std::string_view msg);
};

}  // namespace game
