#pragma once
// The event tokens of the attribution account: build settings. The defaults are the development
// account's; a release build replaces them (world.Set(...) or FromSettings). A world subsystem.
#include <string>

#include "engine/PlatformSettings.h"

namespace game {

struct AttributionTokens {
  /// The application's launch.
  std::string appLaunch = "qe7mzu";
  /// The game scene's start.
  std::string appLogin = "tn4bkw";
  /// A normal battle started.
  std::string beginGame = "pd2hvr";
  /// A tutorial step ended.
  std::string completedTutorial = "xa9ufj";
  /// A level won.
  std::string levelAchieved = "gk5wcm";
  /// A video requested.
  std::string clickAd = "rb8tlo";
  /// A video watched.
  std::string showAd = "vm3qis";

  /// Read "attribution.appLaunch", "attribution.appLogin", "attribution.beginGame",
  /// "attribution.completedTutorial", "attribution.levelAchieved", "attribution.clickAd" and
  /// "attribution.showAd"; an absent or empty setting keeps the default.
  static AttributionTokens FromSettings(const engine::PlatformSettings& settings);
};

}  // namespace game
