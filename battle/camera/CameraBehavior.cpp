/*
 * Jitters the camera's viewport rectangle around its resting place while a timer runs down.
 * VibrateCamera only stores strength and time; Update does the moving and restores the full
 * viewport when time is up.
 */
#include "battle/camera/CameraBehavior.h"

#include "engine/Camera.h"
#include "engine/World.h"
#include "platform/ComponentSlot.h"

namespace game {

CameraBehavior* CameraBehavior::Instance(engine::World& world) {
  auto* slot = world.TryGet<ComponentSlot<CameraBehavior>>();
  return slot ? slot->instance.Get() : nullptr;
}

void CameraBehavior::Awake() { world().Get<ComponentSlot<CameraBehavior>>().instance = this; }

engine::Camera* CameraBehavior::Cam() const {
  if (engine::Camera* c = m_Camera.Get()) return c;
  return engine::Camera::Main(world());
}

void CameraBehavior::VibrateCamera(float VibrateCoeff, float VibrateSeconds) {
  CurrentVibrateCoeff = VibrateCoeff;
  VibrationTimer = VibrateSeconds;
  IsVibrating = true;
}

void CameraBehavior::Update() {
  // Stopped time holds the shake still; it resumes when time runs again.
  if (!IsVibrating || world().time().timeScale == 0.0f) return;
  engine::Camera* cam = Cam();
  // With the default amplitude 0.01 and strength 2, a is 0.02, so each axis shifts by at most 0.01
  // of the viewport.
  const float a = BaseVibrateAmplitude * CurrentVibrateCoeff;
  auto& rnd = world().random();
  const float u = rnd.Range(0.0f, 1.0f);
  const float v = rnd.Range(0.0f, 1.0f);
  if (cam) cam->rect = {a * (u - 0.5f), a * (v - 0.5f), 1.0f, 1.0f};
  VibrationTimer -= world().time().deltaTime;
  if (VibrationTimer > 0.0f) return;
  IsVibrating = false;
  VibrationTimer = 0.0f;
  // The last random offset would otherwise stay on screen after the shake.
  if (cam) cam->rect = {0.0f, 0.0f, 1.0f, 1.0f};
}

void CameraBehavior::VisitFields(engine::FieldVisitor& v) {
  v.Field("m_Camera", m_Camera);
  v.Field("BaseVibrateAmplitude", BaseVibrateAmplitude);
}

}  // namespace game
