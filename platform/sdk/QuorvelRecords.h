#pragma once
// The records the ads/billing SDK exchanges with the game. Plain public fields; the field names
// are also the member names of their JSON form on the plugin's messages. A text the other side
// never set is absent (JSON null), which is why texts are optional.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace game::QuorvelNS {

/// A text that may be absent (null on the wire).
using OptString = std::optional<std::string>;
/// A list that may be absent (a JSON null where an array was expected).
template <class T>
using OptList = std::optional<std::vector<T>>;

/// The SDK started.
struct InitSuccessResult {};

/// The SDK failed to start.
struct InitFailedResult {
  int code = 0;
  std::string message;
  InitFailedResult() = default;
  /// Make a failure with its code and message.
  InitFailedResult(int c, std::string m) : code(c), message(std::move(m)) {}
};

/// A product that can be bought (one-time or subscription).
struct BillingItemDetails {
  OptString id, type, price, originalPrice;
};

/// A bought one-time product not yet consumed.
struct BillingIapUnconsumedItem {
  OptString id, orderId;
};

/// One subscription of the player.
struct BillingSubscriptionItem {
  OptString id;
  /// Milliseconds since 1970-01-01 UTC, comparable with serverTimeMillis.
  int64_t expireTime = 0;
};

/// One input field of a payout form.
struct PMaxConfigForm {
  OptString field, name, comment;
};

/// The conditions of a payout configuration.
struct PMaxConfigCondition {
  int video = 0;
  int64_t online_time = 0;
};

/// One payout configuration.
struct PMaxConfigItem {
  int id = 0;
  OptList<PMaxConfigForm> form;
  std::optional<PMaxConfigCondition> condition;
};

/// The outcome of a payout-order request.
struct PMaxCreateStatus {
  int status = 0;
  OptString type;
  int conf_id = 0;
  OptString err;
};

/// One payout order of the history.
struct PMaxHistoryItem {
  int id = 0;
  int conf_id = 0;
  OptString currency;
  float amount = 0.0f;
  OptString create_time, state, type, code;
};

/// A query of the payout-order history.
struct PMaxHistoryQueryCondition {
  int id = 0;
  OptString type;
  OptString statue;
  int config_id = 0;
  int all = 0;
};

/// A change of one payout order's state.
struct PMaxUpdateStatus {
  int id = 0;
  OptString type;
  OptString state;
};

}  // namespace game::QuorvelNS
