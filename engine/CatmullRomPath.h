#pragma once
// A Catmull-Rom spline through a list of points, with an arc-length table so a point can be
// looked up by the fraction of the distance travelled (constant speed along the curve). The
// curve passes through every point; its ends are extended by mirroring the neighbours. Repeated
// consecutive points count once; two points give a straight line, one a path of length 0.
#include <cstddef>
#include <vector>

#include "engine/Math.h"

namespace engine {

class CatmullRomPath {
 public:
  CatmullRomPath() = default;
  /// Build through points; resolution (1..250) sets the accuracy of the length table: each
  /// segment is measured in 4 x resolution pieces.
  explicit CatmullRomPath(std::vector<Vector3> points, int resolution = 10);

  /// Return the point at a fraction (0..1, clamped) of the path's length.
  Vector3 PointAtFraction(float fraction) const;
  /// Return the point at parameter u (0..1) of segment i (clamped), i.e. between points i, i+1.
  Vector3 SegmentPoint(size_t segment, float u) const;
  /// Return the length measured along the curve.
  float Length() const { return cumulative_.empty() ? 0.0f : cumulative_.back(); }
  /// Return the points the curve passes through.
  const std::vector<Vector3>& points() const { return points_; }
  /// Return the accuracy setting the path was built with.
  int resolution() const { return resolution_; }

 private:
  std::vector<Vector3> points_;
  std::vector<float> cumulative_;  // length up to each sample; segments * samples_ + 1 entries
  int resolution_ = 10;
  int samples_ = 40;  // samples per segment
};

}  // namespace engine
