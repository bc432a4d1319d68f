/*
 * Copies three texts from the build settings into a fresh value, adding no fallback of its own for
 * an empty one.
 */
#include "platform/JavaHelperSettings.h"

namespace game {

JavaHelperSettings JavaHelperSettings::FromSettings(const engine::PlatformSettings& settings) {
  JavaHelperSettings s;
  s.androidKey = settings.Text("javaHelper.androidKey");
  s.iOSKey = settings.Text("javaHelper.iOSKey");
  s.iOSUid = settings.Text("javaHelper.iOSUid");
  return s;
}

}  // namespace game
