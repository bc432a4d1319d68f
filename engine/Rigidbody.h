#pragma once
// Kinematic-world rigid body: the game sets and reads velocity and angular velocity and adds
// torque. There is no solver: on each physics step a non-kinematic body simply moves by its
// velocity and turns by its angular velocity (gravity only with useGravity, since nothing would
// stop the fall), and collides with nothing.
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

/// How AddTorque's value is applied (mass and inertia are taken as `mass`).
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

class Rigidbody final : public Behaviour<Rigidbody> {
 public:
  /// Kinematic bodies are moved by game code only; the world leaves them alone.
  bool isKinematic = false;
  /// Add the collision world's gravity to the velocity on each step (off by default).
  bool useGravity = false;
  /// Mass, also used as the moment of inertia (values <= 0 count as 1).
  float mass = 1.0f;
  /// Linear velocity in world units per second.
  Vector3 velocity{};
  /// Angular velocity about the world axes, in radians per second.
  Vector3 angularVelocity{};

  /// Add a torque (world axes); it acts on the next physics step. Every call is recorded.
  void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
  /// Return the torque of the most recent AddTorque call.
  Vector3 lastTorque() const { return lastTorque_; }
  /// Return the mode of the most recent AddTorque call.
  ForceMode lastTorqueMode() const { return lastTorqueMode_; }
  /// Return how many times AddTorque was called.
  int torqueCount() const { return torqueCount_; }

  /// Advance by dt seconds: apply pending torque, then gravity, then move and turn the object.
  /// Does nothing for a kinematic body.
  void Integrate(float dt, Vector3 gravity);

  /// List isKinematic, useGravity and mass.
  void VisitFields(FieldVisitor& v) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Vector3 pendingAngularAccel_{};   // per second, from Force/Acceleration torques
  Vector3 pendingAngularChange_{};  // at once, from Impulse/VelocityChange torques
  Vector3 lastTorque_{};
  ForceMode lastTorqueMode_ = ForceMode::Force;
  int torqueCount_ = 0;
};

}  // namespace engine
