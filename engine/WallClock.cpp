#include "engine/WallClock.h"

#include <ctime>

namespace engine {

DateTime SystemClock::Now() const {
  std::time_t t = std::time(nullptr);
  std::tm local{};
  if (t == static_cast<std::time_t>(-1) || !localtime_r(&t, &local)) return DateTime::MinValue();
  DateTime d{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
             local.tm_hour,        local.tm_min,     local.tm_sec};
  if (d.second > 59) d.second = 59;  // a leap second reads as the last second of the minute
  return d.IsValid() ? d : DateTime::MinValue();
}

}  // namespace engine
