#pragma once
// The demo screen's JSON writing of the SDK's records: compact, one object per record with every
// field in declaration order, absent texts and lists as null.
#include <string>

#include "platform/sdk/QuorvelRecords.h"

namespace game::QuorvelDemo {

class QuorvelDemoJson {
 public:
  /// Write a product list as a JSON array (null when absent).
  static std::string Write(const QuorvelNS::OptList<QuorvelNS::BillingItemDetails>& list);
  /// Write an unconsumed-purchase list as a JSON array (null when absent).
  static std::string Write(const QuorvelNS::OptList<QuorvelNS::BillingIapUnconsumedItem>& list);
  /// Write a subscription list as a JSON array (null when absent).
  static std::string Write(const QuorvelNS::OptList<QuorvelNS::BillingSubscriptionItem>& list);
  /// Write one payout configuration with its form and condition.
  static std::string Write(const QuorvelNS::PMaxConfigItem& item);
  /// Write one payout-order outcome.
  static std::string Write(const QuorvelNS::PMaxCreateStatus& status);
  /// Write one payout order.
  static std::string Write(const QuorvelNS::PMaxHistoryItem& item);
};

}  // namespace game::QuorvelDemo
