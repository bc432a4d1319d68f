#pragma once
// Sphere collider: a sphere of `radius` around `center`, scaled by the largest axis of the
// object's lossy scale.
#include "engine/Collider.h"

namespace engine {

class SphereCollider final : public Behaviour<SphereCollider, Collider> {
 public:
  /// Radius in local units.
  float radius = 0.5f;

  /// Return the world sphere from the current pose.
  ColliderShape WorldShape() const override;
  LocalShape localShape() const override { return {center, {radius, 0.0f, 0.0f}}; }
  /// List the base fields and radius.
  void VisitFields(FieldVisitor& v) override;
};

}  // namespace engine
