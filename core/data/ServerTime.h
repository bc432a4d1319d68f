#pragma once
// The time source of the sign-in and day-task screens: the device clock, answered one frame
// later through a routine on the caller's host (no request leaves the device). Also the
// conversions of a web server's date header and of millisecond time stamps to local time.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/DateTime.h"
#include "engine/Routine.h"

namespace engine {
class Component;
}

namespace game {

class ServerTime {
 public:
  using TimeCallback = std::function<void(const engine::DateTime&)>;

  /// Start on host a routine that waits one frame, then calls cb with the local time and then
  /// cb_2 (either may be empty); neither runs when host goes away first.
  static engine::RoutineId GetServerTime(engine::Component& host, TimeCallback cb,
                                         std::function<void()> cb_2);
  /// The routine behind GetServerTime (the address and form are not used).
  static engine::Routine SendPost(std::string _url, std::string _wForm, TimeCallback cb,
                                  std::function<void()> cb_2);
  /// Request url and write its "DATE" header and its local conversion to the log.
  static engine::Routine IServerTime(std::string url);
  /// Convert a web date header ("ddd, dd MMM yyyy HH:mm:ss GMT", or with a "+hh:mm" offset) to
  /// local time; other text goes through the general date parser; failure gives the earliest
  /// date.
  static engine::DateTime GMT2Local(std::string_view gmt);
  /// Parse the two header forms of GMT2Local to universal time; nullopt for other text.
  static std::optional<engine::DateTime> ParseGmtToUtc(std::string_view gmt);
  /// Convert a universal time to local time by the machine's time zone.
  static engine::DateTime UtcToLocal(const engine::DateTime& utc);
  /// Return 1 January 1970 in local time plus t milliseconds.
  static engine::DateTime TimestampToUnixDateTime(int64_t t);
};

}  // namespace game
