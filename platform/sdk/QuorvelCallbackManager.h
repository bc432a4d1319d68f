#pragma once
// Turns the messages of the SDK's Java plugin (handed on by the receiver object
// "QuorvelCallbackManager") into calls of the handlers and listeners the game registered, and
// caches the delivered values in ClientData. One per world (a world subsystem).
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/sdk/ClientData.h"
#include "platform/sdk/QuorvelListeners.h"

namespace engine {
class World;
}

namespace game::QuorvelNS {

class QuorvelCallbackManager {
 public:
  /// Prefix of the manager's log lines.
  static constexpr const char* TAG = "[QuorvelCallbackManager] ";

  QuorvelCallbackManager() = default;

  /// Return the manager of the current world.
  static QuorvelCallbackManager& getInstance();
  /// Return the manager of world.
  static QuorvelCallbackManager& getInstance(engine::World& world);
  /// Store the client listener of the current world and replay the cached values it missed.
  static void setQuorvelClientListener(std::shared_ptr<QuorvelClientListener> listener);
  /// Store the payout-order listener of the current world; nothing is replayed.
  static void setQuorvelPMaxListener(std::shared_ptr<QuorvelPMaxListener> listener);

  /// Store the client listener and replay the cached values whose flag is set.
  void SetClientListener(std::shared_ptr<QuorvelClientListener> listener);

  /// Return the cached one-time products.
  OptList<BillingItemDetails>& getIapProductList() { return clientData.iapItemDetailsList; }
  /// Return the cached unconsumed products.
  OptList<BillingIapUnconsumedItem>& getIapOrderList() { return clientData.iapUnconsumedIapItems; }
  /// Return the cached subscription products.
  OptList<BillingItemDetails>& getSubscriptionProductList() {
    return clientData.subItemDetailsList;
  }
  /// Return the cached subscriptions.
  OptList<BillingSubscriptionItem>& getSubscriptionOrderList() {
    return clientData.subSubscriptionItems;
  }
  /// Return the cached payout configurations.
  std::map<std::string, PMaxConfigItem>& getPMaxConfig() { return clientData.pMaxConfigItems; }
  /// Write text as a line to the engine's log.
  void sdkLog(const std::string& text);

  /// Hand a message to the method of its name; false when no method has that name.
  bool Dispatch(const std::string& method, const std::string& text);

  // ---- one method per plugin message ----
  /// The SDK started.
  void onPluginInitSuccess(const std::string& text);
  /// The SDK failed to start (code 100, message text).
  void onPluginInitFailed(const std::string& text);
  /// The reward switch changed ("true" in any letter case: on).
  void onStuffTurnChanged(const std::string& text);
  /// The invite code arrived.
  void onInviteCode(const std::string& text);
  /// Banner events.
  void onBannerShow(const std::string& text);
  void onBannerClicked(const std::string& text);
  void onBannerClose(const std::string& text);
  /// Interstitial events.
  void onInterstitialAdShow(const std::string& text);
  void onInterstitialAdClicked(const std::string& text);
  void onInterstitialAdClose(const std::string& text);
  /// Rewarded-video events.
  void onRewardedVideoAdPlayStart(const std::string& text);
  void onRewardedVideoAdPlayClicked(const std::string& text);
  void onReward(const std::string& text);
  void onRewardedVideoAdClosed(const std::string& text);
  /// Billing lists (JSON arrays).
  void onBillingIapItemDetails(const std::string& text);
  void onBillingIapUnconsumedItemUpdated(const std::string& text);
  void onBillingSubscribeItemDetails(const std::string& text);
  void onBillingSubscribeUpdated(const std::string& text);
  /// Payout configurations (JSON array; cache only).
  void onPMaxConfig(const std::string& text);
  /// Payout orders.
  void onOrderPush(const std::string& text);
  void onOrderHistory(const std::string& text);
  void onOrderCreateStatus(const std::string& text);

  /// Last delivered values.
  ClientData clientData;
  /// Set by init.
  std::function<void(const InitSuccessResult&)> InitSuccessResultDelegate;
  /// Set by init.
  std::function<void(const InitFailedResult&)> InitFailedResultDelegate;
  /// Client listener.
  std::shared_ptr<QuorvelNS::QuorvelClientListener> QuorvelClientListener;
  /// Banner listener.
  std::shared_ptr<QuorvelNS::QuorvelBannerAdListener> QuorvelBannerAdListener;
  /// Interstitial listener.
  std::shared_ptr<QuorvelNS::QuorvelInterstitialAdListener> QuorvelInterstitialAdListener;
  /// Rewarded-video listener.
  std::shared_ptr<QuorvelNS::QuorvelRewardedVideoAdListener> QuorvelRewardedVideoAdListener;
  /// Payout-order listener.
  std::shared_ptr<QuorvelNS::QuorvelPMaxListener> quorvelPMaxListener;
};

}  // namespace game::QuorvelNS
