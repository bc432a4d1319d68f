#pragma once
// Small shared steps of the trap kinds in this folder: living enemies of a trigger, pooled and
// fresh effect copies, removing a one-shot trap from the map, and facing vectors.
#include <vector>

#include "core/config/TrapInfo.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace game {

class EnemyBase;
class TrapBox;
class TrapTrigger;

class TrapKindHelper {
 public:
  /// Return the enemies of a trigger that exist and are not dying, in trigger order.
  static std::vector<engine::Ref<EnemyBase>> Living(const TrapTrigger* trigger);
  /// True when some enemy of the list is not dying.
  static bool AnyLiving(const std::vector<EnemyBase*>& list);
  /// Take a pooled copy of tmpl, put it at pos and show it; nullptr without a template.
  static engine::GameObject* ShowPooled(engine::World& world, const engine::GameObject* tmpl, engine::Vector3 pos);
  /// Make a new (unpooled) copy of tmpl at pos and show it; nullptr without a template.
  static engine::GameObject* ShowCopy(engine::World& world, const engine::GameObject* tmpl, engine::Vector3 pos);
  /// Take a one-shot trap off the map: release its cell, then have the spawner destroy it.
  static void RemoveTrap(TrapBox& trap);
  /// Return the unit vector of a facing: Forward +z, Right +x, Back -z, Left -x.
  static engine::Vector3 Facing(DirectionType d);
};

}  // namespace game
