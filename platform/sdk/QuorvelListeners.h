#pragma once
// The listener interfaces through which the ads/billing SDK answers. Every gameEntry is the
// placement the game named when it asked for the ad.
#include <string>

#include "platform/sdk/QuorvelRecords.h"

namespace game::QuorvelNS {

/// Answers about the client: the remote reward switch, the invite code and the billing lists.
class QuorvelClientListener {
 public:
  virtual ~QuorvelClientListener() = default;
  /// The remotely switched reward feature turned on or off.
  virtual void onStuffTurnChanged(bool isOpen) = 0;
  /// The player's invite code arrived.
  virtual void onInviteCode(const std::string& inviteCode) = 0;
  /// The one-time products arrived.
  virtual void onBillingIapItemDetails(const OptList<BillingItemDetails>& list) = 0;
  /// The bought, not yet consumed products changed.
  virtual void onBillingIapUnconsumedItemUpdated(const OptList<BillingIapUnconsumedItem>& list) = 0;
  /// The subscription products arrived.
  virtual void onBillingSubscribeItemDetails(const OptList<BillingItemDetails>& list) = 0;
  /// The player's subscriptions changed.
  virtual void onBillingSubscribeUpdated(const OptList<BillingSubscriptionItem>& list) = 0;
};

/// Banner events.
class QuorvelBannerAdListener {
 public:
  virtual ~QuorvelBannerAdListener() = default;
  /// The banner is shown.
  virtual void onBannerShow(const std::string& gameEntry) = 0;
  /// The banner was tapped.
  virtual void onBannerClicked(const std::string& gameEntry) = 0;
  /// The banner closed.
  virtual void onBannerClose(const std::string& gameEntry) = 0;
};

/// Interstitial events.
class QuorvelInterstitialAdListener {
 public:
  virtual ~QuorvelInterstitialAdListener() = default;
  /// The interstitial is shown.
  virtual void onInterstitialAdShow(const std::string& gameEntry) = 0;
  /// The interstitial was tapped.
  virtual void onInterstitialAdClicked(const std::string& gameEntry) = 0;
  /// The interstitial closed.
  virtual void onInterstitialAdClose(const std::string& gameEntry) = 0;
};

/// Rewarded-video events.
class QuorvelRewardedVideoAdListener {
 public:
  virtual ~QuorvelRewardedVideoAdListener() = default;
  /// The video started.
  virtual void onRewardedVideoAdPlayStart(const std::string& gameEntry) = 0;
  /// The video closed (the game grants its reward here).
  virtual void onRewardedVideoAdClosed(const std::string& gameEntry) = 0;
  /// The video was tapped.
  virtual void onRewardedVideoAdPlayClicked(const std::string& gameEntry) = 0;
  /// The network granted the reward.
  virtual void onReward(const std::string& gameEntry) = 0;
};

/// Payout-order events.
class QuorvelPMaxListener {
 public:
  virtual ~QuorvelPMaxListener() = default;
  /// The outcome of a payout-order request.
  virtual void onCreateStatus(const PMaxCreateStatus& pMaxCreateStatus) = 0;
  /// One order changed.
  virtual void onPMaxPush(const PMaxHistoryItem& history) = 0;
  /// The order history asked for.
  virtual void onPMaxHistory(const OptList<PMaxHistoryItem>& historyList) = 0;
};

}  // namespace game::QuorvelNS
