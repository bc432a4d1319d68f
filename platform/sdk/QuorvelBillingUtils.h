#pragma once
// Starts and consumes purchases, and answers product and subscription questions from the billing
// lists the callback manager cached. One per world.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/sdk/QuorvelRecords.h"

namespace engine {
class World;
}

namespace game::QuorvelNS {

class QuorvelBillingUtils {
 public:
  /// Return the utility of the current world.
  static QuorvelBillingUtils& getInstance();
  /// Return the utility of world.
  static QuorvelBillingUtils& getInstance(engine::World& world);

  /// Start the purchase of a product.
  void launchBillingFlow(const std::string& productId);
  /// Consume a bought one-time product.
  void consumeBillingIapPurchase(const std::string& orderId);
  /// Return the cached one-time products.
  const OptList<BillingItemDetails>& getIapProductList();
  /// Return the cached subscription products.
  const OptList<BillingItemDetails>& getSubscriptionProductList();
  /// Return the cached subscriptions.
  const OptList<BillingSubscriptionItem>& getSubscriptionOrderList();
  /// Return the product's subscription that expires last (the first of equal ones), or none.
  std::optional<BillingSubscriptionItem> getSubsOrderByProductId(const std::string& productId);
  /// Return whether the product's subscription is still running by the SDK's server time.
  bool subsIsSubscribed(const std::string& productId);
  /// Return the subscription's expiry time, or -1 when there is none.
  int64_t subsExpireTime(const std::string& productId);
};

}  // namespace game::QuorvelNS
