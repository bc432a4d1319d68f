#pragma once
// One object pool: the idle copies of one template, inactive, oldest first, under the pool's
// own scene object (a child of "Pool" named like the template). At most maxCount copies are kept.
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class PoolSpawn : public engine::Behaviour<PoolSpawn> {
 public:
  /// The most idle copies kept; further returns are destroyed.
  static constexpr int maxCount = 60;

  /// Hand out the idle copy returned longest ago (inactive), or a new copy of go (in go's own
  /// active state), under parent or under the pool's object when parent is null.
  engine::GameObject* GetObject(const engine::GameObject* go, engine::Transform* parent);
  /// Take go back: deactivate it, hang it under the pool, keep it or destroy it when full. A
  /// second return of a copy that is already idle is ignored.
  void RecycleObj(engine::GameObject* go);
  /// Destroy the idle copies, last first, and empty the list.
  void ResetList();

  /// Return the number of idle copies.
  size_t IdleCount() const { return objectList.size(); }
  /// Return true when go is one of the idle copies.
  bool IsIdle(const engine::GameObject* go) const;

 private:
  std::vector<engine::Ref<engine::GameObject>> objectList;
};

}  // namespace game
