#pragma once
// The game's client listener of the ads SDK: keeps the invite code for the analytics service
// (the settings tip shows it there); the reward switch and the billing lists are not used.
#include <string>

#include "platform/sdk/QuorvelListeners.h"

namespace game {

class MyQuorvelClientListener : public QuorvelNS::QuorvelClientListener {
 public:
  /// Nothing.
  void onStuffTurnChanged(bool isOpen) override;
  /// Log the code at error level and store it in the analytics service.
  void onInviteCode(const std::string& inviteCode) override;
  /// Nothing.
  void onBillingIapItemDetails(const QuorvelNS::OptList<QuorvelNS::BillingItemDetails>&) override;
  /// Nothing.
  void onBillingIapUnconsumedItemUpdated(
      const QuorvelNS::OptList<QuorvelNS::BillingIapUnconsumedItem>&) override;
  /// Nothing.
  void onBillingSubscribeItemDetails(
      const QuorvelNS::OptList<QuorvelNS::BillingItemDetails>&) override;
  /// Nothing.
  void onBillingSubscribeUpdated(
      const QuorvelNS::OptList<QuorvelNS::BillingSubscriptionItem>&) override;
};

}  // namespace game
