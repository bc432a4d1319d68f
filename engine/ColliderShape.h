#pragma once
// The world-space shape of one collider at one moment: an axis-aligned box or a sphere, with the
// overlap and ray tests the collision world needs. Plain value, no link to the collider.
#include "engine/Bounds.h"
#include "engine/Math.h"

namespace engine {

struct ColliderShape {
  enum class Kind { Box, Sphere };

  Kind kind = Kind::Box;
  Vector3 center{};
  Vector3 halfExtents{};  // box only
  float radius = 0.0f;    // sphere only

  /// Build an axis-aligned box from its centre and half sizes (negative halves count as positive).
  static ColliderShape Box(Vector3 center, Vector3 halfExtents);
  /// Build a sphere (a negative radius counts as positive).
  static ColliderShape Sphere(Vector3 center, float radius);

  /// Return the world box that encloses the shape.
  Bounds bounds() const;
  /// True when every number of the shape is finite; other shapes never collide.
  bool IsFinite() const;

  /// True when the shapes share volume. Touching surfaces do not count (trigger contacts).
  static bool Overlaps(const ColliderShape& a, const ColliderShape& b);
  /// True when the shape touches or lies within the sphere (queries: "within distance").
  bool TouchesSphere(Vector3 c, float r) const;
  /// True when the shape touches or lies within the box (queries).
  bool TouchesBox(const Bounds& box) const;

  /// Cast a ray (unit direction) against the shape. A ray that starts inside does not hit.
  /// On a hit within maxDistance, sets distance and the outward surface normal.
  bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, float& distance,
               Vector3& normal) const;
};

}  // namespace engine
