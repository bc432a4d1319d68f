#pragma once
// Shared reading and writing of the player-data texts in the settings store. Nothing here
// throws: stored values may be damaged or written by an older build, so every number is parsed
// with a result that says whether it was one, and every repair is logged.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/DateTime.h"

namespace game {

class DataText {
 public:
  /// Split text at sep, dropping empty pieces.
  static std::vector<std::string_view> Split(std::string_view text, char sep);
  /// Parse a decimal int with optional sign; blanks around it are accepted. nullopt otherwise
  /// (also when it does not fit an int).
  static std::optional<int> ParseInt(std::string_view text);
  /// Parse every piece of text split at sep (empty pieces dropped); pieces that are not ints are
  /// skipped and logged under key.
  static std::vector<int> ParseIntList(std::string_view text, char sep, std::string_view key);
  /// Write a date-time in the one invariant form "MM/dd/yyyy HH:mm:ss".
  static std::string FormatDate(const engine::DateTime& t);
  /// Read a date-time: the invariant form first, then the common general forms.
  static std::optional<engine::DateTime> TryParseDate(std::string_view text);
  /// Read a date-time; an empty or unparsable text reads as the earliest date (logged when the
  /// text was not empty).
  static engine::DateTime ParseDateOrMin(std::string_view text, std::string_view key);
  /// Return a + b held within the int range (balances and counters saturate, never wrap).
  static int AddClamped(int a, int64_t b);
  /// Return v held within [lo, hi].
  static int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
  /// True when now is on a later calendar day than last (a later year, or the same year and a
  /// later day of the year); a clock moved back is no new day.
  static bool IsLaterDay(const engine::DateTime& last, const engine::DateTime& now);
  /// Return the whole seconds from a to b (negative when b is earlier).
  static int64_t SecondsBetween(const engine::DateTime& a, const engine::DateTime& b);
  /// Log a repair of a damaged stored value.
  static void LogRepair(std::string_view key, std::string_view what);
};

}  // namespace game
