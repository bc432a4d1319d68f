/*
 * Flies a bomb by hand-made motion: NewInitData fixes heading, flight time and gravity, Update
 * steps the position, and StopMove ends the flight once and schedules the callback and removal.
 * NewInitData has to come first, since Update works from the values it sets.
 */
#include "battle/kinds/Prop_BossFlyBoom.h"

#include "battle/map/GroundUnit.h"
#include "core/services/Delay.h"
#include "core/services/PoolManager.h"
#include "core/sound/SoundSys.h"
#include "engine/GameObject.h"
#include "engine/World.h"

namespace game {

void Prop_BossFlyBoom::NewInitData(GroundUnit* target, std::function<void()> callback) {
  targetUnit = target;
  isStop = false;
  curVelocityY = velocityY;
  const engine::Vector3 to = target ? target->transform().position() : transform().position();
  const engine::Vector3 d = to - transform().position();
  // LookAt needs a direction, so a bomb already at its target keeps its present facing.
  if (d.SqrMagnitude() > engine::Mathf::Epsilon) transform().LookAt(to);
  horizonVec3 = transform().forward();
  const float dist = d.Magnitude();
  // Gravity is chosen so that the rise ends at half time: 6 units at speed 3 take 2 s, and
  // velocityY 5 gives gravity 5, so the upward speed is 0 after 1 s and -5 at landing.
  totalTime = bulletSpeed > 0.0f ? dist / bulletSpeed : 0.0f;
  // A bomb on its target lands at once instead of dividing by a zero flight time.
  curGravity = totalTime > 0.0f ? velocityY / (totalTime * 0.5f) : 0.0f;
  curTime = 0.0f;
  groundUnitPos = to;
  OnStopMoveAction = std::move(callback);
}

void Prop_BossFlyBoom::Update() {
  if (isStop) return;
  const float dt = world().time().deltaTime;
  // Only the landing test follows a moving cell; the heading stays as launched. If the cell is
  // gone, its last position serves.
  if (GroundUnit* g = targetUnit.Get()) groundUnitPos = g->transform().position();
  curTime += dt;
  newPos = transform().position() + horizonVec3 * (bulletSpeed * dt) +
           engine::Vector3::up() * (curVelocityY * dt);
  curVelocityY -= curGravity * dt;
  if (engine::GameObject* bow = bowTrans.Get()) bow->transform().LookAt(newPos);
  transform().SetPosition(newPos);
  if (engine::Vector3::Distance(transform().position(), groundUnitPos) < 0.1f ||
      curTime >= totalTime)
    StopMove();
}

void Prop_BossFlyBoom::StopMove() {
  // A second call would explode again and run the callback twice.
  if (isStop) return;
  isStop = true;
  if (const engine::GameObject* fx = explsionEffectGo.Get())
    if (engine::GameObject* boom = world().Get<PoolManager>().GetObject(fx)) {
      boom->transform().SetPosition(transform().position());
      boom->SetActive(true);
    }
  if (SoundSys* s = SoundSys::Instance(world())) s->PlaySoundByType(SoundType::BossFlyBomb_Bomb);
  Delay::DelayInvoke(
      this,
      [this] {
        if (OnStopMoveAction) OnStopMoveAction();
        world().Destroy(gameObject());
      },
      waitTime);
}

void Prop_BossFlyBoom::VisitFields(engine::FieldVisitor& v) {
  v.Field("explsionEffectGo", explsionEffectGo);
  v.Field("waitTime", waitTime);
  v.Field("bulletSpeed", bulletSpeed);
  v.Field("velocityY", velocityY);
  v.Field("bowTrans", bowTrans);
}

}  // namespace game
