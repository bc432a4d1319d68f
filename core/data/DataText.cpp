#include "core/data/DataText.h"

#include <charconv>
#include <limits>

#include "core/services/Common.h"
#include "engine/Log.h"

namespace game {

// One parser for the whole game: the common helpers' split (empty pieces dropped) and integer
// reading (blanks trimmed, one optional sign, no locale).
std::vector<std::string_view> DataText::Split(std::string_view text, char sep) {
  return Common::Split(text, sep);
}

std::optional<int> DataText::ParseInt(std::string_view text) { return Common::ParseInt(text); }

std::vector<int> DataText::ParseIntList(std::string_view text, char sep, std::string_view key) {
  std::vector<int> out;
  for (std::string_view piece : Split(text, sep)) {
    if (auto v = ParseInt(piece)) out.push_back(*v);
    else LogRepair(key, "skipped a piece that is not a number: \"" + std::string(piece) + "\"");
  }
  return out;
}

std::string DataText::FormatDate(const engine::DateTime& t) { return t.ToString(); }

std::optional<engine::DateTime> DataText::TryParseDate(std::string_view text) {
  if (auto t = engine::DateTime::ParseExact(text)) return t;
  return engine::DateTime::ParseGeneral(text);
}

engine::DateTime DataText::ParseDateOrMin(std::string_view text, std::string_view key) {
  if (text.empty()) return engine::DateTime::MinValue();
  if (auto t = TryParseDate(text)) return *t;
  LogRepair(key, "unreadable date \"" + std::string(text) + "\" reads as the earliest date");
  return engine::DateTime::MinValue();
}

int DataText::AddClamped(int a, int64_t b) {
  // b itself may be near the int64 limits only in theory; callers pass ints.
  int64_t sum = static_cast<int64_t>(a) + b;
  if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(sum);
}

bool DataText::IsLaterDay(const engine::DateTime& last, const engine::DateTime& now) {
  if (last.year != now.year) return last.year < now.year;
  return last.DayOfYear() < now.DayOfYear();
}

int64_t DataText::SecondsBetween(const engine::DateTime& a, const engine::DateTime& b) {
  return b.TotalSeconds() - a.TotalSeconds();
}

void DataText::LogRepair(std::string_view key, std::string_view what) {
  engine::Log::Warning(std::string(key) + ": " + std::string(what));
}

}  // namespace game
