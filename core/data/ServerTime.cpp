#include "core/data/ServerTime.h"

#include <cctype>
#include <ctime>

#include "core/data/DataText.h"
#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/WallClock.h"
#include "engine/WebClient.h"
#include "engine/World.h"

namespace game {

namespace {

constexpr const char* kDays[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr const char* kMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                     "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

bool SameLetters(std::string_view a, const char* b) {
  for (size_t i = 0; i < a.size(); ++i)
    if (!b[i] || std::tolower(static_cast<unsigned char>(a[i])) !=
                     std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return b[a.size()] == '\0';
}

// Read exactly n decimal digits at pos.
bool Digits(std::string_view s, size_t& pos, size_t n, int& out) {
  if (pos + n > s.size()) return false;
  out = 0;
  for (size_t i = 0; i < n; ++i) {
    char c = s[pos + i];
    if (c < '0' || c > '9') return false;
    out = out * 10 + (c - '0');
  }
  pos += n;
  return true;
}

bool Literal(std::string_view s, size_t& pos, std::string_view lit) {
  if (pos > s.size() || s.substr(pos, lit.size()) != lit) return false;
  pos += lit.size();
  return true;
}

// Parse "ddd, dd MMM yyyy HH:mm:ss" and return the position after it.
std::optional<engine::DateTime> ParseStamp(std::string_view s, size_t& pos) {
  if (s.size() < 3) return std::nullopt;
  int dayName = -1;
  for (int i = 0; i < 7; ++i)
    if (SameLetters(s.substr(0, 3), kDays[i])) dayName = i;
  pos = 3;
  engine::DateTime t;
  int month = -1;
  if (dayName < 0 || !Literal(s, pos, ", ") || !Digits(s, pos, 2, t.day) || !Literal(s, pos, " "))
    return std::nullopt;
  if (pos + 3 > s.size()) return std::nullopt;
  for (int i = 0; i < 12; ++i)
    if (SameLetters(s.substr(pos, 3), kMonths[i])) month = i + 1;
  pos += 3;
  if (month < 0 || !Literal(s, pos, " ") || !Digits(s, pos, 4, t.year) || !Literal(s, pos, " ") ||
      !Digits(s, pos, 2, t.hour) || !Literal(s, pos, ":") || !Digits(s, pos, 2, t.minute) ||
      !Literal(s, pos, ":") || !Digits(s, pos, 2, t.second))
    return std::nullopt;
  t.month = month;
  // An exact parse refuses a day name that does not match the date.
  if (!t.IsValid() || t.DayOfWeek() != dayName) return std::nullopt;
  return t;
}

}  // namespace

engine::RoutineId ServerTime::GetServerTime(engine::Component& host, TimeCallback cb,
                                            std::function<void()> cb_2) {
  return host.StartRoutine(SendPost("", "", std::move(cb), std::move(cb_2)));
}

engine::Routine ServerTime::SendPost(std::string /*_url*/, std::string /*_wForm*/,
                                     TimeCallback cb, std::function<void()> cb_2) {
  co_await engine::NextFrame();
  if (cb) cb(engine::World::Current().clock().Now());
  if (cb_2) cb_2();
}

engine::Routine ServerTime::IServerTime(std::string url) {
  engine::WebRequestOptions options;
  options.timeoutSeconds = 10;
  options.noProgressSeconds = 10;
  auto request = engine::World::Current().Get<engine::WebClient>().Get(url, options);
  co_await request;
  if (!request->Succeeded()) co_return;
  if (auto date = request->Header("DATE"))
    engine::Log::Debug("server DATE " + *date + " -> " + GMT2Local(*date).ToString());
  else
    engine::Log::Debug("server answer without a DATE header");
}

std::optional<engine::DateTime> ServerTime::ParseGmtToUtc(std::string_view gmt) {
  std::string text(gmt);
  if (text.find("+0") != std::string::npos) {
    for (size_t at; (at = text.find("GMT")) != std::string::npos;) text.erase(at, 3);
    size_t pos = 0;
    auto t = ParseStamp(text, pos);
    int oh = 0, om = 0;
    if (!t || !Literal(text, pos, " ") || pos >= text.size() ||
        (text[pos] != '+' && text[pos] != '-'))
      return std::nullopt;
    int sign = text[pos++] == '-' ? -1 : 1;
    if (!Digits(text, pos, 2, oh) || !Literal(text, pos, ":") || !Digits(text, pos, 2, om) ||
        pos != text.size() || oh > 14 || om > 59)
      return std::nullopt;
    return t->AddSeconds(-sign * (oh * 3600 + om * 60));
  }
  std::string upper = text;
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (upper.find("GMT") == std::string::npos) return std::nullopt;
  size_t pos = 0;
  auto t = ParseStamp(text, pos);
  // The zone name is matched like the names of days and months, in any case.
  if (!t || !Literal(upper, pos, " GMT") || pos != text.size()) return std::nullopt;
  return t;
}

engine::DateTime ServerTime::GMT2Local(std::string_view gmt) {
  std::string upper(gmt);
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  bool headerForm = gmt.find("+0") != std::string_view::npos ||
                    upper.find("GMT") != std::string::npos;
  if (headerForm) {
    auto utc = ParseGmtToUtc(gmt);
    return utc ? UtcToLocal(*utc) : engine::DateTime::MinValue();
  }
  auto local = DataText::TryParseDate(gmt);
  return local ? *local : engine::DateTime::MinValue();
}

engine::DateTime ServerTime::UtcToLocal(const engine::DateTime& utc) {
  static constexpr engine::DateTime kEpoch{1970, 1, 1, 0, 0, 0};
  std::time_t t = static_cast<std::time_t>(utc.TotalSeconds() - kEpoch.TotalSeconds());
  std::tm tm{};
  if (!localtime_r(&t, &tm)) return utc;
  engine::DateTime local{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,
                         tm.tm_hour,        tm.tm_min,     tm.tm_sec};
  return local.IsValid() ? local : utc;
}

engine::DateTime ServerTime::TimestampToUnixDateTime(int64_t t) {
  int64_t seconds = t / 1000;
  if (t % 1000 < 0) --seconds;  // whole seconds towards the past for a stamp before 1970
  return UtcToLocal(engine::DateTime{1970, 1, 1, 0, 0, 0}).AddSeconds(seconds);
}

}  // namespace game
