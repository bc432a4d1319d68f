#pragma once
// The wave-choice table: boosts by id and the level chains of each boost class, with the
// candidate rules of the between-wave draw.
#include <vector>

#include "core/config/AbstractConfig.h"
#include "core/config/GroupDict.h"
#include "core/config/IdDict.h"
#include "core/config/LazyDict.h"
#include "core/config/WaveSelectInfo.h"

namespace game {

class WaveSelectConfig : public AbstractConfig {
 public:
  /// The rows in table order (serialised).
  std::vector<WaveSelectInfo> _list;

  ImportResult reset(const TableData& data) override;
  void initDict() const override;
  nlohmann::json ToJson() const override;
  bool FromJson(const nlohmann::json& asset, std::string& error) override;
  size_t RowCount() const override { return _list.size(); }

  /// Return the row with that id (the first of that id), or nullptr.
  const WaveSelectInfo* GetInfo(int index) const;
  /// Return the first row with that target kind and target, or nullptr.
  const WaveSelectInfo* GetInfo(AdditionType type, int additionId) const;
  /// Return the first row with that target kind, target and raised value, or nullptr.
  const WaveSelectInfo* GetInfo(AdditionType type, int additionId, UpType upType) const;
  /// Return every row, one per id, in table order.
  std::vector<const WaveSelectInfo*> GetInfoList() const;
  /// Return the rows of a quality and target kind, in table order.
  std::vector<const WaveSelectInfo*> GetInfoList(AdditionQuality quality, AdditionType type) const;
  /// Return the candidates of a quality given the ids already chosen: stand-alone rows always;
  /// a chain row at level 1 while none of its class was chosen, else only when it is the next
  /// level of a chosen id.
  std::vector<const WaveSelectInfo*> GetInfoList(AdditionQuality quality,
                                                 const std::vector<int>& usedIdList) const;
  /// True when the boost can still rise: the row and its class exist and a higher level follows.
  bool IsFullLevelUp(int index) const;
  /// Return the id of the next level of the same boost; index itself at the top or when absent.
  int GetNextLevelIndex(int index) const;
  /// Return each id's next level, kept when list does not already hold it; repeats not removed.
  std::vector<int> GetNextLevelIndexList(const std::vector<int>& list) const;

 private:
  struct Dicts {
    IdDict<int, WaveSelectInfo> byId;
    GroupDict<int, WaveSelectInfo> byClass;  // levels ascending
  };
  const Dicts& D() const;
  LazyDict<Dicts> _dicts;  // _dic and _classDic
};

}  // namespace game
