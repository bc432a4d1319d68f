#pragma once
// The enemy batch table: batches by id.
#include <vector>

#include "core/config/AbstractConfig.h"
#include "core/config/BatchInfo.h"
#include "core/config/IdDict.h"
#include "core/config/LazyDict.h"

namespace game {

class BatchConfig : public AbstractConfig {
 public:
  /// The rows in table order (serialised).
  std::vector<BatchInfo> _list;

  ImportResult reset(const TableData& data) override;
  void initDict() const override;
  nlohmann::json ToJson() const override;
  bool FromJson(const nlohmann::json& asset, std::string& error) override;
  size_t RowCount() const override { return _list.size(); }

  /// Return the batch with that id (the first row of it), or nullptr.
  const BatchInfo* GetInfo(int index) const;
  /// Return the batch's enemy ids without repeats, in order of first appearance.
  std::vector<int> GetEnemyIdList(int index) const;

 private:
  const IdDict<int, BatchInfo>& Dic() const;
  LazyDict<IdDict<int, BatchInfo>> _dic;
};

}  // namespace game
