/*
 * Moves and turns a body by its velocities, one explicit step at a time. AddTorque only collects
 * into two sums, one to be scaled by the step length and one applied whole; Integrate adds both to
 * angularVelocity and empties them. Enabling the component enters it in the PhysicsWorld, and
 * disabling takes it out.
 */
#include "engine/Rigidbody.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/PhysicsWorld.h"
#include "engine/World.h"

namespace engine {

namespace {
bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
}  // namespace

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
  lastTorque_ = torque;
  lastTorqueMode_ = mode;
  ++torqueCount_;
  if (!Finite(torque)) return;  // recorded, but never poisons the pose
  float inv = mass > 0.0f && std::isfinite(mass) ? 1.0f / mass : 1.0f;
  switch (mode) {
    case ForceMode::Force: pendingAngularAccel_ += torque * inv; break;
    case ForceMode::Acceleration: pendingAngularAccel_ += torque; break;
    case ForceMode::Impulse: pendingAngularChange_ += torque * inv; break;
    case ForceMode::VelocityChange: pendingAngularChange_ += torque; break;
  }
}

void Rigidbody::Integrate(float dt, Vector3 gravity) {
  // The negated test also refuses a NaN dt. Torque pending on a kinematic body is kept and acts
  // once it is no longer kinematic.
  if (isKinematic || !(dt > 0.0f)) return;
  angularVelocity += pendingAngularChange_ + pendingAngularAccel_ * dt;
  pendingAngularChange_ = pendingAngularAccel_ = Vector3{};
  if (useGravity) velocity += gravity * dt;
  if (!Finite(velocity) || !Finite(angularVelocity)) return;
  Transform& t = transform();
  t.SetPosition(t.position() + velocity * dt);
  float speed = angularVelocity.Magnitude();
  if (speed > 0.0f) {
    // AngleAxis takes degrees: 2 rad/s for 0.5 s is 1 rad, about 57.3 degrees. The test above
    // keeps the axis division off zero.
    Quaternion turn = Quaternion::AngleAxis(speed * dt * Mathf::Rad2Deg, angularVelocity / speed);
    t.SetRotation(turn * t.rotation());
  }
}

void Rigidbody::VisitFields(FieldVisitor& v) {
  v.Field("isKinematic", isKinematic);
  v.Field("useGravity", useGravity);
  v.Field("mass", mass);
}

void Rigidbody::OnEnable() { world().Get<PhysicsWorld>().AddBody(this); }

void Rigidbody::OnDisable() {
  if (auto* p = world().TryGet<PhysicsWorld>()) p->RemoveBody(this);
}

}  // namespace engine
