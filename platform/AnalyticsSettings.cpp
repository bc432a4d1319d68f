#include "platform/AnalyticsSettings.h"

#include "platform/PercentEncoding.h"

namespace game {

AnalyticsSettings AnalyticsSettings::FromSettings(const engine::PlatformSettings& settings) {
  AnalyticsSettings s;
  s.host = settings.Text("analytics.host");
  s.testLogstore = settings.Text("analytics.testLogstore");
  s.formalLogstore = settings.Text("analytics.formalLogstore");
  return s;
}

std::string AnalyticsSettings::Link(URLEnum link) const {
  const std::string& store = link == URLEnum::Test ? testLogstore : formalLogstore;
  if (host.empty() || store.empty()) return {};
  std::string base = host;
  while (!base.empty() && base.back() == '/') base.pop_back();
  // The name is a path segment; encoding keeps a stray "/", "?" or "#" in a setting harmless.
  return base + "/logstores/" + PercentEncode(store) + "/track?APIVersion=0.6.0";
}

}  // namespace game
