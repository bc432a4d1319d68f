#pragma once
// The level table: every level of one level set (normal, hard and endless levels, or the special
// levels), with lookups by id, mode, chapter and stage.
#include <vector>

#include "core/config/AbstractConfig.h"
#include "core/config/IdDict.h"
#include "core/config/LazyDict.h"
#include "core/config/LevelInfo.h"

namespace game {

class LevelConfig : public AbstractConfig {
 public:
  /// The rows in table order (serialised).
  std::vector<LevelInfo> _list;

  ImportResult reset(const TableData& data) override;
  void initDict() const override;
  nlohmann::json ToJson() const override;
  bool FromJson(const nlohmann::json& asset, std::string& error) override;
  size_t RowCount() const override { return _list.size(); }

  /// Return the row with that id, or nullptr.
  const LevelInfo* GetInfo(int index) const;
  /// Return the number of rows.
  int GetLevelCount() const;
  /// Return the number of rows of a mode.
  int GetLevelCountByDifficulty(int difficulty) const;
  /// Return the first row of a mode with that level number (modelId), or nullptr.
  const LevelInfo* GetInfo(int difficulty, int index) const;
  /// Return the first row of a mode, chapter and stage, or nullptr.
  const LevelInfo* GetInfo(int difficulty, int chapter, int checkPoint) const;
  /// Return the id dictionary itself (rows in table order, one per id).
  const IdDict<int, LevelInfo>& GetInfoDic() const;
  /// Return the rows of a mode, sorted by level number.
  std::vector<const LevelInfo*> GetInfoList(int difficulty) const;
  /// Return the rows of a mode and chapter, sorted by stage.
  std::vector<const LevelInfo*> GetInfoList(int difficulty, int chapterId) const;
  /// Return the rows of GetInfoList(difficulty, chapterId) that carry a stage box.
  std::vector<const LevelInfo*> GetInfoListWithChest(int difficulty, int chapterId) const;
  /// Return the batch ids of a level's waves without repeats, in order of first appearance.
  std::vector<int> GetLevelBatchIdList(int level) const;
  /// Return the highest chapter of a mode; 1 when there is none or all are lower.
  int GetMaxSceneNum(int difficulty) const;
  /// Return the traps still to come after a level: the lockTrapList entries of every row (any
  /// mode) whose level number is greater, in table order, repeats kept.
  std::vector<TrapEnum> GetUnLockedTrapList(int level) const;

 private:
  const IdDict<int, LevelInfo>& Dic() const;
  LazyDict<IdDict<int, LevelInfo>> _dic;
};

}  // namespace game
