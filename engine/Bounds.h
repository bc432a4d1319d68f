#pragma once
// An axis-aligned box in world space, given by its two corners.
#include <cmath>

#include "engine/Math.h"

namespace engine {

struct Bounds {
  Vector3 min{};
  Vector3 max{};

  constexpr Bounds() = default;
  constexpr Bounds(Vector3 lo, Vector3 hi) : min(lo), max(hi) {}
  /// Build from a centre and half the size on each axis.
  static constexpr Bounds FromCenterExtents(Vector3 c, Vector3 e) { return {c - e, c + e}; }

  constexpr Vector3 center() const { return (min + max) * 0.5f; }
  constexpr Vector3 size() const { return max - min; }
  constexpr Vector3 extents() const { return (max - min) * 0.5f; }
  /// Grow by d on every side.
  constexpr Bounds Expanded(float d) const { return {min - Vector3{d, d, d}, max + Vector3{d, d, d}}; }
  /// True when p lies inside or on the surface.
  constexpr bool Contains(Vector3 p) const {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y && p.z >= min.z && p.z <= max.z;
  }
  /// True when the boxes share volume (touching faces do not count).
  constexpr bool SharesVolume(const Bounds& o) const {
    return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y &&
           min.z < o.max.z && o.min.z < max.z;
  }
  /// True when the boxes share volume or touch.
  constexpr bool Intersects(const Bounds& o) const {
    return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y &&
           min.z <= o.max.z && o.min.z <= max.z;
  }
  /// Return the point of the box nearest to p.
  Vector3 ClosestPoint(Vector3 p) const {
    return {Mathf::Clamp(p.x, min.x, max.x), Mathf::Clamp(p.y, min.y, max.y),
            Mathf::Clamp(p.z, min.z, max.z)};
  }
  /// True when every coordinate is a finite number (no NaN, no infinity).
  bool IsFinite() const {
    return std::isfinite(min.x) && std::isfinite(min.y) && std::isfinite(min.z) &&
           std::isfinite(max.x) && std::isfinite(max.y) && std::isfinite(max.z);
  }
};

}  // namespace engine
