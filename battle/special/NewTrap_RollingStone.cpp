/*
 * Flies with naturalSpeed and changes it only in ChangeDirection, which a met chicken or a wall
 * triggers. Each frame UpdateBase first looks for a chicken unless a hit is cooling down, then
 * checks for a wall on the side it is heading to, then moves. banWayId links the two kinds of
 * bounce: both store a column there, and chickens in that column are passed over until another
 * bounce replaces it.
 */
#include "battle/special/NewTrap_RollingStone.h"

#include "battle/enemy/EnemyBase.h"
#include "battle/map/GroundUnit.h"
#include "battle/map/MapClip.h"
#include "battle/map/MapControl.h"
#include "battle/trap/TrapBox.h"
#include "core/services/Delay.h"
#include "engine/Collider.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/LayerMask.h"
#include "engine/PhysicsWorld.h"
#include "engine/Random.h"
#include "engine/World.h"

namespace game {

namespace {

const engine::Vector3 kLeft{-1.0f, 0.0f, 0.0f};
const engine::Vector3 kRight{1.0f, 0.0f, 0.0f};

}  // namespace

void NewTrap_RollingStone::OnEnableBase() {
  NewTrap_PropBase::OnEnableBase();
  curMoveTime = 0.0f;
  m_MoveState = MoveState::Forward;
  isTrigger = false;
  banWayId = -1;
}

void NewTrap_RollingStone::InitData(DirectionType direction, int pointId) {
  NewTrap_PropBase::InitData(direction, pointId);
  naturalSpeed = FacingVelocity(direction, moveSpeed, naturalSpeed);
}

void NewTrap_RollingStone::UpdateBase() {
  if (!isTrigger) {
    EnemyBase* met = nullptr;
    // Takes the first living chicken outside the banned column, in the trigger's own order rather
    // than by distance.
    for (const auto& ref : TrapBox::TriggerEnemies(trigger_rayCast.Get()))
      if (EnemyBase* e = ref.Get(); e && !TrapBox::IsDying(*e) && static_cast<int>(e->curMapId.x) != banWayId) {
        met = e;
        break;
      }
    if (met) {
      banWayId = static_cast<int>(met->curMapId.x);
      ChangeDirection();
      PlaySound(SoundType::RollingStoneHit);
      // Damage goes to the first living chicken in trigger_hurt and the loop stops there. That
      // need not be the chicken that caused the turn, and if the zone is empty the stone turns
      // without hurting anyone.
      for (const auto& ref : TrapBox::TriggerEnemies(trigger_hurt.Get()))
        if (EnemyBase* e = ref.Get(); e && !TrapBox::IsDying(*e)) {
          e->Hurt_Normal(damage, 1);
          break;
        }
      // Blocks chicken bounces for cd seconds, while wall bounces and movement carry on.
      isTrigger = true;
      Delay::DelayInvoke(this, [this] { isTrigger = false; }, cd);
    }
  }
  // Only the wall on the side of travel counts. After a bounce the stone heads away, so the same
  // wall cannot turn it back on the next frame. A chicken bounce above has already changed
  // m_MoveState, so the new side is the one tested.
  if ((m_MoveState == MoveState::LeftForward && WallAt(kLeft)) ||
      (m_MoveState == MoveState::RightForward && WallAt(kRight))) {
    // Bans the column the stone is over at the wall; without a map this is -1, which lifts the
    // ban.
    banWayId = ColumnUnder();
    ChangeDirection();
  }
  Fly(naturalSpeed, curMoveTime);
}

void NewTrap_RollingStone::ChangeDirection() {
  // Normalized so that a diagonal is as fast as straight flight: at moveSpeed 5 each axis gets
  // about 3.54.
  const engine::Vector3 towardsLeft = engine::Vector3{-1.0f, 0.0f, 1.0f}.Normalized();
  const engine::Vector3 towardsRight = engine::Vector3{1.0f, 0.0f, 1.0f}.Normalized();
  MoveState next = MoveState::Forward;
  switch (m_MoveState) {
    case MoveState::LeftForward: next = MoveState::RightForward; break;
    case MoveState::RightForward: next = MoveState::LeftForward; break;
    case MoveState::Forward: {
      const float left = EnemyDistance(towardsLeft), right = EnemyDistance(towardsRight);
      if (left != right) {
        // The larger distance wins, and 0 stands for no chicken. Left 6 and right 3 goes left;
        // left 0 and right 3 goes right, so a side with a chicken beats an empty one.
        next = left > right ? MoveState::LeftForward : MoveState::RightForward;
      } else if (m_WayPointId < 2) {
        next = MoveState::RightForward;
      } else if (m_WayPointId > 2) {
        // Lanes below 2 turn right and lanes above 2 turn left; lane 2 itself picks at random.
        next = MoveState::LeftForward;
      } else {
        next = world().random().Range(0, 2) == 0 ? MoveState::LeftForward : MoveState::RightForward;
      }
      break;
    }
  }
  m_MoveState = next;
  naturalSpeed = (next == MoveState::LeftForward ? towardsLeft : towardsRight) * moveSpeed;
}

float NewTrap_RollingStone::EnemyDistance(engine::Vector3 dir) const {
  const auto& physics = world().Get<engine::PhysicsWorld>();
  const engine::Vector3 at = transform().position();
  const engine::LayerMask enemies = engine::LayerMask::FromLayer(engine::Layers::Enemy);
  // Rays are tried in the order centre, left, right, and the first to hit decides even if a later
  // one would find a nearer chicken. The result runs from the stone's centre to the chicken's
  // position, not to the point where the ray struck.
  for (const engine::Vector3 origin : {at, at + kLeft * kRaySpread, at + kRight * kRaySpread})
    if (const auto hit = physics.Raycast(engine::Ray(origin, dir), kEnemyRay, enemies); hit && hit->gameObject)
      return engine::Vector3::Distance(at, hit->gameObject->transform().position());
  return 0.0f;
}

bool NewTrap_RollingStone::WallAt(engine::Vector3 dir) const {
  const auto hit = world().Get<engine::PhysicsWorld>().Raycast(
      engine::Ray(transform().position(), dir), kWallRay, engine::LayerMask::FromLayer(engine::Layers::GroundUnit));
  // The collider may sit on a child object, so the cell is looked up through its parents; a cell
  // of another type is no wall.
  const GroundUnit* cell = hit && hit->collider ? hit->collider->GetComponentInParent<GroundUnit>() : nullptr;
  return cell && cell->m_Type == GroundType::Wall;
}

int NewTrap_RollingStone::ColumnUnder() const {
  const MapControl* maps = MapControl::Instance(world());
  const MapClip* map = maps ? maps->m_MapClip.Get() : nullptr;
  return map ? static_cast<int>(map->GetMapIdByPos(transform().position()).x) : -1;
}

void NewTrap_RollingStone::VisitFields(engine::FieldVisitor& v) {
  NewTrap_PropBase::VisitFields(v);
  v.Field("trigger_rayCast", trigger_rayCast);
  v.Field("trigger_hurt", trigger_hurt);
  v.Field("damage", damage);
  v.Field("moveSpeed", moveSpeed);
  v.Field("cd", cd);
}

}  // namespace game
