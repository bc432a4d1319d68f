#pragma once
// The day task table: timed day tasks by id.
#include <vector>

#include "core/config/AbstractConfig.h"
#include "core/config/DayAwardInfo.h"
#include "core/config/IdDict.h"
#include "core/config/LazyDict.h"

namespace game {

class DayTaskConfig : public AbstractConfig {
 public:
  /// The rows in table order (serialised).
  std::vector<DayAwardInfo> _list;

  ImportResult reset(const TableData& data) override;
  void initDict() const override;
  nlohmann::json ToJson() const override;
  bool FromJson(const nlohmann::json& asset, std::string& error) override;
  size_t RowCount() const override { return _list.size(); }

  /// Return the day task with that id, or nullptr.
  const DayAwardInfo* GetInfo(int index) const;
  /// Return the rows of a star rating and award type, in table order.
  std::vector<const DayAwardInfo*> GetInfoList(int star, DayAwardType awardType) const;

 private:
  const IdDict<int, DayAwardInfo>& Dic() const;
  LazyDict<IdDict<int, DayAwardInfo>> _dic;
};

}  // namespace game
