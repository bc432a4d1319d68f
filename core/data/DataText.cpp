#include "core/data/DataText.h"

#include <charconv>
#include <limits>

#include "engine/Log.h"

namespace game {

std::vector<std::string_view> DataText::Split(std::string_view text, char sep) {
  std::vector<std::string_view> out;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find(sep, start);
    if (end == std::string_view::npos) end = text.size();
    if (end > start) out.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return out;
}

std::optional<int> DataText::ParseInt(std::string_view text) {
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  // A leading plus is accepted like the platform's integer parser does; from_chars rejects it.
  if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  int value = 0;
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
  return value;
}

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
