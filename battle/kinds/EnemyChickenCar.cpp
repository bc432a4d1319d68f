/*
 * Reacts to the car's death by playing the break sound and effect and asking the spawner for
 * kChickens new enemies. All of them take the route position found for the cell the car died on.
 */
#include "battle/kinds/EnemyChickenCar.h"

#include "battle/enemy/EnemyBase.h"
#include "battle/enemy/EnemySpawner.h"
#include "battle/map/MapClip.h"
#include "battle/map/MapControl.h"
#include "core/services/PoolManager.h"
#include "core/sound/SoundSys.h"
#include "engine/GameObject.h"
#include "engine/World.h"

namespace game {

void EnemyChickenCar::Awake() { m_EnemyBase = GetComponent<EnemyBase>(); }

void EnemyChickenCar::OnEnable() {
  isChange = false;
  if (EnemyBase* e = m_EnemyBase.Get()) e->OnDieAction.Add(this, [this](bool s) { Die(s); });
}

void EnemyChickenCar::OnDisable() {
  if (EnemyBase* e = m_EnemyBase.Get()) e->OnDieAction.RemoveAll(this);
}

void EnemyChickenCar::Die(bool isSpecial) {
  if (isChange) return;
  // Set before the special case returns, so after a special death a second call cannot release
  // chickens either.
  isChange = true;
  if (isSpecial) return;
  if (SoundSys* s = SoundSys::Instance(world())) s->PlaySoundByType(SoundType::ChickenCar_Boom);
  const engine::Vector3 pos = transform().position();
  if (const engine::GameObject* fx = brokenEffectGo.Get())
    if (engine::GameObject* go = world().Get<PoolManager>().GetObject(fx)) {
      go->transform().SetPosition(pos);
      go->SetActive(true);
    }
  MapControl* mc = MapControl::Instance(world());
  EnemySpawner* sp = mc ? mc->m_EnemySpawner.Get() : nullptr;
  MapClip* map = mc ? mc->m_MapClip.Get() : nullptr;
  // Without a spawner the car still breaks visibly but releases nothing.
  if (!sp) return;
  int wayId = 0, wayPointId = 0;
  sp->GetNewWayPointInfo(map ? map->GetGroungUnitByPos(pos) : nullptr, wayId, wayPointId);
  auto& rnd = world().random();
  for (int i = 0; i < kChickens; ++i) {
    // Up to half a unit of offset each way keeps the chickens from standing inside one another.
    const float x = rnd.Range(-0.5f, 0.5f);
    const float z = rnd.Range(-0.5f, 0.5f);
    sp->SummonEnemy_Car(enemyId, wayId, wayPointId, pos + engine::Vector3{x, 0.0f, z});
  }
}

void EnemyChickenCar::VisitFields(engine::FieldVisitor& v) {
  v.Field("brokenEffectGo", brokenEffectGo);
  v.Field("enemyId", enemyId);
}

}  // namespace game
