#pragma once
// The item name a day task is reported under to the task statistics: "Day", then the slot and
// the task's star count, two digits each ("Day0403").
#include <string>

#include "core/data/TaskDataMgr.h"

namespace engine {
class World;
}

namespace game {

class DayTaskNames {
 public:
  /// Return the statistics name of slot's task d.
  static std::string ItemName(engine::World& world, int slot, const TaskDataMgr::DayTaskData& d);
};

}  // namespace game
