#pragma once
// The trap table: one row per trap and card level, grouped by trap id with levels ascending.
#include <vector>

#include "core/config/AbstractConfig.h"
#include "core/config/GroupDict.h"
#include "core/config/LazyDict.h"
#include "core/config/TrapInfo.h"

namespace game {

class TrapConfig : public AbstractConfig {
 public:
  /// The rows in table order (serialised).
  std::vector<TrapInfo> listTrapInfo;

  ImportResult reset(const TableData& data) override;
  void initDict() const override;
  nlohmann::json ToJson() const override;
  bool FromJson(const nlohmann::json& asset, std::string& error) override;
  size_t RowCount() const override { return listTrapInfo.size(); }

  /// Return the row of a trap at a card level, the level held within 1..MaxLevel(index); nullptr
  /// when level is below 1 or the trap is absent.
  const TrapInfo* GetInfo(int index, int level) const;
  /// Return the number of rows (levels) of a trap; 0 when absent.
  int MaxLevel(int index) const;
  /// True when iCurLevel is at least MaxLevel(index) (so always for an absent trap).
  bool IsAtMaxLevel(int index, int iCurLevel) const;
  /// Return every trap id once, white to orange cards first and special cards last.
  std::vector<int> GetCardList() const;
  /// Return a trap's level-sorted rows (shared; empty when absent).
  const std::vector<const TrapInfo*>& GetCardList(int trapId) const;
  /// Return the trap ids whose first row has that quality, in table order.
  std::vector<int> GetCardListByTrapQuality(TrapQuality trapQuality) const;
  /// Return the quality of a trap's first row; WhiteCard when absent.
  TrapQuality GetTrapQualityByCardId(int carId) const;

 private:
  const GroupDict<int, TrapInfo>& Dict() const;
  LazyDict<GroupDict<int, TrapInfo>> _trapDict;  // by trap id, levels ascending
};

}  // namespace game
