#pragma once
// Stacks the shown children of a task list top to bottom in sibling order, so moving an item
// to the front or the back of its parent moves it to the top or the bottom of the list.
#include "engine/Transform.h"

namespace game {

class TaskListLayout {
 public:
  /// Place the active children of group below each other from y 0 down, spacing apart.
  static void Stack(engine::Transform& group, float spacing);
};

}  // namespace game
