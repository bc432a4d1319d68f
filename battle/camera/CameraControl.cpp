/*
 * Publishes itself in the world's slot on Awake, so Instance finds it from then on, and hands the
 * opening's continuation to Delay.
 */
#include "battle/camera/CameraControl.h"

#include "core/services/Delay.h"
#include "engine/Animator.h"
#include "engine/World.h"
#include "platform/ComponentSlot.h"

namespace game {

CameraControl* CameraControl::Instance(engine::World& world) {
  auto* slot = world.TryGet<ComponentSlot<CameraControl>>();
  return slot ? slot->instance.Get() : nullptr;
}

void CameraControl::Awake() { world().Get<ComponentSlot<CameraControl>>().instance = this; }

void CameraControl::PlayAppenceAnimationClip(std::function<void()> callback) {
  // An empty function must not be scheduled, as calling one throws std::bad_function_call.
  if (!callback) return;
  Delay::DelayInvoke(this, std::move(callback), 0.0f);
}

void CameraControl::VisitFields(engine::FieldVisitor& v) {
  v.Field("m_Animator", m_Animator);
  v.Field("appenceClip", appenceClip);
}

}  // namespace game
