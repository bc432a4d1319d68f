/*
 * Turns a float into a double by printing its shortest round-trip text and parsing that back.
 */
#include "core/config/JsonFields.h"

#include <charconv>
#include <cstdlib>

namespace game {

double JsonFields::FloatToJson(float f) {
  char buf[64];
  auto [end, ec] = std::to_chars(buf, buf + sizeof(buf) - 1, f);
  if (ec != std::errc()) return f;
  *end = '\0';
  return std::strtod(buf, nullptr);
}

}  // namespace game
