#pragma once
// Box collider: a box of `size` around `center`, scaled by the object's lossy scale. The collision
// world keeps boxes axis-aligned: the object's world yaw is rounded to the nearest 90 degrees
// (a quarter turn swaps the x and z extents); pitch and roll are ignored.
#include "engine/Collider.h"

namespace engine {

class BoxCollider final : public Behaviour<BoxCollider, Collider> {
 public:
  /// Full size of the box in local units.
  Vector3 size{1, 1, 1};

  /// Return the world box from the current pose.
  ColliderShape WorldShape() const override;
  LocalShape localShape() const override { return {center, size}; }
  /// Return the number of quarter turns (0..3) the world yaw rounds to.
  static int YawQuarterTurns(Quaternion worldRotation);

  /// List the base fields and size.
  void VisitFields(FieldVisitor& v) override;
};

}  // namespace engine
