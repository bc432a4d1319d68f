#pragma once
// The special-chapter star award table: awards grouped by chapter, targets ascending.
#include <vector>

#include "core/config/AbstractConfig.h"
#include "core/config/GroupDict.h"
#include "core/config/LazyDict.h"
#include "core/config/SpecialAwardInfo.h"

namespace game {

class SpecialAwardConfig : public AbstractConfig {
 public:
  /// The rows in table order (serialised).
  std::vector<SpecialAwardInfo> _list;

  ImportResult reset(const TableData& data) override;
  void initDict() const override;
  nlohmann::json ToJson() const override;
  bool FromJson(const nlohmann::json& asset, std::string& error) override;
  size_t RowCount() const override { return _list.size(); }

  /// Return a chapter's awards by ascending star target (shared; empty when none).
  const std::vector<const SpecialAwardInfo*>& GetInfoList(int chapterId) const;

 private:
  const GroupDict<int, SpecialAwardInfo>& Dic() const;
  LazyDict<GroupDict<int, SpecialAwardInfo>> _dic;
};

}  // namespace game
