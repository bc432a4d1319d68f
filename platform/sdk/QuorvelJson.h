#pragma once
// The SDK's JSON mapper. Writing is compact (no white space): text maps as objects in insertion
// order, integer lists as arrays, records with every field in declaration order and absent texts
// as null. Reading fills a record's fields from the members of exactly the same name and skips
// members the record lacks; a member of the wrong JSON type (or a text that is not JSON) makes
// the whole text unreadable. Nothing here throws.
#include <string>
#include <vector>

#include "platform/sdk/QuorvelBase.h"
#include "platform/sdk/QuorvelRecords.h"

namespace game::QuorvelNS {

class QuorvelJson {
 public:
  /// Write a text map as one JSON object.
  static std::string WriteMap(const StringMap& data);
  /// Write {"<key>":[ids...]}.
  static std::string WriteIntArrayObject(const std::string& key, const std::vector<int>& ids);
  /// Write a history query.
  static std::string Write(const PMaxHistoryQueryCondition& query);
  /// Write a list of order state changes as a JSON array.
  static std::string Write(const std::vector<PMaxUpdateStatus>& list);

  /// Read a JSON array (or null: an absent list) of records; false with error set when unreadable.
  static bool ReadList(const std::string& text, OptList<BillingItemDetails>& out,
                       std::string& error);
  /// Read a JSON array (or null) of unconsumed items.
  static bool ReadList(const std::string& text, OptList<BillingIapUnconsumedItem>& out,
                       std::string& error);
  /// Read a JSON array (or null) of subscriptions.
  static bool ReadList(const std::string& text, OptList<BillingSubscriptionItem>& out,
                       std::string& error);
  /// Read a JSON array (or null) of payout configurations.
  static bool ReadList(const std::string& text, OptList<PMaxConfigItem>& out, std::string& error);
  /// Read a JSON array (or null) of payout orders.
  static bool ReadList(const std::string& text, OptList<PMaxHistoryItem>& out, std::string& error);
  /// Read one payout order object.
  static bool Read(const std::string& text, PMaxHistoryItem& out, std::string& error);
  /// Read one payout-order outcome object.
  static bool Read(const std::string& text, PMaxCreateStatus& out, std::string& error);
};

}  // namespace game::QuorvelNS
