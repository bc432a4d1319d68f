/*
 * Drives the boulder frame by frame until one of its endings takes over. InitData sets it rolling,
 * and Update moves it, probes the ground below and the wall ahead with rays, then squashes the
 * chickens in its trigger. Water or a hole leads to DownWater, a wall or a path's end to Smash,
 * and an expired clock straight to Recycle. Both endings clear isMove first, so Update cannot
 * start a second one.
 */
#include "battle/trap/Rolling.h"

#include "battle/enemy/EnemyBase.h"
#include "battle/enemy/EnemySpawner.h"
#include "battle/map/MapControl.h"
#include "battle/map/GroundType.h"
#include "battle/map/GroundUnit.h"
#include "battle/trap/TrapBox.h"
#include "battle/trap/TrapLinks.h"
#include "battle/trap/TrapTrigger.h"
#include "core/services/GameManager.h"
#include "core/services/PoolManager.h"
#include "core/sound/SoundSys.h"
#include "engine/Collider.h"
#include "engine/GameObject.h"
#include "engine/LayerMask.h"
#include "engine/PhysicsWorld.h"
#include "engine/Sequence.h"
#include "engine/Time.h"
#include "engine/Tweens.h"
#include "engine/World.h"

namespace game {

namespace {

void Play(engine::World& w, SoundType t) {
  if (SoundSys* s = SoundSys::Instance(w)) s->PlaySoundByType(t);
}

void Stop(engine::World& w, SoundType t) {
  if (SoundSys* s = SoundSys::Instance(w)) s->StopSoundByType(t);
}

}  // namespace

void Rolling::InitData(DirectionType direction, float damage, bool isSpecial, EnemyVerticalState state) {
  // The roll itself follows the transform's forward, while moveDirection serves the wall ray and
  // the fall into water. The switch and the rotation below must therefore describe the same
  // direction.
  switch (direction) {
    case DirectionType::Forward: moveDirection = {0.0f, 0.0f, 1.0f}; break;
    case DirectionType::Right: moveDirection = {1.0f, 0.0f, 0.0f}; break;
    case DirectionType::Back: moveDirection = {0.0f, 0.0f, -1.0f}; break;
    case DirectionType::Left: moveDirection = {-1.0f, 0.0f, 0.0f}; break;
  }
  transform().SetLocalEulerAngles({0.0f, (static_cast<int>(direction) - 1) * 90.0f, 0.0f});
  targetChangeState = state;
  m_Damage = damage;
  isSpecialBuff = isSpecial;
  // The object is pooled and reused: chickens left in the list from an earlier roll would
  // otherwise be spared by this one.
  usedHurtList.clear();
  curMoveTime = 0.0f;
  isMove = true;
  Play(world(), SoundType::RollingStone_Rolling);
}

void Rolling::Recycle() {
  isMove = false;
  world().Get<PoolManager>().RecycleObject(gameObject());
}

// Looks only at the GroundUnit layer and climbs from the collider it hits to the cell that owns
// it. The result is null on a miss or when no cell is found, so callers must test it.
GroundUnit* Rolling::RayCell(engine::Vector3 origin, engine::Vector3 dir, float distance) const {
  const auto hit = world().Get<engine::PhysicsWorld>().Raycast(
      engine::Ray(origin, dir), distance, engine::LayerMask::FromLayer(engine::Layers::GroundUnit));
  if (!hit || !hit->collider) return nullptr;
  return hit->collider->GetComponentInParent<GroundUnit>();
}

// Returns null without a template or a pooled object. The position is set before activation, so
// the effect does not start at its previous place.
engine::GameObject* Rolling::ShowPooled(const engine::GameObject* tmpl, engine::Vector3 at) {
  if (!tmpl) return nullptr;
  engine::GameObject* go = world().Get<PoolManager>().GetObject(tmpl);
  if (!go) return nullptr;
  go->transform().SetPosition(at);
  go->SetActive(true);
  return go;
}

void Rolling::Update() {
  engine::World& w = world();
  if (!isMove) return;
  const MapControl* maps = MapControl::Instance(w);
  EnemySpawner* spawner = maps ? maps->m_EnemySpawner.Get() : nullptr;
  // Only movement and lifetime are held; the ground, wall and squash checks below still run for a
  // boulder that stands still.
  const bool held = w.Get<GameManager>().IsPause() && spawner && spawner->isWaveStay;
  if (!held) {
    const float dt = engine::Time::deltaTime();
    transform().SetPosition(transform().position() + transform().forward() * (moveSpeed * dt));
    curMoveTime += dt;
    if (curMoveTime >= kLifeTime) {
      Recycle();
      return;
    }
  }
  // Ground under the boulder: water and holes swallow it, a path's end smashes it.
  const engine::Vector3 p = transform().position();
  // The rays start at height 1 whatever the boulder's own height. Two units down they reach height
  // -1, which covers cells lying around 0.
  const engine::Vector3 origin{p.x, 1.0f, p.z};
  if (GroundUnit* below = RayCell(origin, {0.0f, -1.0f, 0.0f}, 2.0f)) {
    if (below->m_Type == GroundType::Empty || below->m_Type == GroundType::Water) {
      DownWater(below);
      return;
    }
    // Walking points stand 0.5 above their cells: the cell is compared at that height.
    const engine::Vector3 c = below->transform().position();
    if (spawner && spawner->IsLastWayPoint({c.x, c.y + 0.5f, c.z})) {
      Smash(below);
      return;
    }
  }
  // The wall test comes after the ground test, so a boulder over water falls in even with a wall
  // right ahead. The ray covers 0.3 from the centre: at x = 4.7 and rolling right, it reaches a
  // wall face at x = 5.
  if (GroundUnit* ahead = RayCell(origin, moveDirection, 0.3f))
    if (ahead->m_Type == GroundType::Wall) {
      Smash(ahead);
      return;
    }
  // Squash each living chicken once.
  for (const auto& ref : TrapBox::TriggerEnemies(trigger.Get())) {
    EnemyBase* e = ref.Get();
    if (!e || TrapBox::IsDying(*e)) continue;
    bool used = false;
    for (const auto& u : usedHurtList) used = used || u.Get() == e;
    if (used) continue;
    e->Hurt_Hammer(m_Damage, coundDownTime, targetChangeState);
    usedHurtList.emplace_back(e);
  }
}

// Clearing isMove stops Update, which leaves the transform to the tween until Recycle.
void Rolling::DownWater(GroundUnit* cell) {
  engine::World& w = world();
  Stop(w, SoundType::RollingStone_Rolling);
  isMove = false;
  // The fall ends half a unit past the cell's centre along the roll, then half a unit lower: for a
  // cell at (3, 0, 2) and a roll to the right the path is (3.5, 0, 2), then (3.5, -0.5, 2).
  const engine::Vector3 at = cell->transform().position() + moveDirection * 0.5f;
  const engine::Vector3 under{at.x, at.y - 0.5f, at.z};
  const engine::Vector3 cellPos = cell->transform().position();
  auto seq = engine::Tweens::Sequence();
  // The splash comes at 0.15, halfway through the 0.3 second path, and recycling waits for the
  // path's end so the boulder is seen going under. The callback captures the cell's position by
  // value and does not need the cell later.
  seq->Append(engine::Tweens::DoPath(transform(), {at, under}, 0.3f)->SetEase(engine::Ease::Linear))
      ->InsertCallback(0.15f,
                       [this, cellPos] {
                         ShowPooled(downWaterEffect.Get(), {cellPos.x, 0.3f, cellPos.z});
                         Play(world(), SoundType::RollingStone_FallWater);
                       },
                       this)
      ->AppendCallback([this] { Recycle(); }, this);
}

// x is compared before y, so a chicken on a diagonal cell goes sideways: from (3, 3), one at (4,
// 5) is pushed Right. A chicken on the smashed cell itself falls through to Forward.
DirectionType Rolling::PushDirection(engine::Vector2 chicken, engine::Vector2 at) {
  if (chicken.x > at.x) return DirectionType::Right;
  if (chicken.x < at.x) return DirectionType::Left;
  if (chicken.y < at.y) return DirectionType::Back;
  return DirectionType::Forward;
}

void Rolling::Smash(GroundUnit* cell) {
  engine::World& w = world();
  Stop(w, SoundType::RollingStone_Rolling);
  isMove = false;
  const engine::Vector3 p = transform().position();
  if (!isSpecialBuff) {
    Play(w, SoundType::RollingStone_NormalBoom);
    ShowPooled(smashEffect.Get(), p);
  } else {
    Play(w, SoundType::RollingStone_BoomBoom);
    ShowPooled(boomEffect.Get(), p);
    // Without a cell the id becomes (-1, -1), and PushDirection then sends every chicken whose x
    // is 0 or more to the right.
    const engine::Vector2 at = cell ? cell->mapId : engine::Vector2{-1.0f, -1.0f};
    for (const auto& ref : TrapBox::TriggerEnemies(boomTrigger.Get())) {
      EnemyBase* e = ref.Get();
      if (!e || TrapBox::IsDying(*e)) continue;
      // The blast deals 0.3 of the boulder's damage, so 3 for a damage of 10, and it ignores
      // usedHurtList: a chicken already squashed can be hit again.
      TrapLinks::HurtRollingStoneSpecial(*e, m_Damage * 0.3f, true, PushDirection(e->curMapId, at), length,
                                         boomTime, EnemyVerticalState::Null);
    }
  }
  // Recycling comes last because the effect position and the blast volume above are still read
  // from this object.
  Recycle();
}

void Rolling::VisitFields(engine::FieldVisitor& v) {
  v.Field("trigger", trigger);
  v.Field("smashEffect", smashEffect);
  v.Field("downWaterEffect", downWaterEffect);
  v.Field("moveSpeed", moveSpeed);
  v.Field("coundDownTime", coundDownTime);
  v.Field("boomTrigger", boomTrigger);
  v.Field("boomEffect", boomEffect);
  v.Field("length", length);
  v.Field("boomTime", boomTime);
}

}  // namespace game
