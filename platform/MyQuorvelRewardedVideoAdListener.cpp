/*
 * Turns the SDK's close event into the answer that SDKControl's waiting request needs.
 */
#include "platform/MyQuorvelRewardedVideoAdListener.h"

#include "platform/ADjustAgent.h"
#include "platform/SDKControl.h"

namespace game {

void MyQuorvelRewardedVideoAdListener::onRewardedVideoAdPlayStart(const std::string&) {}

void MyQuorvelRewardedVideoAdListener::onRewardedVideoAdClosed(const std::string&) {
  // The waiting caller's callback runs inside this call, so the attribution event goes out after
  // the game has reacted.
  SDKControl::Instance().OnAdCallBack("true");
  ADjustAgent::Instance().App_ShowAD();
}

void MyQuorvelRewardedVideoAdListener::onRewardedVideoAdPlayClicked(const std::string&) {}

void MyQuorvelRewardedVideoAdListener::onReward(const std::string&) {}

}  // namespace game
