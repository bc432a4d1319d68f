#pragma once
// A half-line in world space: cameras make them from screen points, the collision world casts them.
#include "engine/Math.h"

namespace engine {

struct Ray {
  Vector3 origin{};
  Vector3 direction{0, 0, 1};  // unit length when built through the constructor

  constexpr Ray() = default;
  /// Build a ray; the direction is normalised (a zero direction stays zero).
  Ray(Vector3 o, Vector3 d) : origin(o), direction(d.Normalized()) {}
  /// Return the point at distance d along the ray.
  constexpr Vector3 GetPoint(float d) const { return origin + direction * d; }
};

}  // namespace engine
