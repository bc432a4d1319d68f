#pragma once
// A log-service account that replaces the build's own links (CommonParameter's, read from the
// build settings file) when it is installed in a world: world.Set(std::make_unique<
// AnalyticsSettings>(...)). Tools and tests point the records at another endpoint with it; a
// world without one sends where the build says.
#include <string>

#include "engine/PlatformSettings.h"
#include "platform/StatisticsEnums.h"

namespace game {

struct AnalyticsSettings {
  /// Scheme and host of the web-tracking endpoint, for example "https://project.region.example".
  std::string host;
  /// Logstore the test link names.
  std::string testLogstore;
  /// Logstore the formal (online) link names.
  std::string formalLogstore;

  /// Read "analytics.host", "analytics.testLogstore" and "analytics.formalLogstore".
  static AnalyticsSettings FromSettings(const engine::PlatformSettings& settings);

  /// Return the link for the choice: host + "/logstores/" + name + "/track?APIVersion=0.6.0";
  /// "" when the host or that logstore name is not set.
  std::string Link(URLEnum link) const;
};

}  // namespace game
