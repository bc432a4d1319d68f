/*
 * Gives the trap kinds stateless helpers: filters over enemy lists, two ways to show an effect,
 * trap removal and facing vectors. Both enemy filters rest on TrapBox::IsDying, so they agree on
 * who counts as living.
 */
#include "battle/trapkinds/TrapKindHelper.h"

#include "battle/enemy/EnemyBase.h"
#include "battle/map/GroundUnit.h"
#include "battle/trap/TrapBox.h"
#include "battle/trap/TrapSpawner.h"
#include "battle/trap/TrapTrigger.h"
#include "core/services/PoolManager.h"
#include "engine/GameObject.h"
#include "engine/World.h"

namespace game {

std::vector<engine::Ref<EnemyBase>> TrapKindHelper::Living(const TrapTrigger* trigger) {
  // The result is a list of its own, so callers can hurt or move enemies while looping over it.
  std::vector<engine::Ref<EnemyBase>> out;
  for (auto& ref : TrapBox::TriggerEnemies(trigger))
    if (const EnemyBase* e = ref.Get(); e && !TrapBox::IsDying(*e)) out.push_back(ref);
  return out;
}

bool TrapKindHelper::AnyLiving(const std::vector<EnemyBase*>& list) {
  // Null entries are skipped, and an empty list gives false.
  for (const EnemyBase* e : list)
    if (e && !TrapBox::IsDying(*e)) return true;
  return false;
}

engine::GameObject* TrapKindHelper::ShowPooled(engine::World& world, const engine::GameObject* tmpl,
                                               engine::Vector3 pos) {
  if (!tmpl) return nullptr;
  engine::GameObject* go = world.Get<PoolManager>().GetObject(tmpl);
  if (!go) return nullptr;
  // Placed before it is activated, so a reused object does not show up at its former position.
  go->transform().SetPosition(pos);
  go->SetActive(true);
  return go;
}

engine::GameObject* TrapKindHelper::ShowCopy(engine::World& world, const engine::GameObject* tmpl,
                                             engine::Vector3 pos) {
  if (!tmpl) return nullptr;
  engine::GameObject* go = world.Instantiate(*tmpl);
  if (!go) return nullptr;
  go->transform().SetPosition(pos);
  go->SetActive(true);
  return go;
}

void TrapKindHelper::RemoveTrap(TrapBox& trap) {
  // The cell is released first, while the trap pointer it is given still refers to a live trap.
  if (GroundUnit* cell = trap.curGroundUnit.Get()) cell->SpendTrap(&trap);
  if (TrapSpawner* spawner = TrapSpawner::Instance(trap.world())) spawner->DestroyTrapBox(&trap);
}

engine::Vector3 TrapKindHelper::Facing(DirectionType d) {
  switch (d) {
    case DirectionType::Forward: return {0.0f, 0.0f, 1.0f};
    case DirectionType::Right: return {1.0f, 0.0f, 0.0f};
    case DirectionType::Back: return {0.0f, 0.0f, -1.0f};
    case DirectionType::Left: return {-1.0f, 0.0f, 0.0f};
  }
  // Reached only by a value outside the four directions, which is treated as Forward.
  return {0.0f, 0.0f, 1.0f};
}

}  // namespace game
