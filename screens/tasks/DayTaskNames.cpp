/*
 * Formats a day task's slot and the star count from its config row into one name; a missing row
 * counts as 0 stars, so slot 4 gives "Day0400".
 */
#include "screens/tasks/DayTaskNames.h"

#include <cstdio>

#include "core/config/DayTaskConfig.h"
#include "core/data/DataTables.h"
#include "engine/World.h"

namespace game {

std::string DayTaskNames::ItemName(engine::World& world, int slot, const TaskDataMgr::DayTaskData& d) {
  const DayAwardInfo* row = world.Get<DataTables>().dayTaskConfig().GetInfo(d.taskId);
  char buf[32];
  std::snprintf(buf, sizeof buf, "Day%02d%02d", slot, row ? row->star : 0);
  return buf;
}

}  // namespace game
