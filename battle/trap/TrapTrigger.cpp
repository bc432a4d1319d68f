/*
 * Keeps the set of enemies inside a trigger volume from two sources: collider enter and exit
 * events, and the spawner's delete event, subscribed while the component is enabled. Colliders are
 * first mapped to the enemy's own object, so all paths agree on one identity. Entries are weak
 * references that may go empty; readers skip those, and the next add or removal purges them.
 */
#include "battle/trap/TrapTrigger.h"

#include <algorithm>

#include "battle/enemy/EnemyBase.h"
#include "battle/enemy/EnemySpawner.h"
#include "battle/map/MapControl.h"
#include "engine/Collider.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"

namespace game {

// Copies the base alone: with a copied token, disabling the clone could cancel the original's
// subscription.
TrapTrigger::TrapTrigger(const TrapTrigger& o) : Behaviour(o) {}

void TrapTrigger::OnEnable() {
  MapControl* maps = MapControl::Instance(world());
  EnemySpawner* spawner = maps ? maps->m_EnemySpawner.Get() : nullptr;
  if (!spawner) return;
  // Remembered so that OnDisable hands the token back to the spawner that issued it.
  spawner_ = spawner;
  deleteToken_ = spawner->OnDeleteEnemyAction.Add(this, [this](engine::GameObject* e) { OnDeleteEnemy(e); });
}

void TrapTrigger::OnDisable() {
  if (EnemySpawner* spawner = spawner_.Get()) spawner->OnDeleteEnemyAction.Remove(deleteToken_);
  spawner_.Reset();
  deleteToken_ = 0;
}

engine::GameObject* TrapTrigger::EnemyOf(engine::Collider* other) {
  if (!other || !other->gameObject()) return nullptr;
  if (other->gameObject()->layer() != engine::Layers::Enemy) return nullptr;
  // The set holds the enemy's own object (the one the spawner names when it deletes it), also
  // when the collider sits on a child of it.
  if (auto* enemy = other->GetComponentInParent<EnemyBase>()) return enemy->gameObject();
  return other->gameObject();
}

void TrapTrigger::OnTriggerEnter(engine::Collider* other) { AddEnemy(EnemyOf(other)); }

void TrapTrigger::OnTriggerExit(engine::Collider* other) { SpendEnemy(EnemyOf(other)); }

void TrapTrigger::AddEnemy(engine::GameObject* enemy) {
  if (!enemy) return;
  std::erase_if(enemyHash, [](const engine::Ref<engine::GameObject>& r) { return !r; });
  // A linear search instead of a hashed set keeps arrival order; an enemy with several colliders
  // still gets one entry.
  for (const auto& r : enemyHash)
    if (r.Get() == enemy) return;
  enemyHash.emplace_back(enemy);
}

void TrapTrigger::SpendEnemy(engine::GameObject* enemy) {
  if (!enemy) return;
  std::erase_if(enemyHash, [enemy](const engine::Ref<engine::GameObject>& r) { return !r || r.Get() == enemy; });
}

void TrapTrigger::OnDeleteEnemy(engine::GameObject* enemy) { SpendEnemy(enemy); }

// Builds a separate list, so the set may change while a caller walks the result.
std::vector<engine::GameObject*> TrapTrigger::GetEnemyHashSet() const {
  std::vector<engine::GameObject*> out;
  out.reserve(enemyHash.size());
  for (const auto& r : enemyHash)
    if (engine::GameObject* go = r.Get()) out.push_back(go);
  return out;
}

size_t TrapTrigger::Count() const {
  return static_cast<size_t>(std::count_if(enemyHash.begin(), enemyHash.end(),
                                           [](const engine::Ref<engine::GameObject>& r) { return static_cast<bool>(r); }));
}

void TrapTrigger::ResertHash() { enemyHash.clear(); }

}  // namespace game
