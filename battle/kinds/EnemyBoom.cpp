/*
 * Turns the first hit on an enemy into a delayed explosion. OnCutHp starts one timer, and when it
 * runs out BoomTrap shows the effect, has RayCastTrap delete the traps in reach and then kills the
 * enemy through its EnemyBase. The handler is added on enable and removed on disable, so a reused
 * enemy listens once and starts with an unlit fuse.
 */
#include "battle/kinds/EnemyBoom.h"

#include "battle/enemy/EnemyBase.h"
#include "battle/map/MapClip.h"
#include "battle/map/MapControl.h"
#include "battle/trap/TrapBox.h"
#include "core/services/Delay.h"
#include "engine/Collider.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/PhysicsWorld.h"
#include "engine/World.h"

namespace game {

void EnemyBoom::Awake() { m_EnemyBase = GetComponent<EnemyBase>(); }

void EnemyBoom::OnEnable() {
  isCountDown = false;
  if (EnemyBase* e = m_EnemyBase.Get()) e->OnCutHpAction.Add(this, [this](float p) { OnCutHp(p); });
}

void EnemyBoom::OnDisable() {
  if (EnemyBase* e = m_EnemyBase.Get()) e->OnCutHpAction.RemoveAll(this);
}

void EnemyBoom::OnCutHp(float) {
  // Later hits neither restart the fuse nor add a second one.
  if (isCountDown) return;
  isCountDown = true;
  // Real time: the battle's speed-up and pause do not shorten or hold the fuse. The routine
  // belongs to this component, so a recycled exploder never explodes.
  Delay::DelayInvoke(
      this,
      [this] {
        EnemyBase* e = m_EnemyBase.Get();
        if (e && !e->IsDied()) BoomTrap();
      },
      boomCd, false);
}

void EnemyBoom::BoomTrap() {
  if (const engine::GameObject* fx = boomEffectPefab.Get()) {
    engine::GameObject* made = world().Instantiate(*fx);
    made->transform().SetPosition(transform().position());
    made->SetActive(true);
  }
  RayCastTrap();
  if (EnemyBase* e = m_EnemyBase.Get()) e->Die(false);
}

void EnemyBoom::RayCastTrap() {
  // Without a physics world no trap is deleted, but the enemy still dies in BoomTrap.
  const engine::PhysicsWorld* physics = world().TryGet<engine::PhysicsWorld>();
  if (!physics) return;
  const auto hits = physics->OverlapSphere(transform().position(), boomDistance,
                                           engine::LayerMask::FromLayer(engine::Layers::TrapBox));
  std::vector<engine::Ref<TrapBox>> traps;
  for (engine::Collider* c : hits)
    if (c && c->gameObject())
      if (TrapBox* t = c->gameObject()->GetComponentInParent<TrapBox>()) {
        // A trap with several colliders is hit several times but must be deleted once.
        bool seen = false;
        for (const auto& r : traps) seen = seen || r.Get() == t;
        if (!seen) traps.emplace_back(t);
      }
  MapControl* mc = MapControl::Instance(world());
  for (const auto& r : traps) {
    // Deleting one trap may take others with it, so each reference is resolved again just before
    // use.
    TrapBox* t = r.Get();
    if (!t) continue;
    t->NewDeleteTrap();
    if (MapClip* map = mc ? mc->m_MapClip.Get() : nullptr)
      map->OnReplaceWallTweenAction.Raise({-1.0f, -1.0f});
  }
}

void EnemyBoom::VisitFields(engine::FieldVisitor& v) {
  v.Field("boomEffectPefab", boomEffectPefab);
  v.Field("boomCd", boomCd);
  v.Field("boomDistance", boomDistance);
}

}  // namespace game
