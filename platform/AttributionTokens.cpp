/*
 * Starts from the defaults written in the struct and lays over them whichever settings hold text.
 */
#include "platform/AttributionTokens.h"

namespace game {

namespace {

void Read(const engine::PlatformSettings& settings, const char* key, std::string& token) {
  std::string value = settings.Text(key);
  // The token is replaced only by a non-empty text; assigning without this test would let an unset
  // key wipe its default.
  if (!value.empty()) token = std::move(value);
}

}  // namespace

AttributionTokens AttributionTokens::FromSettings(const engine::PlatformSettings& settings) {
  AttributionTokens t;
  Read(settings, "attribution.appLaunch", t.appLaunch);
  Read(settings, "attribution.appLogin", t.appLogin);
  Read(settings, "attribution.beginGame", t.beginGame);
  Read(settings, "attribution.completedTutorial", t.completedTutorial);
  Read(settings, "attribution.levelAchieved", t.levelAchieved);
  Read(settings, "attribution.clickAd", t.clickAd);
  Read(settings, "attribution.showAd", t.showAd);
  return t;
}

}  // namespace game
