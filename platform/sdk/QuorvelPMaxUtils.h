#pragma once
// Requests payout configurations, creates payout orders and queries or updates their history;
// configuration questions are answered from the callback manager's cache. One per world.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/sdk/QuorvelRecords.h"

namespace engine {
class World;
}

namespace game::QuorvelNS {

class QuorvelPMaxUtils {
 public:
  /// Return the utility of the current world.
  static QuorvelPMaxUtils& getInstance();
  /// Return the utility of world.
  static QuorvelPMaxUtils& getInstance(engine::World& world);

  /// Same as getAllConfig.
  void init(const std::vector<int>& configIs);
  /// Request the configurations and remember their ids.
  void getAllConfig(const std::vector<int>& configIs);
  /// Return the cached configurations.
  const std::map<std::string, PMaxConfigItem>& getPMaxAllConfig();
  /// Return one cached configuration; when missing, request the remembered ids again.
  std::optional<PMaxConfigItem> getPMaxConfigById(int configId);
  /// Return that configuration's condition, none when it (or the configuration) is missing.
  std::optional<PMaxConfigCondition> getPMaxCondition(int configId);
  /// Return the condition's video count, 0 when missing.
  int getPMaxConditionVideo(int configId);
  /// Request a payout order to an account.
  void pMaxCreate(int configId, const std::string& account, const std::string& name);
  /// Request a payout order to an e-mail address.
  void awsCreate(int configId, const std::string& email);
  /// Request the whole order history.
  void getPMaxHistory();
  /// Request the order history of one type.
  void getPMaxHistoryByType(const std::string& type);
  /// Send one order's state change (state unset).
  void updateOrderState(int orderId, const std::string& type);
  /// Send the state changes; nothing for an empty list.
  void updateOrderListState(const std::vector<PMaxUpdateStatus>& statusList);

  /// The ids of the last configuration request.
  std::vector<int> cashConfigIds;
};

}  // namespace game::QuorvelNS
