/*
 * Gates and moves the shot items. Enabling resets an item to inert, InitData sets isRun, and from
 * then on Update calls the kind's UpdateBase on each frame of unpaused play. A kind moves itself
 * by calling Fly, which also counts the flight time, and every ending goes through DestroySelf.
 */
#include "battle/special/NewTrap_PropBase.h"

#include "battle/enemy/EnemyBase.h"
#include "battle/trap/TrapBox.h"
#include "battle/trap/TrapTrigger.h"
#include "battle/special/NewTrapSpawner.h"
#include "core/services/GameManager.h"
#include "core/sound/SoundSys.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/World.h"

namespace game {

// Forwards to the virtual hook, so a kind can add its own reset by overriding OnEnableBase and
// calling the base version.
void NewTrap_PropBase::OnEnable() { OnEnableBase(); }

void NewTrap_PropBase::OnEnableBase() {
  isRun = false;
  if (engine::GameObject* fx = effectGo.Get()) fx->SetActive(false);
}

void NewTrap_PropBase::InitData(DirectionType direction, int pointId) {
  moveDirection = direction;
  m_WayPointId = pointId;
  isRun = true;
  if (engine::GameObject* fx = effectGo.Get()) fx->SetActive(true);
}

void NewTrap_PropBase::Update() {
  const auto& gm = world().Get<GameManager>();
  if (!isRun || !gm.IsPlaying() || gm.IsPause()) return;
  UpdateBase();
}

// The time counter belongs to the calling kind, which must zero it on enable. A total of exactly
// 15 s still flies on; the first frame beyond it ends the item, so at speed 5 it covers about 75
// units.
bool NewTrap_PropBase::Fly(engine::Vector3 velocity, float& curMoveTime) {
  const float dt = engine::Time::deltaTime();
  transform().SetPosition(transform().position() + velocity * dt);
  curMoveTime += dt;
  if (curMoveTime <= kMaxFlight) return false;
  DestroySelf();
  return true;
}

void NewTrap_PropBase::DestroySelf() {
  // Cleared first, so Update does no more work for this item even if its object outlives this
  // call.
  isRun = false;
  if (NewTrapSpawner* s = NewTrapSpawner::Instance(world()); s && s->DestroyTrap(gameObject())) return;
  // Not listed (or no spawner): still end here, so an item never flies on after its end.
  world().Destroy(gameObject());
}

engine::Vector3 NewTrap_PropBase::FacingVelocity(DirectionType d, float speed, engine::Vector3 current) {
  switch (d) {
    case DirectionType::Forward: return {0.0f, 0.0f, speed};
    case DirectionType::Right: return {speed, 0.0f, 0.0f};
    case DirectionType::Back: return {0.0f, 0.0f, -speed};
    case DirectionType::Left: return {-speed, 0.0f, 0.0f};
  }
  return current;
}

bool NewTrap_PropBase::AnyLiving(const TrapTrigger* trigger) {
  for (const auto& ref : TrapBox::TriggerEnemies(trigger))
    if (const EnemyBase* e = ref.Get(); e && !TrapBox::IsDying(*e)) return true;
  return false;
}

void NewTrap_PropBase::PlaySound(SoundType type) const {
  if (SoundSys* s = SoundSys::Instance(world())) s->PlaySoundByType(type);
}

void NewTrap_PropBase::VisitFields(engine::FieldVisitor& v) {
  v.Field("m_TrapEnum", m_TrapEnum);
  v.Field("effectGo", effectGo);
  v.Field("m_WayPointId", m_WayPointId);
}

}  // namespace game
