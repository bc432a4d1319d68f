/*
 * Turns the object's pose into an axis-aligned world box, using its yaw only to decide whether x
 * and z trade places.
 */
#include "engine/BoxCollider.h"

#include <cmath>

#include "engine/GameObject.h"

namespace engine {

int BoxCollider::YawQuarterTurns(Quaternion q) {
  // Yaw from the forward axis; when forward points straight up or down, from the right axis.
  Vector3 f = q * Vector3::forward();
  float yaw;
  if (f.x * f.x + f.z * f.z > 1e-6f) {
    yaw = std::atan2(f.x, f.z);
  } else {
    Vector3 r = q * Vector3::right();
    // A yaw of y turns the right axis into (cos y, 0, -sin y), hence the minus sign.
    yaw = std::atan2(-r.z, r.x);
  }
  if (!std::isfinite(yaw)) return 0;
  long turns = std::lround(yaw * Mathf::Rad2Deg / 90.0f);
  // C++ remainders keep the sign: -90 degrees gives -1, which becomes 3.
  return static_cast<int>(((turns % 4) + 4) % 4);
}

ColliderShape BoxCollider::WorldShape() const {
  const Transform& t = transform();
  Vector3 s = t.lossyScale();
  Vector3 half = Vector3::Scale(s, size) * 0.5f;
  if (YawQuarterTurns(t.rotation()) % 2 == 1) std::swap(half.x, half.z);
  return ColliderShape::Box(t.TransformPoint(center), half);
}

void BoxCollider::VisitFields(FieldVisitor& v) {
  Collider::VisitFields(v);
  v.Field("size", size);
}

}  // namespace engine
