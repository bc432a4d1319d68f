/*
 * Keeps two lists of objects inside the volume, filled and emptied by the trigger callbacks
 * according to the object's layer. While enabled it also listens to the enemy spawner's delete
 * event, so a deleted chicken leaves its list without a trigger exit. Readers get fresh copies,
 * never the lists themselves.
 */
#include "battle/special/PropBoomTrigger.h"

#include <algorithm>

#include "battle/enemy/EnemySpawner.h"
#include "battle/map/MapControl.h"
#include "engine/Collider.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/World.h"

namespace game {

namespace {
using List = std::vector<engine::Ref<engine::GameObject>>;

// Ignores null and objects already listed, so repeated enter events leave one entry and the order
// of first entry is kept.
void Add(List& list, engine::GameObject* go) {
  if (!go) return;
  for (const auto& r : list)
    if (r.Get() == go) return;
  list.emplace_back(go);
}

void Remove(List& list, engine::GameObject* go) {
  // Also drops entries whose object no longer exists, so each removal tidies the whole list.
  std::erase_if(list, [go](const engine::Ref<engine::GameObject>& r) { return !r || r.Get() == go; });
}

// A snapshot lets a caller hurt or delete chickens while looping, although the delete event edits
// the list meanwhile. The pointers are raw, so hold them in a Ref if anything may be destroyed
// before they are used.
std::vector<engine::GameObject*> Copy(const List& list) {
  std::vector<engine::GameObject*> out;
  for (const auto& r : list)
    if (engine::GameObject* g = r.Get()) out.push_back(g);
  return out;
}
}  // namespace

std::vector<engine::GameObject*> PropBoomTrigger::GetEnemyHashSet() const { return Copy(enemyHash); }
std::vector<engine::GameObject*> PropBoomTrigger::GetEnemyHouseHashSet() const { return Copy(enemyHouseHash); }
void PropBoomTrigger::AddEnemy(engine::GameObject* go) { Add(enemyHash, go); }
void PropBoomTrigger::SpendEnemy(engine::GameObject* go) { Remove(enemyHash, go); }
void PropBoomTrigger::AddEnemyHouse(engine::GameObject* go) { Add(enemyHouseHash, go); }
void PropBoomTrigger::SpendEnemyHouse(engine::GameObject* go) { Remove(enemyHouseHash, go); }

void PropBoomTrigger::OnEnable() {
  if (MapControl* maps = MapControl::Instance(world()))
    if (EnemySpawner* s = maps->m_EnemySpawner.Get()) {
      // Kept so that OnDisable removes the token from the spawner that issued it.
      spawner_ = s;
      deleteToken_ = s->OnDeleteEnemyAction.Add(this, [this](engine::GameObject* go) { SpendEnemy(go); });
    }
}

void PropBoomTrigger::OnDisable() {
  if (EnemySpawner* s = spawner_.Get()) s->OnDeleteEnemyAction.Remove(deleteToken_);
  spawner_.Reset();
  deleteToken_ = 0;
}

void PropBoomTrigger::OnTriggerEnter(engine::Collider* other) {
  engine::GameObject* go = other ? other->gameObject() : nullptr;
  if (!go) return;
  if (go->layer() == engine::Layers::Enemy) AddEnemy(go);
  else if (go->layer() == engine::Layers::EnemyHouse) AddEnemyHouse(go);
}

void PropBoomTrigger::OnTriggerExit(engine::Collider* other) {
  engine::GameObject* go = other ? other->gameObject() : nullptr;
  if (!go) return;
  if (go->layer() == engine::Layers::Enemy) SpendEnemy(go);
  else if (go->layer() == engine::Layers::EnemyHouse) SpendEnemyHouse(go);
}

}  // namespace game
