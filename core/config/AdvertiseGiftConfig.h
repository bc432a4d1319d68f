#pragma once
// The ad gift table: rows grouped by gift kind, in table order.
#include <vector>

#include "core/config/AbstractConfig.h"
#include "core/config/AdvertiseGiftInfo.h"
#include "core/config/GroupDict.h"
#include "core/config/LazyDict.h"

namespace game {

class AdvertiseGiftConfig : public AbstractConfig {
 public:
  /// The rows in table order (serialised).
  std::vector<AdvertiseGiftInfo> _list;

  ImportResult reset(const TableData& data) override;
  void initDict() const override;
  nlohmann::json ToJson() const override;
  bool FromJson(const nlohmann::json& asset, std::string& error) override;
  size_t RowCount() const override { return _list.size(); }

  /// Return the rows of a gift kind in table order (shared; empty when none).
  const std::vector<const AdvertiseGiftInfo*>& GetInfoList(AdvertiseGiftEnum giftEnum) const;

 private:
  const GroupDict<AdvertiseGiftEnum, AdvertiseGiftInfo>& Dic() const;
  LazyDict<GroupDict<AdvertiseGiftEnum, AdvertiseGiftInfo>> _dic;
};

}  // namespace game
