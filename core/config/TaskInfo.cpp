/*
 * Turns the cells of a task row into a TaskInfo, with the award in column 4 parsed by its own
 * helper.
 */
#include "core/config/TaskInfo.h"

namespace game {

TaskAwardInfo TaskAwardInfo::Parse(RowReader& cells, size_t column) {
  TaskAwardInfo a;
  auto nums = cells.IntList(column, ",");
  if (nums.size() < 2) {
    cells.Error(column, "an award needs two integers: type,amount");
    return a;
  }
  // A cell "2,100" gives Gold and 100; numbers past the second are ignored.
  a.awardType = static_cast<TaskAwardType>(nums[0]);
  a.number = nums[1];
  return a;
}

TaskInfo TaskInfo::Parse(RowReader& cells) {
  TaskInfo t;
  if (!cells.Require(kColumns)) return t;
  t.index = cells.Int(0);
  t.taskType = cells.Enum<TaskType>(1);
  t.recordType = cells.Enum<RecordType>(2);
  t.targetNumber = cells.Int(3);
  t.awardInfo = TaskAwardInfo::Parse(cells, 4);
  t.destribe = cells.Text(5);
  return t;
}

}  // namespace game
