/*
 * Moves one pooled coin through three phases: a thrown arc, a bobbing hover and a straight flight
 * to collectTargetPos. InitData resets the state and works out the arc, then Step advances the
 * phase that isEndParabolaMove and isLookAtAuto select. The coin must stand at its start point
 * before InitData, because the reach, the fall time and the fallback target are measured from
 * there.
 */
#include "battle/kinds/DropMoveBehaviour.h"

#include <cmath>

#include "core/effects/UIDynamicEffectMgr.h"
#include "core/services/GameManager.h"
#include "core/services/PoolManager.h"
#include "engine/GameObject.h"
#include "engine/World.h"

namespace game {

void DropMoveBehaviour::InitData(float angle) {
  isEndParabolaMove = false;
  totalParabloaTime = curParabloaTime = 0.0f;
  newPos = transform().position();
  isStopTrigger = isEnd = isLookAtAuto = false;
  direction = 1.0f;
  curHoverFrequency = curHoverTotalTime = 0.0f;
  SetParabolaParameter(angle);
  // Without the effect manager the coin flies back to the point it was thrown from.
  collectTargetPos = transform().position();
  if (const UIDynamicEffectMgr* fx = UIDynamicEffectMgr::Instance())
    collectTargetPos = fx->GetGoldWordVector(&transform());
}

void DropMoveBehaviour::SetParabolaParameter(float angle) {
  loadPos = loadPos_Normal;
  auto& rnd = world().random();
  const float r = rnd.Range(-5.0f, 5.0f);
  const float yaw = angle + r;
  transform().SetEulerAngles({0.0f, yaw, 0.0f});
  const engine::GameObject* mark = loadPos.Get();
  const engine::Vector3 markPos = mark ? mark->transform().position() : transform().position();
  // The reach in the coin's unturned frame: a mark that hangs under the coin turns with it, and
  // turning its offset again below would throw the coins at twice the angle.
  engine::Vector3 reach = markPos - transform().position();
  if (mark && mark->transform().parent() == &transform())
    reach = engine::Quaternion::Euler({0.0f, -yaw, 0.0f}) * reach;
  // This offset covers the whole arc, and Step hands it out in shares of t / totalParabloaTime.
  engine::Vector3 v = reach * rnd.Range(0.75f, 1.25f);
  v.y = 0.5f;
  // A random start phase keeps the coins of one throw from bobbing in step.
  curHoverFrequency = rnd.Range(0.0f, hoverFrequency);
  parabolaStepVec = engine::Quaternion::Euler({0.0f, yaw, 0.0f}) * v;
  curVelocityY = velocityY;
  curGravity = normalGravity;
  // Time to rise to the top and fall back to the mark's height; a gravity of 0 (bad data)
  // would divide by zero, so the arc then ends at once.
  const float g = normalGravity;
  if (!(g > 0.0f)) {
    totalParabloaTime = 0.0f;
    return;
  }
  // With velocityY 20, gravity 10 and a mark level with the coin, the rise takes 2 s and h is 20,
  // so the fall takes 2 s and the arc 4 s. A mark above the peak makes h negative, which the clamp
  // keeps out of the root.
  const float up = velocityY / g;
  const float h = g / 2.0f * up * up + (transform().position().y - markPos.y);
  totalParabloaTime = up + std::sqrt(std::max(0.0f, 2.0f * h / g));
}

void DropMoveBehaviour::Update() {
  if (!world().Get<GameManager>().IsPlaying() || isEnd) return;
  Step(world().time().unscaledDeltaTime);
}

void DropMoveBehaviour::Step(float t) {
  if (isEnd) return;
  engine::Transform& tf = transform();
  if (!isEndParabolaMove) {
    curParabloaTime += t;
    if (curParabloaTime >= totalParabloaTime) isEndParabolaMove = true;
    // An arc of no length gives its whole offset in one step.
    const float share = totalParabloaTime > 0.0f ? t / totalParabloaTime : 1.0f;
    tf.SetPosition(tf.position() + engine::Vector3{0.0f, curVelocityY * t, 0.0f} +
                   parabolaStepVec * share);
    curVelocityY -= curGravity * t;
  }
  if (!isEndParabolaMove) return;
  if (!isLookAtAuto) {
    tf.SetPosition(tf.position() + engine::Vector3::up() * (hoverVelocityY * direction * t));
    curHoverFrequency += t;
    if (curHoverFrequency >= hoverFrequency) {
      curHoverFrequency = 0.0f;
      direction = -direction;
    }
    curHoverTotalTime += t;
    if (curHoverTotalTime >= hoverTotalTime) {
      isLookAtAuto = true;
      flyTime = 0.0f;
    }
  } else {
    flyTime += t;
    const engine::Vector3 d = collectTargetPos - tf.position();
    if (d.SqrMagnitude() > engine::Mathf::Epsilon) tf.LookAt(collectTargetPos);
    // At speed 20 a frame of 0.1 s would cover 2 units and could jump past the target; the cap of
    // triggerDistance prevents that.
    tf.SetPosition(tf.position() + tf.forward() * std::min(moveSpeed * t, triggerDistance));
  }
  // Hovering coins are tested too, so one that bobs close enough to the target is collected early.
  if (engine::Vector3::Distance(tf.position(), collectTargetPos) <= triggerDistance) {
    isStopTrigger = true;
    isEnd = true;
    world().Get<PoolManager>().RecycleObject(gameObject());
  }
}

void DropMoveBehaviour::VisitFields(engine::FieldVisitor& v) {
  v.Field("velocityY", velocityY);
  v.Field("loadPos_Normal", loadPos_Normal);
  v.Field("normalGravity", normalGravity);
  v.Field("hoverTotalTime", hoverTotalTime);
  v.Field("hoverFrequency", hoverFrequency);
  v.Field("hoverVelocityY", hoverVelocityY);
  v.Field("moveSpeed", moveSpeed);
  v.Field("triggerDistance", triggerDistance);
}

}  // namespace game
