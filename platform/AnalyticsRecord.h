#pragma once
// One analytics record as the log service receives it: its members in their fixed order, and the
// compact JSON writing that every record and every event's data use.
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/DateTime.h"

namespace game {

struct AnalyticsRecord {
  std::string osVersion;
  std::string os = "Android";
  std::string deviceNo;
  std::string deviceId = "none";
  std::string deviceModel;
  std::string appVersion;
  std::string networkType;
  std::string carrier = "none";
  std::string clientTime;
  std::string roleId;
  std::string regionId;
  std::string gameTime;
  int no = 0;
  int abId = 0;
  int systemId = 0;
  int subSystemId = 0;
  int eventId = 0;
  int assetsId = 0;
  /// The event's JSON object as text, or "none".
  std::string eventData = "none";

  /// Return the record as compact JSON with the keys in order ("os_version" ... "event_data").
  std::string ToJson() const;

  /// Write json compactly: only the quote, the backslash and control characters are escaped
  /// (those without a short form as \u00XX); other text, non-ASCII included, stands unchanged.
  static std::string WriteJson(const nlohmann::ordered_json& json);
  /// Return t as "yyyy-MM-dd HH:mm:ss", every field at least two digits.
  static std::string FormatClientTime(const engine::DateTime& t);
  /// Return the whole seconds from since to now; 0 when the clock stands before since.
  static uint64_t GameSeconds(const engine::DateTime& now, const engine::DateTime& since);
  /// Return "无网络" when the network cannot be reached, else "WiFi" (the device reports no
  /// carrier-network distinction).
  static std::string NetworkType(bool reachable);
  /// Return f as the double its shortest decimal text names, so 0.1f is written 0.1.
  static double ShortestDouble(float f);
};

}  // namespace game
