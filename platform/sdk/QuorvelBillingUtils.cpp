/*
 * Forwards purchase calls to the SDK and answers product and subscription questions from the lists
 * held by QuorvelCallbackManager, keeping no state of its own. Both subscription checks build on
 * getSubsOrderByProductId; only the one for a running subscription also asks the SDK, for its
 * server time.
 */
#include "platform/sdk/QuorvelBillingUtils.h"

#include "engine/World.h"
#include "platform/sdk/QuorvelCallbackManager.h"
#include "platform/sdk/QuorvelSDK.h"

namespace game::QuorvelNS {

QuorvelBillingUtils& QuorvelBillingUtils::getInstance() {
  return getInstance(engine::World::Current());
}
QuorvelBillingUtils& QuorvelBillingUtils::getInstance(engine::World& world) {
  return world.Get<QuorvelBillingUtils>();
}

void QuorvelBillingUtils::launchBillingFlow(const std::string& productId) {
  QuorvelSDK::getInstance().launchBillingFlow(productId);
}
void QuorvelBillingUtils::consumeBillingIapPurchase(const std::string& orderId) {
  QuorvelSDK::getInstance().consumeBillingIapPurchase(orderId);
}
const OptList<BillingItemDetails>& QuorvelBillingUtils::getIapProductList() {
  return QuorvelCallbackManager::getInstance().getIapProductList();
}
const OptList<BillingItemDetails>& QuorvelBillingUtils::getSubscriptionProductList() {
  return QuorvelCallbackManager::getInstance().getSubscriptionProductList();
}
const OptList<BillingSubscriptionItem>& QuorvelBillingUtils::getSubscriptionOrderList() {
  return QuorvelCallbackManager::getInstance().getSubscriptionOrderList();
}

std::optional<BillingSubscriptionItem> QuorvelBillingUtils::getSubsOrderByProductId(
    const std::string& productId) {
  const auto& list = getSubscriptionOrderList();
  // An absent list and an empty one both mean that no subscription is known.
  if (!list || list->empty()) return std::nullopt;
  std::optional<BillingSubscriptionItem> kept;
  for (const auto& item : *list) {
    if (item.id != productId) continue;
    // The strict comparison keeps the first of equal times: expiries of 500, 900 and 900 give the
    // second entry.
    if (!kept || item.expireTime > kept->expireTime) kept = item;
  }
  return kept;
}

bool QuorvelBillingUtils::subsIsSubscribed(const std::string& productId) {
  auto item = getSubsOrderByProductId(productId);
  if (!item) return false;
  // The expiry moment itself no longer counts: with expireTime 1000, server time 999 is subscribed
  // and 1000 is not.
  return QuorvelSDK::getInstance().serverTimeMillis() < item->expireTime;
}

int64_t QuorvelBillingUtils::subsExpireTime(const std::string& productId) {
  auto item = getSubsOrderByProductId(productId);
  return item ? item->expireTime : -1;
}

}  // namespace game::QuorvelNS
