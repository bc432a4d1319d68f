/*
 * Holds the task rows and serves them by task type from a lazily built dictionary of pointers into
 * _list. An import or a successful read discards that dictionary, so GetInfoList and GetTaskList
 * rebuild it from the new rows.
 */
#include "core/config/TaskConfig.h"

#include "core/config/TableRows.h"

namespace game {

namespace {
constexpr const char* kList = "_list";
const std::vector<const TaskInfo*> kNoRows;
}  // namespace

ImportResult TaskConfig::reset(const TableData& data) {
  _dic.Reset();
  return TableRows<TaskInfo>::Import(data, _list);
}

void TaskConfig::initDict() const {
  GroupDict<TaskType, TaskInfo> dic;
  for (const TaskInfo& row : _list) dic.Add(row.taskType, &row);
  // Orders by targetNumber within a type, so rows entered as 50, 10, 30 are listed as 10, 30, 50.
  dic.SortEach([](const TaskInfo& t) { return t.targetNumber; });
  _dic.Set(std::move(dic));
}

nlohmann::json TaskConfig::ToJson() const { return TableRows<TaskInfo>::Write(kList, _list); }

bool TaskConfig::FromJson(const nlohmann::json& asset, std::string& error) {
  if (!TableRows<TaskInfo>::Read(asset, kList, _list, error)) return false;
  _dic.Reset();
  return true;
}

const GroupDict<TaskType, TaskInfo>& TaskConfig::Dic() const {
  if (!_dic.built()) initDict();
  return _dic.get();
}

const std::vector<const TaskInfo*>& TaskConfig::GetInfoList(TaskType type) const {
  const auto* rows = Dic().Find(type);
  return rows ? *rows : kNoRows;
}

std::vector<TaskType> TaskConfig::GetTaskList() const { return Dic().keys(); }

}  // namespace game
