/*
 * Turns each reward-page step into one named SDK event. The methods share a single helper, so they
 * differ only in the event name.
 */
#include "platform/sdk/QuorvelSDKUtils.h"

#include "engine/World.h"
#include "platform/sdk/QuorvelSDK.h"

namespace game::QuorvelNS {

namespace {
// Passes true as the event flag, where the demo screen's plain test event passes false. The event
// goes to the current world's SDK.
void Important(const char* name) { QuorvelSDK::getInstance().logEvent(name, true); }
}  // namespace

QuorvelSDKUtils& QuorvelSDKUtils::getInstance() { return getInstance(engine::World::Current()); }
QuorvelSDKUtils& QuorvelSDKUtils::getInstance(engine::World& world) {
  return world.Get<QuorvelSDKUtils>();
}

void QuorvelSDKUtils::stuffHomePageImpression() { Important("stuff_homepage"); }
void QuorvelSDKUtils::stuffRewardPageImpression() { Important("stuff_impression"); }
void QuorvelSDKUtils::stuffRewardPageRewardBtnClick() { Important("stuff_click"); }
void QuorvelSDKUtils::stuffRewardPageRewardSuccess() { Important("stuff_get_success"); }
void QuorvelSDKUtils::stuffRewardPageImpressionFree() { Important("stuff_impression_free"); }
void QuorvelSDKUtils::stuffRewardPageRewardBtnClickFree() { Important("stuff_click_free"); }
void QuorvelSDKUtils::stuffRewardPageRewardSuccessFree() { Important("stuff_get_success_free"); }

}  // namespace game::QuorvelNS
