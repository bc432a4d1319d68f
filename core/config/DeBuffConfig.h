#pragma once
// The endless-mode debuff table: debuffs by id and by quality.
#include <vector>

#include "core/config/AbstractConfig.h"
#include "core/config/DeBuffInfo.h"
#include "core/config/GroupDict.h"
#include "core/config/IdDict.h"
#include "core/config/LazyDict.h"

namespace game {

class DeBuffConfig : public AbstractConfig {
 public:
  /// The rows in table order (serialised).
  std::vector<DeBuffInfo> _list;

  ImportResult reset(const TableData& data) override;
  void initDict() const override;
  nlohmann::json ToJson() const override;
  bool FromJson(const nlohmann::json& asset, std::string& error) override;
  size_t RowCount() const override { return _list.size(); }

  /// Return the row with that id (the first of that id), or nullptr.
  const DeBuffInfo* GetInfo(int index) const;
  /// Return the rows of a quality in table order (shared; empty when none).
  const std::vector<const DeBuffInfo*>& GetInfoList(DeBuffQuality quality) const;
  /// Return every row, one per id, in table order.
  std::vector<const DeBuffInfo*> GetInfoList() const;
  /// Return the ids of the rows of a quality, in table order.
  std::vector<int> GetDeBuffList(DeBuffQuality quality) const;

 private:
  struct Dicts {
    IdDict<int, DeBuffInfo> byId;                    // first row of an id wins
    GroupDict<DeBuffQuality, DeBuffInfo> byQuality;  // every row, table order
  };
  const Dicts& D() const;
  LazyDict<Dicts> _dicts;  // __dic and _dic
};

}  // namespace game
