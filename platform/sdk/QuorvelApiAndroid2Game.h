#pragma once
// The receiver of the Java plugin's messages: the scene object "QuorvelCallbackManager" carries
// it, and each message (a method name and one text) is handed unchanged to the callback
// manager's method of the same name.
#include <string>

#include "platform/sdk/QuorvelCallbackBase.h"

namespace game::QuorvelNS {

class QuorvelApiAndroid2Game
    : public engine::Behaviour<QuorvelApiAndroid2Game, QuorvelCallbackBase> {
 public:
  /// The receiver object's name, which the plugin addresses its messages to.
  static constexpr const char* CLASS_NAME = "QuorvelCallbackManager";

  /// Create a scene object CLASS_NAME carrying a new receiver and return the component.
  static QuorvelApiAndroid2Game* getCallbackComponent();

  /// Hand a message to the callback manager; unknown names are logged and dropped.
  void OnMessage(const std::string& method, const std::string& text);

  // One method per message of the plugin; each passes its text on unchanged.
  void onPluginInitSuccess(const std::string& t) { OnMessage("onPluginInitSuccess", t); }
  void onPluginInitFailed(const std::string& t) { OnMessage("onPluginInitFailed", t); }
  void onStuffTurnChanged(const std::string& t) { OnMessage("onStuffTurnChanged", t); }
  void onInviteCode(const std::string& t) { OnMessage("onInviteCode", t); }
  void onBannerShow(const std::string& t) { OnMessage("onBannerShow", t); }
  void onBannerClicked(const std::string& t) { OnMessage("onBannerClicked", t); }
  void onBannerClose(const std::string& t) { OnMessage("onBannerClose", t); }
  void onInterstitialAdShow(const std::string& t) { OnMessage("onInterstitialAdShow", t); }
  void onInterstitialAdClicked(const std::string& t) { OnMessage("onInterstitialAdClicked", t); }
  void onInterstitialAdClose(const std::string& t) { OnMessage("onInterstitialAdClose", t); }
  void onRewardedVideoAdPlayStart(const std::string& t) {
    OnMessage("onRewardedVideoAdPlayStart", t);
  }
  void onRewardedVideoAdPlayClicked(const std::string& t) {
    OnMessage("onRewardedVideoAdPlayClicked", t);
  }
  void onReward(const std::string& t) { OnMessage("onReward", t); }
  void onRewardedVideoAdClosed(const std::string& t) { OnMessage("onRewardedVideoAdClosed", t); }
  void onBillingIapItemDetails(const std::string& t) { OnMessage("onBillingIapItemDetails", t); }
  void onBillingIapUnconsumedItemUpdated(const std::string& t) {
    OnMessage("onBillingIapUnconsumedItemUpdated", t);
  }
  void onBillingSubscribeItemDetails(const std::string& t) {
    OnMessage("onBillingSubscribeItemDetails", t);
  }
  void onBillingSubscribeUpdated(const std::string& t) {
    OnMessage("onBillingSubscribeUpdated", t);
  }
  void onPMaxConfig(const std::string& t) { OnMessage("onPMaxConfig", t); }
  void onOrderPush(const std::string& t) { OnMessage("onOrderPush", t); }
  void onOrderHistory(const std::string& t) { OnMessage("onOrderHistory", t); }
  void onOrderCreateStatus(const std::string& t) { OnMessage("onOrderCreateStatus", t); }

 protected:
  void OnBecameInstance() override;
};

}  // namespace game::QuorvelNS
