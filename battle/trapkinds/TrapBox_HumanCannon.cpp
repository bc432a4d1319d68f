/*
 * The detect volume decides when to look for a target, and PickTarget decides whom to fire, from
 * the hit zone. A shot hands the chicken to its EnemyMotion, marks the trap busy through
 * isTriggerStay and calls Hurt() when the beat state's length has passed. The hint is stretched
 * separately, by the number of cells the map reports along the facing.
 */
#include "battle/trapkinds/TrapBox_HumanCannon.h"

#include "battle/enemy/EnemyBase.h"
#include "battle/kinds/EnemyMotion.h"
#include "battle/map/GroundUnit.h"
#include "battle/map/MapClip.h"
#include "battle/trapkinds/TrapKindHelper.h"
#include "engine/Animation.h"
#include "engine/Material.h"
#include "engine/Transform.h"

namespace game {

void TrapBox_HumanCannon::UpdateTrapHint() {
  TrapBox::UpdateTrapHint();
  const GroundUnit* cell = curGroundUnit.Get();
  const MapClip* map = cell ? cell->Map() : nullptr;
  if (!map) return;
  // The same count stretches the hint and repeats its texture, so the pattern keeps its size per
  // cell: 4 cells give a z scale of 4 and 4 repeats.
  const float n = static_cast<float>(map->GetGroundUnitNumberByDirection(cell->mapId, direction()));
  if (engine::Transform* t = hintParent.Get()) t->SetLocalScale({1.0f, 1.0f, n});
  if (auto mat = MaterialNamed(hintMat)) mat->SetTextureScale("_MainTex", {1.0f, n});
}

void TrapBox_HumanCannon::StartBase() {
  // PickTarget reads only hurtTrigger, so a template that sets just the detect volume needs this
  // default to find targets.
  if (!hurtTrigger) hurtTrigger = trigger;
}

EnemyBase* TrapBox_HumanCannon::PickTarget() const {
  const engine::Vector3 at = transform().position();
  EnemyBase* best = nullptr;
  float bestDistance = 0.0f;
  for (const auto& ref : TrapKindHelper::Living(hurtTrigger.Get())) {
    EnemyBase* e = ref.Get();
    if (!e || e->m_MoveState == EnemyMoveState::BeControl) continue;
    const float d = engine::Vector3::Distance(e->transform().position(), at);
    // The first candidate is accepted whatever its distance, since bestDistance starts at 0. The
    // strict comparison then keeps the earlier of equals: distances 3, 2, 2 pick the second
    // chicken.
    if (!best || d < bestDistance) {
      best = e;
      bestDistance = d;
    }
  }
  return best;
}

void TrapBox_HumanCannon::UpdateBase() {
  if (!isFullCd || isTriggerStay || IsRestTrap()) return;
  if (GetTriggerEnemyList(trigger.Get()).empty()) return;
  EnemyBase* target = PickTarget();
  // Leaving before isTriggerStay is set lets the next update try again.
  if (!target) return;
  PlaySound(SoundType::HunmanCannon);
  EnemyMotion::Of(*target).Hurt_HumanCannon(this, targetChangeState, controlEffect.Get());
  engine::Animation* a = cannonAni.Get();
  if (a) a->CrossFade(kBeatState, 0.2f);
  isTriggerStay = true;
  DelayCall([this] { Hurt(); }, a ? a->ClipLength(kBeatState) : 0.0f);
}

void TrapBox_HumanCannon::VisitFields(engine::FieldVisitor& v) {
  TrapBox::VisitFields(v);
  v.Field("trigger", trigger);
  v.Field("hurtTrigger", hurtTrigger);
  v.Field("cannonAni", cannonAni);
  v.Field("hintMat", hintMat);
  v.Field("hintParent", hintParent);
  v.Field("controlEffect", controlEffect);
}

}  // namespace game
