/*
 * Queues one delayed area strike per InitData call. The overlap query runs inside Strike, after
 * the wait, so the chickens hurt are those near the icicle at that moment and not those near it
 * when it fell.
 */
#include "battle/trap/Prop_Icicle.h"

#include <algorithm>
#include <vector>

#include "battle/enemy/EnemyBase.h"
#include "battle/trap/TrapBox.h"
#include "core/services/Delay.h"
#include "engine/Collider.h"
#include "engine/LayerMask.h"
#include "engine/PhysicsWorld.h"
#include "engine/World.h"

namespace game {

void Prop_Icicle::InitData(float _damage, int id) {
  Delay::DelayInvoke(this, [this, _damage, id] { Strike(_damage, id); }, waitTime, true);
}

void Prop_Icicle::Strike(float damage, int id) {
  const auto hits = world().Get<engine::PhysicsWorld>().OverlapSphere(
      transform().position(), kRadius, engine::LayerMask::FromLayer(engine::Layers::Enemy));
  std::vector<engine::Ref<EnemyBase>> enemies;
  for (engine::Collider* c : hits) {
    EnemyBase* e = c ? c->GetComponentInParent<EnemyBase>() : nullptr;
    if (!e) continue;
    // An enemy with several colliders is hurt once.
    if (std::none_of(enemies.begin(), enemies.end(), [e](const engine::Ref<EnemyBase>& r) { return r.Get() == e; }))
      enemies.emplace_back(e);
  }
  // Each reference is resolved and tested for dying right before its own hit, because an earlier
  // hit in this loop may have changed that enemy.
  for (const auto& ref : enemies)
    if (EnemyBase* e = ref.Get(); e && !TrapBox::IsDying(*e)) e->Hurt_Effect(damage, id);
}

void Prop_Icicle::VisitFields(engine::FieldVisitor& v) { v.Field("waitTime", waitTime); }

}  // namespace game
