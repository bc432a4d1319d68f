/*
 * Moves a pooled light from point to point in Update. StartSweepLight resets the whole run, so the
 * same object can be used again, and NextTarget either aims at the next point or stops the light
 * and schedules its return to the pool.
 */
#include "battle/spawner/SweepLight.h"

#include "core/services/PoolManager.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"

namespace game {

namespace {
constexpr float kArrive = 0.05f;
constexpr double kReturnDelay = 0.3;
}  // namespace

void SweepLight::StartSweepLight(const engine::Transform& bornTrans, const std::vector<engine::Vector3>& points) {
  const engine::Vector3 p = bornTrans.position();
  transform().SetPosition({p.x, 0.5f, p.z});
  pointList = points;
  curId = 0;
  isStartMove = true;
  // Sets the first target; with an empty path it stops the light at once and only the delayed
  // recycling remains.
  NextTarget();
}

void SweepLight::NextTarget() {
  if (curId < 0 || static_cast<size_t>(curId) >= pointList.size()) {
    isStartMove = false;
    Invoke([this] { world().Get<PoolManager>().RecycleObject(gameObject()); }, kReturnDelay);
    return;
  }
  targetPos = pointList[static_cast<size_t>(curId)];
  ++curId;
}

void SweepLight::Update() { Move(world().time().unscaledDeltaTime); }

void SweepLight::Move(float dt) {
  if (!isStartMove) return;
  const engine::Vector3 p = engine::Vector3::MoveTowards(transform().position(), targetPos, speed * dt);
  transform().SetPosition(p);
  // MoveTowards does not overshoot, so a long frame ends on the point and drops the rest of its
  // step: at most one point is reached per frame.
  if (engine::Vector3::Distance(p, targetPos) <= kArrive) NextTarget();
}

void SweepLight::VisitFields(engine::FieldVisitor& v) { v.Field("speed", speed); }

}  // namespace game
