#pragma once
// The chest table: chests by id (a later row of an id replaces an earlier one).
#include <vector>

#include "core/config/AbstractConfig.h"
#include "core/config/ChestInfo.h"
#include "core/config/IdDict.h"
#include "core/config/LazyDict.h"

namespace game {

class ChestConfig : public AbstractConfig {
 public:
  /// The rows in table order (serialised).
  std::vector<ChestInfo> listInfo;

  ImportResult reset(const TableData& data) override;
  void initDict() const override;
  nlohmann::json ToJson() const override;
  bool FromJson(const nlohmann::json& asset, std::string& error) override;
  size_t RowCount() const override { return listInfo.size(); }

  /// Return the chest with that id (the last row of it), or nullptr.
  const ChestInfo* GetInfo(int index) const;

 private:
  const IdDict<int, ChestInfo>& Dict() const;
  LazyDict<IdDict<int, ChestInfo>> _dict;
};

}  // namespace game
