#pragma once
// The enemy table: enemy kinds per level mode, looked up by (mode, enemy id).
#include <vector>

#include "core/config/AbstractConfig.h"
#include "core/config/EnemyInfo.h"
#include "core/config/IdDict.h"
#include "core/config/LazyDict.h"

namespace game {

class EnemyConfig : public AbstractConfig {
 public:
  /// The rows in table order (serialised).
  std::vector<EnemyInfo> _list;

  ImportResult reset(const TableData& data) override;
  void initDict() const override;
  nlohmann::json ToJson() const override;
  bool FromJson(const nlohmann::json& asset, std::string& error) override;
  size_t RowCount() const override { return _list.size(); }

  /// Return the first row (table order) of that mode and enemy id, or nullptr.
  const EnemyInfo* GetInfo(int difficulty, int enemyId) const;

 private:
  const IdDict<int, EnemyInfo>& Dic() const;
  LazyDict<IdDict<int, EnemyInfo>> _dic;  // by row id
};

}  // namespace game
