/*
 * Holds the shared camera state that the slider, the turn buttons and the gestures act on. Awake
 * publishes the hub in the world's slot, and Start takes the zoom target from the scene's camera.
 * Zooming has two stages: UpdateCameraZoom only changes the target in distance, and
 * UpdateCameraFieldOfView eases the real field of view towards it. Turning raises IsRotate, which
 * the turn controls lower again.
 */
#include "battle/camera/InputTouch.h"

#include <cmath>

#include "battle/map/MapControl.h"
#include "core/services/PoolManager.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Tweens.h"
#include "engine/UIEventSystem.h"
#include "engine/World.h"
#include "platform/ComponentSlot.h"

namespace game {

namespace {

/// Critically damped approach of current to target (the usual game-programming form).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  // The floor keeps the division below from hitting zero.
  smoothTime = smoothTime > 0.0001f ? smoothTime : 0.0001f;
  const float omega = 2.0f / smoothTime;
  const float x = omega * dt;
  const float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * e;
  float out = target + (change + temp) * e;
  // No overshoot past the target.
  if ((target - current > 0.0f) == (out > target)) {
    // Landing exactly on the target also zeroes the velocity, so the next step does not swing past
    // it.
    out = target;
    velocity = dt > 0.0f ? (out - target) / dt : 0.0f;
  }
  return out;
}

}  // namespace

InputTouch* InputTouch::Instance() { return Instance(engine::World::Current()); }

InputTouch* InputTouch::Instance(engine::World& world) {
  auto* slot = world.TryGet<ComponentSlot<InputTouch>>();
  return slot ? slot->instance.Get() : nullptr;
}

void InputTouch::Awake() { world().Get<ComponentSlot<InputTouch>>().instance = this; }

void InputTouch::Start() {
  // The target starts at the scene's own field of view, so the first smoothing step has nothing to
  // correct.
  if (engine::Camera* cam = m_Camera.Get()) distance = cam->fieldOfView;
  IsRotate = false;
  FollowUICamera();
  if (engine::Camera* guide = m_GuideCamera.Get()) guide->gameObject()->SetActive(false);
  InitGMCamera();
}

void InputTouch::LateUpdate() {
  const auto* events = world().TryGet<engine::UIEventSystem>();
  // Move needs this clock to reach 0.1 seconds, so each new press starts the wait for panning
  // again.
  if (events && events->PointerWentDown()) waitTime = 0.0f;
}

engine::GameObject* InputTouch::MainCameraObject() const {
  if (engine::Camera* cam = m_Camera.Get()) return cam->gameObject();
  return cameraTrans ? cameraTrans.Get() : gameObject();
}

void InputTouch::SetCameraPositionByLevel(engine::Vector3 position, engine::Vector3 rotation) {
  engine::GameObject* cam = MainCameraObject();
  cam->transform().SetLocalPosition(position);
  cam->transform().SetLocalEulerAngles(rotation);
  // Jumps straight to the zoom target instead of easing there.
  if (engine::Camera* c = m_Camera.Get()) c->fieldOfView = distance;
  FollowUICamera();
}

void InputTouch::FollowUICamera() {
  const engine::Transform& main = MainCameraObject()->transform();
  for (engine::Camera* c : {m_UICamera.Get(), m_GuideCamera.Get()}) {
    if (!c) continue;
    c->transform().SetLocalPosition(main.localPosition());
    c->transform().SetLocalEulerAngles(main.localEulerAngles());
  }
}

void InputTouch::CameraRotate(float angle) {
  engine::Transform& pivot = (rotateTrans ? rotateTrans.Get() : gameObject())->transform();
  // Sets an absolute world rotation, so any pitch or roll of the pivot is lost; CamerateRotate
  // below adds to the local yaw and keeps the other two angles.
  pivot.SetRotation(engine::Quaternion::Euler({0.0f, angle, 0.0f}));
  IsRotate = true;
}

void InputTouch::CamerateRotate(int mul) {
  engine::Transform& pivot = (rotateTrans ? rotateTrans.Get() : gameObject())->transform();
  engine::Vector3 e = pivot.localEulerAngles();
  // At 90 degrees per second and a frame of 0.02 seconds, mul 1 adds 1.8 degrees and mul -1 takes
  // them away.
  e.y += rotateSpeed * world().time().deltaTime * static_cast<float>(mul);
  pivot.SetLocalEulerAngles(e);
  IsRotate = true;
}

void InputTouch::CreateQuakeEffect() {
  MapControl* mc = MapControl::Instance(world());
  const engine::GameObject* templ = mc ? mc->quakeEffect.Get() : nullptr;
  if (!templ) return;
  if (engine::GameObject* fx = world().Get<PoolManager>().GetObject(templ)) {
    // Placed before it is activated, so the effect does not start at the place where the pooled
    // object was last used.
    fx->transform().SetPosition(MainCameraObject()->transform().position());
    fx->SetActive(true);
  }
}

void InputTouch::MainCameraFieldOfViewMove() {
  engine::Camera* cam = m_Camera.Get();
  if (!cam) return;
  // The tween outlives this call, so its callbacks hold a Ref and test it rather than keep a raw
  // pointer to a camera that may be destroyed meanwhile.
  engine::Ref<engine::Camera> ref = cam;
  // The tween leaves distance alone and ends above the default zoom limit of 30, so calling
  // UpdateCameraFieldOfView during it would pull the view back.
  engine::Tweens::DoFloat(
      cam, [ref] { return ref ? ref->fieldOfView : 0.0f; },
      [ref](float v) {
        if (ref) ref->fieldOfView = v;
      },
      kEndZoomFov, kEndZoomTime);
}

void InputTouch::InitGMCamera() {
  isGMCamera = false;
  SetGMCamera(false);
  if (engine::Camera* gm = gm_Camera.Get()) {
    const engine::Transform& main = MainCameraObject()->transform();
    gm->transform().SetLocalPosition(main.localPosition());
    gm->transform().SetLocalEulerAngles(main.localEulerAngles());
  }
}

void InputTouch::SetGMCamera(bool isGM) {
  // True means toggle, not switch on: two calls with true turn the developer camera on and then
  // off again.
  isGMCamera = isGM ? !isGMCamera : false;
  if (engine::GameObject* gm = GM_CameraGo.Get()) gm->SetActive(isGMCamera);
  // The hub itself never switches off: only a camera object of its own does.
  if (engine::Camera* cam = m_Camera.Get(); cam && cam->gameObject() != gameObject())
    cam->gameObject()->SetActive(!isGMCamera);
}

void InputTouch::Move(engine::Vector2 axes) {
  const float dt = world().time().deltaTime;
  waitTime += dt;
  if (waitTime < 0.1f || IsDrag || !moveTrans) return;
  engine::Transform& t = moveTrans->transform();
  // The minus signs move the pivot against the pointer, so the map appears to follow the finger. A
  // delta of 5 at speed 10 and a frame of 0.02 seconds moves it by 1 unit.
  engine::Vector3 p = t.position() + t.right() * (-axes.x * moveSpeed * dt) +
                      t.forward() * (-axes.y * moveSpeed * dt);
  p.x = engine::Mathf::Clamp(p.x, horizonClamp.x, horizonClamp.y);
  p.z = engine::Mathf::Clamp(p.z, vertialClamp.x, vertialClamp.y);
  t.SetPosition(p);
}

void InputTouch::UpdateCameraZoom(int count, engine::Vector2 touch1, engine::Vector2 touch2) {
  if (IsDrag) return;
  // A single touch marks the next two-finger call as the start of a pinch. That call takes the
  // current touches as its baseline, so the zoom does not jump from the positions of an earlier
  // pinch.
  if (count == 1) isEnterTouch = true;
  if (count < 2) return;
  if (isEnterTouch) {
    oldPosition1 = touch1;
    oldPosition2 = touch2;
  }
  if (touch1 != oldPosition1 || touch2 != oldPosition2) {
    const float now = engine::Vector2::Distance(touch1, touch2);
    const float before = engine::Vector2::Distance(oldPosition1, oldPosition2);
    constexpr float kFixedStep = 0.02f;
    // Spreading the fingers narrows the view: from 200 to 300 apart, the target drops by 100 x
    // 0.05 x 0.02 = 0.1 degrees.
    distance = engine::Mathf::Clamp(distance - (now - before) * scaleFactor * kFixedStep,
                                    zoomClamp.x, zoomClamp.y);
    oldPosition1 = touch1;
    oldPosition2 = touch2;
  }
  isEnterTouch = false;
}

void InputTouch::UpdateCameraFieldOfView() {
  engine::Camera* cam = m_Camera.Get();
  if (!cam) return;
  // currentVelocity carries over between frames and must not be reset while a zoom is under way.
  cam->fieldOfView = SmoothDamp(cam->fieldOfView, distance, currentVelocity, smooth,
                                world().time().deltaTime);
  for (engine::Camera* c : {m_UICamera.Get(), m_GuideCamera.Get()})
    if (c) c->fieldOfView = cam->fieldOfView;
}

void InputTouch::VisitFields(engine::FieldVisitor& v) {
  v.Field("rotateTrans", rotateTrans);
  v.Field("moveTrans", moveTrans);
  v.Field("moveSpeed", moveSpeed);
  v.Field("horizonClamp", horizonClamp);
  v.Field("vertialClamp", vertialClamp);
  v.Field("rotateSpeed", rotateSpeed);
  v.Field("m_Camera", m_Camera);
  v.Field("m_UICamera", m_UICamera);
  v.Field("m_GuideCamera", m_GuideCamera);
  v.Field("cameraTrans", cameraTrans);
  v.Field("zoomClamp", zoomClamp);
  v.Field("scaleFactor", scaleFactor);
  v.Field("smooth", smooth);
  v.Field("GM_CameraGo", GM_CameraGo);
  v.Field("gm_Camera", gm_Camera);
}

}  // namespace game
