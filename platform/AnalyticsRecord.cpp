#include "platform/AnalyticsRecord.h"

#include <charconv>
#include <cstdio>

namespace game {

std::string AnalyticsRecord::ToJson() const {
  nlohmann::ordered_json j;
  j["os_version"] = osVersion;
  j["os"] = os;
  j["device_no"] = deviceNo;
  j["device_id"] = deviceId;
  j["device_model"] = deviceModel;
  j["app_version"] = appVersion;
  j["network_type"] = networkType;
  j["carrier"] = carrier;
  j["client_time"] = clientTime;
  j["role_id"] = roleId;
  j["region_id"] = regionId;
  j["game_time"] = gameTime;
  j["no"] = no;
  j["ab_id"] = abId;
  j["system_id"] = systemId;
  j["sub_system_id"] = subSystemId;
  j["event_id"] = eventId;
  j["assets_id"] = assetsId;
  j["event_data"] = eventData;
  return WriteJson(j);
}

std::string AnalyticsRecord::WriteJson(const nlohmann::ordered_json& json) {
  // The writer escapes exactly the quote, the backslash and the bytes below 0x20 (\b \t \n \f \r,
  // the rest as \u00XX) and leaves UTF-8 as it is. Device texts are not ours: a malformed
  // UTF-8 byte becomes U+FFFD instead of throwing.
  return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::string AnalyticsRecord::FormatClientTime(const engine::DateTime& t) {
  char buf[48];
  std::snprintf(buf, sizeof buf, "%02d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour,
                t.minute, t.second);
  return buf;
}

uint64_t AnalyticsRecord::GameSeconds(const engine::DateTime& now, const engine::DateTime& since) {
  // A clock set back (or a daylight-saving fall-back) must not wrap to an enormous count.
  int64_t diff = now.TotalSeconds() - since.TotalSeconds();
  return diff > 0 ? static_cast<uint64_t>(diff) : 0;
}

std::string AnalyticsRecord::NetworkType(bool reachable) {
  return reachable ? "WiFi" : "无网络";
}

double AnalyticsRecord::ShortestDouble(float f) {
  char buf[64];
  auto written = std::to_chars(buf, buf + sizeof buf, f);
  if (written.ec != std::errc{}) return static_cast<double>(f);
  double d = static_cast<double>(f);
  auto read = std::from_chars(buf, written.ptr, d);
  return read.ec == std::errc{} ? d : static_cast<double>(f);
}

}  // namespace game
