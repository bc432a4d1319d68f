/*
 * Listens for the battle start while enabled and turns each enemy that enters its trigger into one
 * lost point and one removed enemy.
 */
#include "battle/kinds/Prop_EnemyHouse.h"

#include <algorithm>

#include "battle/enemy/EnemyBase.h"
#include "battle/enemy/EnemySpawner.h"
#include "battle/map/MapControl.h"
#include "core/services/GameManager.h"
#include "engine/Collider.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/World.h"

namespace game {

void Prop_EnemyHouse::OnEnable() {
  world().Get<GameManager>().OnStartGame.Add(this, [this] { InitData(); });
}

void Prop_EnemyHouse::OnDisable() {
  // During shutdown the service lookup is skipped, as the world is being taken down.
  if (world().isShuttingDown()) return;
  world().Get<GameManager>().OnStartGame.RemoveAll(this);
}

void Prop_EnemyHouse::SetHp(int num) { totalHp = curHp = num; }

void Prop_EnemyHouse::CutHp(int num, const std::function<void(engine::Transform&)>& callback) {
  // A house already at 0 ignores the hit and does not run the callback.
  if (curHp <= 0) return;
  // With 3 points left, a hit of 5 gives 0, not -2.
  curHp = std::max(0, curHp - num);
  if (callback) callback(transform());
}

void Prop_EnemyHouse::OnTriggerEnter(engine::Collider* other) {
  if (!other || !other->gameObject()) return;
  engine::GameObject* go = other->gameObject();
  if (go->layer() != engine::Layers::Enemy) return;
  // The collider may sit on a child of the enemy: the enemy is the object with the actor.
  if (EnemyBase* e = go->GetComponentInParent<EnemyBase>()) go = e->gameObject();
  // This does nothing once the points are used up, yet the enemy is still removed below.
  CutHp(1, nullptr);
  MapControl* mc = MapControl::Instance(world());
  if (EnemySpawner* sp = mc ? mc->m_EnemySpawner.Get() : nullptr) sp->DestroyEnemy(go);
}

void Prop_EnemyHouse::VisitFields(engine::FieldVisitor& v) {
  v.Field("totalHp", totalHp);
  v.Field("curHp", curHp);
  v.Field("_houseHp", _houseHp);
}

}  // namespace game
