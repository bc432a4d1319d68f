/*
 * Moves a bolt forward each frame and resolves what its collider enters. InitData aims it and
 * restarts its clock, Update advances position and clock together, and OnTriggerEnter spends its
 * hits. The end of the lifetime, a wall and the last hit all finish in Recycle.
 */
#include "battle/trap/Bow.h"

#include "battle/enemy/EnemyBase.h"
#include "battle/enemy/EnemySpawner.h"
#include "battle/map/MapControl.h"
#include "battle/map/GroundType.h"
#include "battle/map/GroundUnit.h"
#include "battle/trap/TrapBox.h"
#include "battle/trap/TrapLinks.h"
#include "core/services/GameManager.h"
#include "core/services/PoolManager.h"
#include "core/sound/SoundSys.h"
#include "engine/Collider.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/Time.h"
#include "engine/World.h"

namespace game {

void Bow::InitData(DirectionType dir, float _damage, int attackNum) {
  direction = dir;
  damage = _damage;
  attackNumber = attackNum;
  // Directions count from 1, so Forward is 0 degrees and each step adds 90: Back, value 3, gives
  // (3 - 1) * 90 = 180.
  transform().SetLocalEulerAngles({0.0f, (static_cast<int>(dir) - 1) * 90.0f, 0.0f});
  curMoveTime = 0.0f;
}

void Bow::Recycle() { world().Get<PoolManager>().RecycleObject(gameObject()); }

void Bow::Update() {
  engine::World& w = world();
  const MapControl* maps = MapControl::Instance(w);
  const EnemySpawner* spawner = maps ? maps->m_EnemySpawner.Get() : nullptr;
  // A pause alone does not hold the bolt, isWaveStay must be set too. The return comes before the
  // clock, so held time does not shorten the flight.
  if (w.Get<GameManager>().IsPause() && spawner && spawner->isWaveStay) return;
  const float dt = engine::Time::deltaTime();
  transform().SetPosition(transform().position() + transform().forward() * (moveSpeed * dt));
  curMoveTime += dt;
  if (curMoveTime >= moveTime) Recycle();
}

void Bow::OnTriggerEnter(engine::Collider* other) {
  if (!other || !other->gameObject() || !gameObject()->activeInHierarchy()) return;
  const int layer = other->gameObject()->layer();
  if (layer == engine::Layers::Enemy) {
    EnemyBase* enemy = other->GetComponentInParent<EnemyBase>();
    if (!enemy || TrapBox::IsDying(*enemy)) return;
    TrapLinks::HurtCrossBow(*enemy, damage, direction, repelSpeed, repelTime);
    // With 2 hits left, the first chicken leaves 1 and the bolt flies on; the second leaves 0 and
    // recycles it.
    --attackNumber;
    if (attackNumber <= 0) Recycle();
    if (SoundSys* s = SoundSys::Instance(world())) s->PlaySoundByType(SoundType::DrillHit);
  } else if (layer == engine::Layers::GroundUnit) {
    const GroundUnit* cell = other->GetComponentInParent<GroundUnit>();
    if (cell && cell->m_Type == GroundType::Wall) Recycle();
  }
}

void Bow::VisitFields(engine::FieldVisitor& v) {
  v.Field("moveSpeed", moveSpeed);
  v.Field("moveTime", moveTime);
  v.Field("repelSpeed", repelSpeed);
  v.Field("repelTime", repelTime);
}

}  // namespace game
