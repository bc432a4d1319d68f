/*
 * Turns a sphere's local centre and radius into a world-space shape.
 */
#include "engine/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"

namespace engine {

ColliderShape SphereCollider::WorldShape() const {
  const Transform& t = transform();
  Vector3 s = t.lossyScale();
  // A scale of (1, -3, 2) gives 3, so a mirrored axis still grows the radius.
  float k = std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
  return ColliderShape::Sphere(t.TransformPoint(center), radius * k);
}

void SphereCollider::VisitFields(FieldVisitor& v) {
  Collider::VisitFields(v);
  v.Field("radius", radius);
}

}  // namespace engine
