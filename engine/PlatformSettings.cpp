/*
 * Looks up a key and converts its text on each call, falling back to the caller's default when the
 * key is missing or the text does not parse.
 */
#include "engine/PlatformSettings.h"

#include <charconv>

namespace engine {

std::string PlatformSettings::Text(std::string_view key, std::string_view def) const {
  auto it = values_.find(key);
  return it == values_.end() ? std::string(def) : it->second;
}

int PlatformSettings::Int(std::string_view key, int def) const {
  auto it = values_.find(key);
  if (it == values_.end()) return def;
  const std::string& s = it->second;
  int v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // The end check rejects trailing text: "12px" stops at p and gives def, as do empty and
  // out-of-range values.
  return (ec == std::errc() && end == s.data() + s.size()) ? v : def;
}

bool PlatformSettings::Bool(std::string_view key, bool def) const {
  auto it = values_.find(key);
  if (it == values_.end()) return def;
  std::string s;
  // Lowercases ASCII only, so the result does not depend on the locale.
  for (char c : it->second) s += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  if (s == "1" || s == "true" || s == "yes" || s == "on") return true;
  if (s == "0" || s == "false" || s == "no" || s == "off") return false;
  return def;
}

}  // namespace engine
