#pragma once
// The messenger-group account values of the Java helper: build settings, empty until a build
// sets them (world.Set(...) or FromSettings). A world subsystem.
#include <string>

#include "engine/PlatformSettings.h"

namespace game {

struct JavaHelperSettings {
  /// The key of the QQ group the Android build joins (32 letters, digits or underscores).
  std::string androidKey;
  /// The group key of the iOS build (64 hex digits); no Android operation reads it.
  std::string iOSKey;
  /// The group number of the iOS build (9 digits); no Android operation reads it.
  std::string iOSUid;

  /// Read "javaHelper.androidKey", "javaHelper.iOSKey" and "javaHelper.iOSUid".
  static JavaHelperSettings FromSettings(const engine::PlatformSettings& settings);
};

}  // namespace game
