#pragma once
// The task table: tasks grouped by type, targets ascending.
#include <vector>

#include "core/config/AbstractConfig.h"
#include "core/config/GroupDict.h"
#include "core/config/LazyDict.h"
#include "core/config/TaskInfo.h"

namespace game {

class TaskConfig : public AbstractConfig {
 public:
  /// The rows in table order (serialised).
  std::vector<TaskInfo> _list;

  ImportResult reset(const TableData& data) override;
  void initDict() const override;
  nlohmann::json ToJson() const override;
  bool FromJson(const nlohmann::json& asset, std::string& error) override;
  size_t RowCount() const override { return _list.size(); }

  /// Return the tasks of a type by ascending target (shared; empty when none).
  const std::vector<const TaskInfo*>& GetInfoList(TaskType type) const;
  /// Return the task types present, in table order of first appearance.
  std::vector<TaskType> GetTaskList() const;

 private:
  const GroupDict<TaskType, TaskInfo>& Dic() const;
  LazyDict<GroupDict<TaskType, TaskInfo>> _dic;
};

}  // namespace game
