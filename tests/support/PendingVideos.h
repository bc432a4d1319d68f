#pragma once
// Rewarded videos that wait for the test's answer, as on a phone with a video ready: the world
// uses the device's SDK, whose Java side (a desktop stand-in) reports a video ready at every
// placement and never sends the close. A test answers with SDKControl::OnAdCallBack.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/JavaBridge.h"
#include "engine/Platform.h"
#include "engine/World.h"
#include "platform/sdk/QuorvelAndroid.h"
#include "platform/sdk/QuorvelSDK.h"

namespace game::test {

/// Call before anything registers with the Java bridge (it is replaced).
inline void UsePendingVideos(engine::World& world) {
  std::map<std::string, engine::JavaValue, std::less<>> results;
  results[std::string(QuorvelNS::QuorvelAndroid::ANDROID_CLASS_NAME) + ".hasRewardedVideoAd"] =
      engine::JavaValue(true);
  world.Get<engine::Platform>().SetBridge(
      std::make_unique<engine::DesktopJavaBridge>(world, std::move(results)));
  QuorvelNS::QuorvelSDK::Use(world, QuorvelNS::QuorvelSDK::Implementation::Android);
}

}  // namespace game::test
