/*
 * Cuts and converts cell text without copying characters: Trim and Split return views into the
 * caller's buffer, which must outlive them. The list parser is built on Split and ParseInt.
 */
#include "core/config/CellText.h"

#include "core/services/Common.h"

#include <charconv>
#include <cmath>

namespace game {

namespace {
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
}  // namespace

std::string_view CellText::Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

std::vector<std::string_view> CellText::Split(std::string_view s, std::string_view separators) {
  std::vector<std::string_view> out;
  size_t start = 0;
  // The loop runs one step past the last character to close the final piece; the size test comes
  // first so that s[i] is not read there.
  for (size_t i = 0; i <= s.size(); ++i) {
    if (i == s.size() || separators.find(s[i]) != std::string_view::npos) {
      std::string_view piece = Trim(s.substr(start, i - start));
      if (!piece.empty()) out.push_back(piece);
      start = i + 1;
    }
  }
  return out;
}

std::optional<int> CellText::ParseInt(std::string_view s) { return Common::ParseInt(s); }

std::optional<float> CellText::ParseFloat(std::string_view s) {
  s = Trim(s);
  if (s.empty()) return std::nullopt;
  // std::from_chars takes a leading minus but no plus.
  if (s.front() == '+') s.remove_prefix(1);
  float value = 0.0f;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value,
                                   std::chars_format::fixed | std::chars_format::scientific);
  // Text left after the number, as in "1.5x", is refused, and so are "inf" and "nan", which
  // from_chars itself accepts.
  if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<std::vector<int>> CellText::ParseIntList(std::string_view s,
                                                       std::string_view separators) {
  std::vector<int> out;
  // Blank text has no pieces and gives an empty list, not nullopt.
  for (std::string_view piece : Split(s, separators)) {
    auto v = ParseInt(piece);
    if (!v) return std::nullopt;
    out.push_back(*v);
  }
  return out;
}

bool CellText::IsNone(std::string_view s) { return Trim(s) == "0"; }

}  // namespace game
