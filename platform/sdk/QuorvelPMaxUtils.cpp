/*
 * Sends payout requests to the SDK and answers configuration questions from what the callback
 * manager has stored. No request returns its result here. The configuration getters build on one
 * another: video count, condition, item, then the manager's map. The id list kept by the last
 * getAllConfig lets a failed lookup ask again. History queries and state changes are written as
 * JSON before they are sent.
 */
#include "platform/sdk/QuorvelPMaxUtils.h"

#include "engine/World.h"
#include "platform/sdk/QuorvelCallbackManager.h"
#include "platform/sdk/QuorvelJson.h"
#include "platform/sdk/QuorvelSDK.h"

namespace game::QuorvelNS {

QuorvelPMaxUtils& QuorvelPMaxUtils::getInstance() { return getInstance(engine::World::Current()); }
QuorvelPMaxUtils& QuorvelPMaxUtils::getInstance(engine::World& world) {
  return world.Get<QuorvelPMaxUtils>();
}

void QuorvelPMaxUtils::init(const std::vector<int>& configIs) { getAllConfig(configIs); }

void QuorvelPMaxUtils::getAllConfig(const std::vector<int>& configIs) {
  QuorvelSDK::getInstance().pMaxGetConfig(configIs);
  // After an empty list is stored here, a failed lookup no longer sends a new request.
  cashConfigIds = configIs;
}

const std::map<std::string, PMaxConfigItem>& QuorvelPMaxUtils::getPMaxAllConfig() {
  return QuorvelCallbackManager::getInstance().getPMaxConfig();
}

// A miss still returns none at once; the repeated request can only help a later call.
std::optional<PMaxConfigItem> QuorvelPMaxUtils::getPMaxConfigById(int configId) {
  const auto& all = getPMaxAllConfig();
  // The map is keyed by the id as decimal text, so 124 is looked up as "124".
  if (auto it = all.find(std::to_string(configId)); it != all.end()) return it->second;
  if (!cashConfigIds.empty()) QuorvelSDK::getInstance().pMaxGetConfig(cashConfigIds);
  return std::nullopt;
}

std::optional<PMaxConfigCondition> QuorvelPMaxUtils::getPMaxCondition(int configId) {
  auto item = getPMaxConfigById(configId);
  if (!item) return std::nullopt;
  return item->condition;
}

int QuorvelPMaxUtils::getPMaxConditionVideo(int configId) {
  auto condition = getPMaxCondition(configId);
  return condition ? condition->video : 0;
}

void QuorvelPMaxUtils::pMaxCreate(int configId, const std::string& account,
                                  const std::string& name) {
  QuorvelSDK::getInstance().pMaxCreate(configId, account, name);
}

void QuorvelPMaxUtils::awsCreate(int configId, const std::string& email) {
  QuorvelSDK::getInstance().awsCreate(configId, email);
}

void QuorvelPMaxUtils::getPMaxHistory() {
  PMaxHistoryQueryCondition query;
  query.all = 1;
  QuorvelSDK::getInstance().orderHistory(QuorvelJson::Write(query));
}

void QuorvelPMaxUtils::getPMaxHistoryByType(const std::string& type) {
  PMaxHistoryQueryCondition query;
  query.type = type;
  QuorvelSDK::getInstance().orderHistory(QuorvelJson::Write(query));
}

void QuorvelPMaxUtils::updateOrderState(int orderId, const std::string& type) {
  PMaxUpdateStatus status;
  status.id = orderId;
  status.type = type;
  // A single change goes out as a list of one, so both update methods send the same JSON shape.
  updateOrderListState({status});
}

void QuorvelPMaxUtils::updateOrderListState(const std::vector<PMaxUpdateStatus>& statusList) {
  if (statusList.empty()) return;
  QuorvelSDK::getInstance().updateOrderState(QuorvelJson::Write(statusList));
}

}  // namespace game::QuorvelNS
