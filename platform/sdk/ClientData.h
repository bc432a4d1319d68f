#pragma once
// The values the ads/billing SDK delivered so far, kept by the callback manager so the utilities
// can answer without asking the plugin, and so a client listener registered late still gets them.
#include <map>
#include <string>

#include "platform/sdk/QuorvelRecords.h"

namespace game::QuorvelNS {

struct ClientData {
  /// Last state of the remotely switched reward feature.
  bool stuffTurn = false;
  /// Last invite code.
  std::string inviteCode;
  /// One-time products.
  OptList<BillingItemDetails> iapItemDetailsList = std::vector<BillingItemDetails>{};
  /// Bought, not yet consumed products.
  OptList<BillingIapUnconsumedItem> iapUnconsumedIapItems = std::vector<BillingIapUnconsumedItem>{};
  /// Subscription products.
  OptList<BillingItemDetails> subItemDetailsList = std::vector<BillingItemDetails>{};
  /// The player's subscriptions.
  OptList<BillingSubscriptionItem> subSubscriptionItems = std::vector<BillingSubscriptionItem>{};
  /// Payout configurations by the decimal text of their id.
  std::map<std::string, PMaxConfigItem> pMaxConfigItems;
  // A value arrived while no client listener was registered; registering one replays it.
  bool needCallStuffTurn = false;
  bool needCallInviteCode = false;
  bool iapItemDetailsListNeedInitCall = false;
  bool iapUnconsumedIapItemsNeedInitCall = false;
  bool subItemDetailsListNeedInitCall = false;
  bool subSubscriptionItemsNeedInitCall = false;
};

}  // namespace game::QuorvelNS
