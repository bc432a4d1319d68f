/*
 * Carries the invite code from the ads SDK to the analytics service; the remaining callbacks are
 * overridden with empty bodies, so their events end here.
 */
#include "platform/MyQuorvelClientListener.h"

#include "engine/Log.h"
#include "platform/StatisticsControl.h"

namespace game {

void MyQuorvelClientListener::onStuffTurnChanged(bool) {}

void MyQuorvelClientListener::onInviteCode(const std::string& inviteCode) {
  engine::Log::Error(inviteCode);
  // A plain overwrite: when the SDK reports a second code, the service keeps that one and the
  // first is gone.
  StatisticsControl::Instance().inviteCode = inviteCode;
}

void MyQuorvelClientListener::onBillingIapItemDetails(
    const QuorvelNS::OptList<QuorvelNS::BillingItemDetails>&) {}
void MyQuorvelClientListener::onBillingIapUnconsumedItemUpdated(
    const QuorvelNS::OptList<QuorvelNS::BillingIapUnconsumedItem>&) {}
void MyQuorvelClientListener::onBillingSubscribeItemDetails(
    const QuorvelNS::OptList<QuorvelNS::BillingItemDetails>&) {}
void MyQuorvelClientListener::onBillingSubscribeUpdated(
    const QuorvelNS::OptList<QuorvelNS::BillingSubscriptionItem>&) {}

}  // namespace game
