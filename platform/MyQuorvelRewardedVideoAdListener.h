#pragma once
// The game's rewarded-video listener: a closed video ends the ad facade's pending request with
// success (whether it was watched to the end is not examined) and sends the attribution event.
#include <string>

#include "platform/sdk/QuorvelListeners.h"

namespace game {

class MyQuorvelRewardedVideoAdListener : public QuorvelNS::QuorvelRewardedVideoAdListener {
 public:
  /// Nothing.
  void onRewardedVideoAdPlayStart(const std::string& gameEntry) override;
  /// Answer the ad facade with success, then send the attribution event of a shown video.
  void onRewardedVideoAdClosed(const std::string& gameEntry) override;
  /// Nothing.
  void onRewardedVideoAdPlayClicked(const std::string& gameEntry) override;
  /// Nothing.
  void onReward(const std::string& gameEntry) override;
};

}  // namespace game
