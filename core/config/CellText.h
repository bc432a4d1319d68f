#pragma once
// Text helpers for table cells and small text formats. Nothing here throws: a bad number comes
// back as an empty optional so the caller can name the cell.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class CellText {
 public:
  /// Return the text without leading and trailing blanks (spaces, tabs, CR, LF).
  static std::string_view Trim(std::string_view s);
  /// Split at any of the separator characters, dropping empty (or blank) pieces; pieces trimmed.
  static std::vector<std::string_view> Split(std::string_view s, std::string_view separators);
  /// Parse a whole decimal integer (blanks around it allowed); empty when it is not one or is
  /// out of the 32-bit range.
  static std::optional<int> ParseInt(std::string_view s);
  /// Parse a whole decimal number (blanks around it allowed); empty when it is not a finite one.
  static std::optional<float> ParseFloat(std::string_view s);
  /// Parse integers separated by the separators, dropping empty pieces; empty when a piece is
  /// not an integer.
  static std::optional<std::vector<int>> ParseIntList(std::string_view s,
                                                      std::string_view separators);
  /// True for the single text "0" that several list columns use for "none".
  static bool IsNone(std::string_view s);
};

}  // namespace game
